#pragma once
// A trigger check carried by a component that moves something over targets
// (ItemTrigger, and the carrying and button kits): each Check() looks at
// what covers the check point and tells InTriggerEvent about every accepted
// target hit, and OutTriggerEvent once when a miss follows a hit.
//
// - The point must have moved more than DetectionErrorValue (world units)
//   since the last query; otherwise Check() asks nothing at all.
// - Accepted: with targetTriggers set, a hit whose object is one of its
//   entries (entries may be emptied at run time to retire a target); with
//   none, any hit whose object carries a TriggerActivation. The target is not
//   activated here: the owner decides what a touch does.
// - The mask filters the query only when targetTriggers is empty and the
//   mask is not 0.
// - isInTrigger starts true, so the first miss raises OutTriggerEvent once.
//   With several hits in one query, accepted and refused hits each run their
//   step in hit order, so one query can raise both events.
#include "engine/core/event_list.h"
#include "engine/core/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics2d/layers.h"
#include "interaction/triggers/TriggerEvent.h"

#include <vector>

namespace fl {

class GameObject;

struct MyTriggerCheck {
    bool isInTrigger = true;
    std::vector<Handle<GameObject>> targetTriggers;
    physics2d::LayerMask castLayerMask = 0;
    Handle<GameObject> checkPoint;
    TriggerEvent InTriggerEvent;
    EventList<> OutTriggerEvent;
    Vec3 lastPos;
    float DetectionErrorValue = 0.2f;

    // checkPoint defaults to `parent`; every target entry becomes a trigger
    // area (a TriggerActivation and a trigger box collider of its rectangle's
    // size when it shows a picture, else 100 x 100).
    void InitWithGO(GameObject* parent);
    void Check();

    void remap(const CloneMap& map);

private:
    bool accepts(const GameObject* hit) const;
    void out();
};

}  // namespace fl
