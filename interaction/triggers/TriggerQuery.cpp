/*
 * Point hits pass through a chain: hitsAt runs the physics query, targetOf turns a collider into
 * its object's component, and activateFirstAt walks the hits until one yields a target. The
 * remaining functions work on an object's own colliders and accept a null object.
 */
#include "interaction/triggers/TriggerQuery.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "interaction/triggers/TriggerActivation.h"

namespace fl::triggers {

std::vector<Collider2D*> hitsAt(Vec2 point, physics2d::LayerMask mask) {
    physics2d::QueryFilter filter;
    filter.mask = mask == 0 ? physics2d::kAllLayers : mask;
    filter.triggers = physics2d::TriggerHits::Include;
    return physics2d::pointQuery(point, filter);
}

TriggerActivation* targetOf(const Collider2D* hit) {
    return hit ? hit->gameObject().getComponent<TriggerActivation>() : nullptr;
}

TriggerActivation* activateFirstAt(Vec3 point, physics2d::LayerMask mask, GameObject* activator) {
    for (Collider2D* hit : hitsAt({point.x, point.y}, mask)) {
        if (TriggerActivation* target = targetOf(hit)) {
            target->Activation(point, activator);
            return target;
        }
    }
    return nullptr;
}

void addArea(GameObject* go, Vec2 size) {
    if (!go) return;
    // A box already there is reused, so a repeated call changes its size instead of stacking
    // colliders, and a solid box becomes a trigger.
    auto* box = go->getOrAddComponent<BoxCollider2D>();
    box->size = size;
    box->isTrigger = true;
}

void removeCollider(GameObject* go) {
    if (!go) return;
    for (Collider2D* c : go->getComponents<Collider2D>()) Engine::instance().destroy(c);
}

bool inPlay(const GameObject* go) {
    if (!go || go->destroyed() || !go->activeInHierarchy()) return false;
    for (Collider2D* c : go->getComponents<Collider2D>())
        if (c->inPlay()) return true;
    return false;
}

}  // namespace fl::triggers
