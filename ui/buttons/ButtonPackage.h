#pragma once
// The folding settings menu every level carries. Folded, only the settings
// button shows; the settings button unfolds it, the entries sliding out into
// their slots with a little swing, and the cancel button (or a tap anywhere
// outside, on the invisible mask behind the open menu) folds it again. The
// home and map entries leave the level through the scene loader.
//
// Every entry is a ButtonItem (all of those below the menu when `items` is
// empty) that knows its folded and unfolded slot. Entries not shown in a
// layout are transparent and let touches through once they have arrived.
//
// Folding, whichever way, lets touches pass the mask again; the fold from the
// cancel button also puts away the photo view when the scene has one and
// then reports the end (`finMsg`, `finEvent`).
#include "engine/core/event_list.h"
#include "engine/ui/button.h"
#include "runtime/MyMessage.h"
#include "runtime/Singleton.h"
#include "sound/ButtonClickListener.h"
#include "ui/buttons/ButtonItem.h"

#include <vector>

namespace fl {

class ButtonPackage : public Singleton<ButtonPackage> {
    FL_COMPONENT(ButtonPackage, Singleton<ButtonPackage>)

    static constexpr float kDefaultTime = 0.3f;
    static constexpr float kSwing = 60.0f;
    static constexpr const char* kStartScene = "Start";
    static constexpr const char* kMapScene = "Map";
    static constexpr const char* kScreenShotPath = "Canvas_public_相机/View/ScreenShotPackage横屏";

    std::vector<Handle<ButtonItem>> items;
    bool isOpen = false;
    float space = 200;
    // Between the entries of a row (horizontal ones); 0: the same as `space`.
    float spaceAcross = 0;
    Handle<ui::Button> cancelBtn;
    Handle<ui::Button> startBtn;
    Handle<ui::Button> settingBtn;
    Handle<ui::Button> mapBtn;
    MyMessage finMsg;
    EventList<> finEvent;
    Handle<GameObject> mask;

    void DisplayType1();  // unfold
    void DisplayType2();  // fold (cancel button)
    void CloseMask();     // fold from a tap on the mask
    void CloseMask_2();   // the same without putting away the photo view
    void ChangeDisplay(float time);
    // Lays the entries out, unfolded when `value`, over `time` seconds
    // (0.3 s when `time` is below 0).
    void ChangeDisplay(bool value, float time);
    void Finish();
    void Show();
    void Hide();

    void awake() override;
    void onDestroy() override;
    void remapAfterClone(const CloneMap& map) override;

private:
    void MakeMask();
    void LetTouchesPassMask();
    void Lay(ButtonItem& item, const ButtonDisplayInfo& layout, float d);

    ButtonClickListener m_cancel, m_start, m_setting, m_map, m_mask;
};

}  // namespace fl
