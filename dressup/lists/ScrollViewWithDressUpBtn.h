#pragma once
// The style list with a done button (the watermelon and pumpkin houses): the
// child picks styles from the list, the done button appears after the first
// change of style, and pressing it sends `finMsg` (the level's next step)
// and sends the list away, once.
//
// The styles are shown by the look changer (ChangeDisplayManager) on
// `triggerGameObject`: when the list has a done button it listens to every
// change of look there and runs TargetChangeDisplay (also callable by name).
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/object.h"
#include "runtime/MyMessage.h"

namespace fl {

class ChangeDisplayManager;

class ScrollViewWithDressUpBtn : public Component {
    FL_COMPONENT(ScrollViewWithDressUpBtn, Component)

    Handle<GameObject> triggerGameObject;
    Handle<GameObject> finishBtn;  // carries a ViewItemDisplay
    MyMessage finMsg;
    bool viewIsHide = false;
    bool btnShow = false;

    void Play();
    void Show() { Play(); }
    // A style changed: the done button appears, the first time.
    void TargetChangeDisplay();
    // The done button: once.
    void btnClick();

    void start() override;
    void onDestroy() override;
    void remapAfterClone(const CloneMap& map) override;

private:
    Handle<ChangeDisplayManager> m_styles;  // the look changer listened to
    ListenerId m_stylesListener = 0;
};

}  // namespace fl
