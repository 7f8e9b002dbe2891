#pragma once
// Questions about the 2D colliders in play: which ones cover a point, which
// ones a segment crosses, and whether an object still has a collider.
//
// Only enabled colliders on active objects answer; one that has just been
// disabled, destroyed or deactivated is gone for the very next question.
// Triggers answer like any other collider. A mask leaves out colliders whose
// object's layer is not in it.
#include "engine/core/math.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/layers.h"

#include <vector>

namespace fl {
class GameObject;
}

namespace fl::physics2d {

struct LineHit {
    Collider2D* collider = nullptr;
    float fraction = 0;  // along the segment, 0..1, where it first meets the collider
    Vec2 point;          // that place in the world
};

// Every collider covering the world point, in the order the colliders were created.
std::vector<Collider2D*> pointQuery(Vec2 point, LayerMask mask = kAllLayers);
// The first of those, or nullptr.
Collider2D* overlapPoint(Vec2 point, LayerMask mask = kAllLayers);
// Every collider the segment a→b meets, nearest to a first; colliders met at
// the same place (every collider that covers a, among them) keep their
// creation order. A zero-length segment answers exactly as pointQuery(a).
std::vector<LineHit> lineHits(Vec2 a, Vec2 b, LayerMask mask = kAllLayers);
std::vector<Collider2D*> lineQuery(Vec2 a, Vec2 b, LayerMask mask = kAllLayers);
// Whether two colliders in play overlap now (edges touching count).
bool overlaps(const Collider2D& a, const Collider2D& b);

// Whether the object has a 2D collider that is switched on (its own flag), not destroyed.
bool hasCollider2D(const GameObject* obj);

}  // namespace fl::physics2d
