#pragma once
// A sequence step that sends one message (myMessage) and completes at once.
// When the receiver answers by moving the sequence on itself (a level's
// PlayNext), the sequence moves on once, not twice.
#include "runtime/MyMessage.h"
#include "runtime/steps/UIInteractiveItem.h"

namespace fl {

class SendMessageOneTime : public UIInteractiveItem {
    FL_COMPONENT(SendMessageOneTime, UIInteractiveItem)

    MyMessage myMessage;

    void Play() override;
    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
