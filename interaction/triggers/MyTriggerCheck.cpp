/*
 * Tests which targets lie under a moving point and raises enter and leave events. The owner calls
 * InitWithGO() to prepare the point and the targets, then Check() as the object moves. Check()
 * passes each hit through accepts(), and out() keeps the leave event from repeating.
 */
#include "interaction/triggers/MyTriggerCheck.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/ui/image.h"
#include "interaction/triggers/TriggerActivation.h"
#include "interaction/triggers/TriggerQuery.h"

namespace fl {

void MyTriggerCheck::InitWithGO(GameObject* parent) {
    // A point set beforehand is kept.
    if (!checkPoint) checkPoint = parent;
    for (const Handle<GameObject>& entry : targetTriggers) {
        GameObject* target = entry.get();
        if (!target) continue;
        target->getOrAddComponent<TriggerActivation>();
        const Vec2 size = target->getComponent<ui::Image>()
                               ? Vec2{target->transform().width(), target->transform().height()}
                               : Vec2{100, 100};
        triggers::addArea(target, size);
    }
}

bool MyTriggerCheck::accepts(const GameObject* hit) const {
    // A list whose entries have all been emptied still counts as set: it accepts nothing and does
    // not fall back to TriggerActivation.
    if (!targetTriggers.empty()) {
        for (const Handle<GameObject>& entry : targetTriggers)
            if (entry && entry.get() == hit) return true;
        return false;
    }
    return hit->getComponent<TriggerActivation>() != nullptr;
}

void MyTriggerCheck::Check() {
    GameObject* point = checkPoint.get();
    if (!point) return;
    const Vec3 p = point->transform().position();
    // lastPos changes only when a query runs, so small moves add up: with 0.2, steps of 0.15 query
    // on the second, at 0.30. A point resting on a target raises nothing more.
    if ((p - lastPos).length() <= DetectionErrorValue) return;
    lastPos = p;
    const physics2d::LayerMask mask = targetTriggers.empty() ? castLayerMask : 0;
    const std::vector<Collider2D*> hits = triggers::hitsAt({p.x, p.y}, mask);
    if (hits.empty()) {
        out();
        return;
    }
    for (Collider2D* hit : hits) {
        GameObject* hitObject = &hit->gameObject();
        // A listener called for an earlier hit may have destroyed this object.
        if (hitObject->destroyed()) continue;
        if (accepts(hitObject)) {
            isInTrigger = true;
            // Raised on every query that hits, not just on entry, so the owner must cope with
            // repeats.
            InTriggerEvent.invoke(p, hitObject);
        } else {
            out();
        }
    }
}

void MyTriggerCheck::out() {
    if (!isInTrigger) return;
    isInTrigger = false;
    OutTriggerEvent.invoke();
}

void MyTriggerCheck::remap(const CloneMap& map) {
    for (auto& entry : targetTriggers) entry = map.remap(entry);
    checkPoint = map.remap(checkPoint);
}

}  // namespace fl
