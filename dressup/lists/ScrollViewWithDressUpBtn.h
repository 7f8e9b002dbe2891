#pragma once
// The style list with a done button (the watermelon and pumpkin houses): the
// child picks styles from the list, the done button appears after the first
// change of style, and pressing it sends `finMsg` (the level's next step)
// and sends the list away, once.
//
// The styles are shown by a style changer on `triggerGameObject`, which
// tells the list of each change through TargetChangeDisplay (by name, as a
// notice).
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "runtime/MyMessage.h"

namespace fl {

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
};

}  // namespace fl
