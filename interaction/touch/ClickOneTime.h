#pragma once
// A sequence step that waits for a tap on the moved object: a click of its
// button (added when missing), or with IsPointerDown already the press (its
// PointerDown, added when missing). With oneTimeFinish the first tap
// completes the step, so a second tap does nothing; otherwise every tap only
// sends clickEvent. clickEvent goes out before the step completes, and the
// step completes only while it is still current: a listener that moves the
// sequence on itself does not make it move twice.
//
// While the step is current:
//  - with isActivationManager, the object hides (fades out over 0.2 s) while
//    `manager` plays and shows again when it does not: a button that starts
//    another sequence steps aside while that sequence runs;
//  - when guideInfo is set and nobody has tapped for 5 s, the guide reminds
//    the player, again every 5 s; a finger held after a press counts as
//    still tapping until it is lifted.
//
// The stepping aside, the reminder and the held finger are ButtonStep's.
#include "engine/core/event_list.h"
#include "interaction/touch/ButtonStep.h"
#include "runtime/MyMessage.h"

namespace fl {

class ClickOneTime : public ButtonStep {
    FL_COMPONENT(ClickOneTime, ButtonStep)

    // Wait for the press rather than for a whole click.
    bool IsPointerDown = false;
    // The first tap completes the step.
    bool oneTimeFinish = true;
    // Sent on every tap.
    MyMessage clickEvent;
    // Hide while `manager` plays, show otherwise.
    bool isActivationManager = false;

    // The moved object gets an invisible picture to be tapped on when it has none.
    void Init() override;
    void SetEnable(bool value) override;
    // A tap (also callable by name as "Click").
    void Click();

    void update() override;
    void remapAfterClone(const CloneMap& map) override;

private:
    void listen() override;
    void unListen() override;

    Handle<Component> m_source;  // the PointerDown or Button listened to
    ListenerId m_listener = 0;
};

}  // namespace fl
