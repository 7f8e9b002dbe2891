/*
 * A step whose message goes out when SendEvent() is called; Play() is inherited, so starting the
 * step neither sends the message nor completes the step.
 */
#include "runtime/steps/UIInteractiveTriggerItem.h"

#include "engine/core/engine.h"

namespace fl {

FL_REGISTER_COMPONENT(UIInteractiveTriggerItem) { t.op("SendEvent", &UIInteractiveTriggerItem::SendEvent); }

void UIInteractiveTriggerItem::SendEvent() {
    if (GameObject* target = triggerGO.get()) Engine::instance().sendMessageRequireReceiver(target, triggerEventName);
}

void UIInteractiveTriggerItem::remapAfterClone(const CloneMap& map) {
    UIInteractiveItem::remapAfterClone(map);
    triggerGO = map.remap(triggerGO);
}

}  // namespace fl
