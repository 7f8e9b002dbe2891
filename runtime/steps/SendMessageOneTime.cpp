#include "runtime/steps/SendMessageOneTime.h"

namespace fl {

FL_REGISTER_COMPONENT(SendMessageOneTime) {}

void SendMessageOneTime::Play() {
    SetEnable(true);
    myMessage.SendMessage();
    NextStep();
}

void SendMessageOneTime::remapAfterClone(const CloneMap& map) {
    UIInteractiveItem::remapAfterClone(map);
    myMessage.TargetGO = map.remap(myMessage.TargetGO);
}

}  // namespace fl
