#pragma once
// The dress-up controller the levels use, over the named catalogue: every
// category button, item button and shown decoration of its scene carries a
// DressUpDataItem (type name, item name).
//
// The child opens a category: the item list shows that category's buttons
// (and the target may zoom in). The child taps an item: it appears on the
// target, the other items of its type go, and `dressUpChangeEvent` tells the
// listeners (finish checks, the level). Finish saves the choice under
// `DataKey` as "{type|item}&" texts, one per type, and sends `finMsg`.
//
// At start each type shows its default: the first of its entries in
// `entityDataList` that the scene left active (else its first entry). A type
// the child never chose is saved as that default, never as nothing. A scene
// whose pieces appear only as the child picks them (the bamboo house) turns
// `showDefaultsAtStart` off: its pieces stay as the scene built them.
//
// A zoom is any object answering "ToZoom" and "ToNormal" (the map's
// ScaleController does); without one the target simply stays as it is.
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/object.h"
#include "runtime/MyMessage.h"

#include <string>
#include <vector>

namespace fl {

class DressUpDataItem;
class DressUpEntityCtrl;
class SampleScrollView2;
class ViewItemDisplay;
namespace ui {
class Button;
}

// (type name, item name) of every change.
using DressUpChangeEvent = EventList<std::string, std::string>;

class DressUpSystemCreate2 : public Component {
    FL_COMPONENT(DressUpSystemCreate2, Component)

    static constexpr const char* kDefaultDataKey = "DressUpData";

    Handle<ViewItemDisplay> Class1View;        // the category list
    Handle<SampleScrollView2> class2View;      // the item list
    Handle<GameObject> classAllHideBtn;        // a tap here hides both lists
    Handle<ViewItemDisplay> class1ShowBtnView; // brings the category list back
    Handle<ui::Button> class1ShowBtn;
    Handle<GameObject> scaleController1;
    Handle<GameObject> scaleController2;
    std::vector<std::string> scale1TypeNames;
    std::vector<std::string> scale2TypeNames;
    Handle<GameObject> finishBtn;  // carries a ViewItemDisplay
    DressUpChangeEvent dressUpChangeEvent;
    bool isDisplayModel = false;  // shows stored choices only, takes no input
    MyMessage finMsg;
    bool isShowParticle = true;
    std::string DataKey = kDefaultDataKey;
    std::string LoadDataKey = kDefaultDataKey;
    std::vector<std::string> saveTypes;  // empty: every type
    std::vector<std::string> loadTypes;  // empty: every type
    bool autoLoad = false;
    bool showDefaultsAtStart = true;
    std::vector<Handle<DressUpDataItem>> class1DataList;
    std::vector<Handle<DressUpDataItem>> class2DataList;
    std::vector<Handle<DressUpDataItem>> entityDataList;
    // Kept for the scene; nothing reads them here.
    Handle<GameObject> dragItemParent;
    std::vector<Handle<GameObject>> dragImageChangeTypes;
    bool AddDefaultFinishCheck = true;
    float lastClickTime = 0;  // the last accepted hide-all tap
    std::string currentTypeName;
    bool isfinishBtnShow = false;

    void Play();
    void ShowClass1();
    // Both lists away; at most once a second.
    void HideClassAll();
    void HideClass2();
    void ChangeClass1(DressUpDataItem* dataItem);
    void ChangeItem(DressUpDataItem* dataItem);
    void ClearType(DressUpDataItem* dataItem);
    // A sparkle on a piece: the big one for pieces over 200 units.
    void ShowParticle(GameObject* target);
    void ShowFinishBtn();
    // Once: saves, hides the lists and the finish button, sends finMsg.
    void Finish();
    void PlayEnd();
    void SaveData();
    void LoadData();
    // Every entry of that type: the named item whole, the others gone.
    void ShowItemImmediate(const DressUpDataItem& dataItem);
    // Every type at its default.
    void ShowDisplay();
    void FinishLastType(const std::string& lastTypeName);

    // The text SaveData stores.
    std::string SavedText() const;
    bool finished() const { return m_finished; }

    void start() override;

private:
    static DressUpEntityCtrl* entityOf(const DressUpDataItem* item);
    static bool passes(const std::vector<std::string>& filter, const std::string& typeName);
    // The types of entityDataList, in order of first appearance.
    std::vector<std::string> entityTypes() const;
    const DressUpDataItem* defaultOf(const std::string& typeName) const;
    void zoom(GameObject* controller, const char* op);
    void recordDefaults();

    std::vector<Handle<DressUpDataItem>> m_defaults;  // one per type
    bool m_hideAccepted = false;
    bool m_finished = false;
};

}  // namespace fl
