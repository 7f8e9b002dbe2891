#pragma once
// Builds a list of decorations to pull out, from a bare set of pictures: put
// the pictures (the items) under this object, or under a child
// "ItemsParent", give it a background rectangle `BG`, and call EditorInit
// (from the scene's build, or later by name). Then:
//
//   - the item size is taken from the first item;
//   - `BG` is drawn under this object (copied when it lives elsewhere);
//   - a scroll list "SampleScrollView" is found below this object or made
//     from the template "SampleScrollViewEmpty" (registered here): as wide
//     as `BG`, 0.85 of its height, each row at least the list's height
//     divided by the number of items (a short list fills the panel);
//   - the items are moved into the list, each in its own row;
//   - each item is made ready: the components named in itemComponentNames
//     are added (when missing) and the operation `itemInitFunName`, when
//     set, is called on it; then it gets its pull-out setup: a hidden copy of
//     itself named "Prefab" (carrying what the item carries) with a DragBtn
//     whose trigger check looks at the layers of `castLayerMask` and the
//     components named in prefabComponentNames, and a DragBtnCreater that
//     pulls that copy out;
//   - the emptied ItemsParent is destroyed.
//
// The list's scrolling decides the pull direction (a list scrolling up and
// down is pulled sideways); isVerticalListener / isHorizontalListener stand
// only for a list without a scroll area. Building twice does nothing more.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics2d/layers.h"

#include <string>
#include <vector>

namespace fl {

class Engine;
class GameObject;
class SampleScrollView;

class SampleScrollViewCreater : public Component {
    FL_COMPONENT(SampleScrollViewCreater, Component)

    static constexpr const char* kEmptyListPath = "SampleScrollViewEmpty";
    static constexpr const char* kListName = "SampleScrollView";
    static constexpr const char* kItemsParentName = "ItemsParent";
    static constexpr const char* kPrefabName = "Prefab";
    static constexpr float kListHeightShare = 0.85f;

    Handle<GameObject> BG;
    Handle<GameObject> itemsParent;
    std::vector<Handle<GameObject>> items;
    float itemWidth = 0;
    float itemHeight = 0;
    Handle<SampleScrollView> sampleScrollView;
    physics2d::LayerMask castLayerMask = 0;
    bool isVerticalListener = false;
    bool isHorizontalListener = true;
    std::vector<std::string> itemComponentNames;
    std::vector<std::string> prefabComponentNames;
    std::string itemInitFunName;

    // The whole build, once.
    void EditorInit();
    // Finds or makes ItemsParent and lists its children as the items.
    void ItemParentInit();
    // The pull-out setup of every item (PrefabInit for each).
    void ItemInit();
    // Finds or makes the list and sizes it to the background.
    void ScrollViewInit();
    // The hidden copy "Prefab" of an item, with its DragBtn.
    GameObject* PrefabInit(GameObject* ParentItem);

    // The empty list template (again: replaces it).
    static void RegisterTemplate(Engine& engine);

    void remapAfterClone(const CloneMap& map) override;

private:
    GameObject* background();
    bool m_built = false;
};

}  // namespace fl
