#pragma once
// The one point query every trigger check of the kit makes (a rub, a drop, a
// tool touching goods): every 2D collider in play that covers the point,
// solid ones and trigger areas alike, in the order the colliders were made.
// A mask of 0 leaves the query unfiltered (the scenes' "no mask"); any other
// mask keeps only the colliders on its layers. Each user says when its mask
// applies (see its header).
//
// The set-up pieces make an object a target area: a trigger box collider of
// a size in the object's own units (UI units on a canvas).
#include "engine/core/math.h"
#include "engine/physics2d/layers.h"

#include <vector>

namespace fl {
class Collider2D;
class GameObject;
class TriggerActivation;
}  // namespace fl

namespace fl::triggers {

std::vector<Collider2D*> hitsAt(Vec2 point, physics2d::LayerMask mask);

// The target of a hit: the TriggerActivation on the collider's object (switched
// off ones too; null when it has none).
TriggerActivation* targetOf(const Collider2D* hit);

// Activates the first hit at `point` (in query order) whose object carries
// a TriggerActivation, with (point, activator); later hits are left alone.
// The target touched, or null.
TriggerActivation* activateFirstAt(Vec3 point, physics2d::LayerMask mask, GameObject* activator);

// Gives `go` a trigger box collider of `size`, or resizes the one it has.
void addArea(GameObject* go, Vec2 size);
// Takes every 2D collider of `go` out of play at once (destroyed): queries and
// counts made right after no longer see it.
void removeCollider(GameObject* go);
// Whether `go` still takes part: it has a 2D collider in play.
bool inPlay(const GameObject* go);

}  // namespace fl::triggers
