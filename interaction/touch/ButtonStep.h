#pragma once
// What the steps that wait for the player to operate a button have in common
// (ClickOneTime: a tap; DragBtnSwitch: a tap, or a pull out of a list):
//  - the moved object takes touches only while the step is on;
//  - with a sequence to watch (`manager`), the button can step aside: it is
//    see-through while that sequence plays and shown when it does not;
//  - when guideInfo is set and nobody has operated the button for 5 s, the
//    guide reminds the player, again every 5 s; a finger held after a press
//    counts as still operating it until it is lifted.
#include "interaction/touch/GuideInfo.h"
#include "runtime/steps/UIInteractiveItem.h"
#include "runtime/steps/UIInteractiveManager.h"

namespace fl {

class ButtonStep : public UIInteractiveItem {
    FL_COMPONENT(ButtonStep, UIInteractiveItem)

    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kGuideAfter = 5.0f;

    // Pressed and not yet released.
    bool isClicked = false;
    // The sequence the button watches (and may start).
    Handle<UIInteractiveManager> manager;
    // Game time of the last operation (or of the step starting, or of the last reminder).
    float lastClickTime = 1.0f;
    GuideInfo guideInfo;

    void remapAfterClone(const CloneMap& map) override;

protected:
    // SetEnable's share: touches on or off; switched on, the quiet time
    // starts over and listen() is called; switched off, unListen() and the
    // press is forgotten.
    void enableButton(bool value);
    virtual void listen() {}
    virtual void unListen() {}
    // Switched off while stepped aside: back to opaque over kFadeSeconds.
    void showAgain();
    // Each frame: see-through while `manager` plays, shown otherwise; the
    // look is changed when the wanted one changes (over `seconds`, or at
    // once for 0), so a fade or a shake hint on the button is left to run.
    void standAsideWhileManagerPlays(float seconds);
    // Each frame: the reminder, and the held finger putting it off.
    void remindWhenQuiet();
    // The player has just operated the button.
    void noteOperated();

private:
    int m_shownFor = -1;  // the look last set: 1 shown, 0 see-through, -1 none yet
};

}  // namespace fl
