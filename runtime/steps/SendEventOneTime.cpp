/*
 * Moves on as soon as it is played, whether or not triggerGO is set.
 */
#include "runtime/steps/SendEventOneTime.h"

#include "engine/core/log.h"

namespace fl {

FL_REGISTER_COMPONENT(SendEventOneTime) {}

void SendEventOneTime::Play() {
    SetEnable(true);
    if (!triggerGO) log::warn("triggerGO is null");
    NextStep();
}

void SendEventOneTime::remapAfterClone(const CloneMap& map) {
    UIInteractiveItem::remapAfterClone(map);
    // Without this the clone would keep the original's handle.
    triggerGO = map.remap(triggerGO);
}

}  // namespace fl
