/*
 * Finishes an object on its first touch: start listens to its TriggerActivation, and onTrigger
 * marks it, raises the event, removes what made it touchable and then informs the watcher.
 */
#include "interaction/carry/ItemFinish.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "interaction/carry/StepFinish.h"
#include "interaction/triggers/TriggerActivation.h"
#include "interaction/triggers/TriggerQuery.h"

namespace fl {

FL_REGISTER_COMPONENT(ItemFinish) {}

void ItemFinish::start() {
    // Init calls start itself, so start may run twice; the flag keeps the listener from being
    // added a second time.
    if (m_listening) return;
    m_listening = true;
    auto* target = gameObject().getOrAddComponent<TriggerActivation>();
    target->OnTrigger.addListener([self = Handle<ItemFinish>(this)](Vec3, GameObject*) {
        if (ItemFinish* f = self.get()) f->onTrigger();
    });
}

void ItemFinish::Init(StepFinish* stepFinishNew) {
    stepFinish = stepFinishNew;
    start();
}

void ItemFinish::onTrigger() {
    if (isFinish) return;
    // Set first, so that listeners and the watcher already see this object as finished.
    isFinish = true;
    TriggerEvent.invoke();
    if (auto* target = gameObject().getComponent<TriggerActivation>()) Engine::instance().destroy(target);
    triggers::removeCollider(&gameObject());
    if (StepFinish* watcher = stepFinish.get()) watcher->FinishCheck();
    Engine::instance().sendMessage(&gameObject(), "Show");
}

void ItemFinish::remapAfterClone(const CloneMap& map) { stepFinish = map.remap(stepFinish); }

}  // namespace fl
