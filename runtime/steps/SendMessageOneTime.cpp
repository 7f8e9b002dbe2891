#include "runtime/steps/SendMessageOneTime.h"

namespace fl {

FL_REGISTER_COMPONENT(SendMessageOneTime) {}

void SendMessageOneTime::Play() {
    SetEnable(true);
    myMessage.SendMessage();
    // A level that answers the message by pushing the sequence on itself
    // has already moved it past this step: it moves on once, not twice.
    NextStepWhileCurrent();
}

void SendMessageOneTime::remapAfterClone(const CloneMap& map) {
    UIInteractiveItem::remapAfterClone(map);
    myMessage.TargetGO = map.remap(myMessage.TargetGO);
}

}  // namespace fl
