#pragma once
// Scene set-up of a list of decorations to pull out onto one target: Prepare()
// makes every item (the children of `content`, or `items`) pullable: a
// DragBtnCreater with a template copy of the item's picture whose DragBtn
// drops on triggerGameObject only and whose GameObjectInfo names the item;
// and a tap on the item sends clickMsg with the item (its ButtonWithEvent)
// and shows the picked glow. Preparing again changes nothing more.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "runtime/MyMessage.h"

#include <vector>

namespace fl {

class GameObject;

class ScrollViewWithDragCreateBtn : public Component {
    FL_COMPONENT(ScrollViewWithDragCreateBtn, Component)

    static constexpr const char* kTemplateName = "Template";

    Handle<GameObject> triggerGameObject;
    MyMessage clickMsg;
    Handle<GameObject> content;
    std::vector<Handle<GameObject>> items;

    void Prepare();
    static void PrepareItem(GameObject* item, GameObject* target, const MyMessage& click);

    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
