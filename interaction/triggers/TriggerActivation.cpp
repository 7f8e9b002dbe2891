/*
 * Lets an object be touched as a target: callers run Activation(), which retires a oneTime target
 * and then tells the listeners.
 */
#include "interaction/triggers/TriggerActivation.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/ui/image.h"
#include "interaction/triggers/TriggerQuery.h"

namespace fl {

FL_REGISTER_COMPONENT(TriggerActivation) {
    t.op("Activation", static_cast<void (TriggerActivation::*)(GameObject*)>(&TriggerActivation::Activation));
}

void TriggerActivation::Activation(GameObject* go) { Activation(Vec3{}, go); }

void TriggerActivation::Activation(Vec3 pos, GameObject* go) {
    // Retired before the event is raised, so a listener that queries at once no longer finds the
    // collider.
    if (oneTime) {
        setEnabled(false);
        triggers::removeCollider(&gameObject());
    }
    OnTrigger.invoke(pos, go);
}

TriggerActivation* TriggerActivation::EditorInit(GameObject* go) {
    if (!go) return nullptr;
    auto* target = go->getOrAddComponent<TriggerActivation>();
    // An existing box keeps its size. The sprite's native size is used here, whereas
    // MyTriggerCheck takes the rectangle's.
    if (!go->getComponent<BoxCollider2D>()) {
        Vec2 size{100, 100};
        if (const auto* image = go->getComponent<ui::Image>(); image && !image->sprite.empty())
            size = image->sprite.nativeSize();
        triggers::addArea(go, size);
    }
    return target;
}

}  // namespace fl
