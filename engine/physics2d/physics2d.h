#pragma once
// Questions about the 2D colliders in play: which ones cover a point, which
// ones a segment crosses, and whether an object still has a collider.
//
// Only enabled colliders on active objects answer; one that has just been
// disabled, destroyed or deactivated is gone for the very next question.
// A mask leaves out colliders whose object's layer is not in it. Trigger
// colliders (sensing areas: the game's drop targets and rub areas) answer
// while queries hit triggers: by default they do; setQueriesHitTriggers(false)
// leaves them out of every question that does not say otherwise, and a
// QueryFilter chooses for one question (all colliders, solid ones only, or
// trigger areas only).
#include "engine/core/math.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/layers.h"

#include <vector>

namespace fl {
class GameObject;
}

namespace fl::physics2d {

// Which kinds of collider a question looks at.
enum class TriggerHits {
    Default,  // as queriesHitTriggers() says: every collider, or solid ones only
    Include,  // solid colliders and trigger areas
    Ignore,   // solid colliders only
    Only,     // trigger areas only
};

struct QueryFilter {
    LayerMask mask = kAllLayers;
    TriggerHits triggers = TriggerHits::Default;

    // Whether a collider in play is looked at.
    bool accepts(const Collider2D& c) const;
};

// Whether questions that leave it to the world hit trigger colliders (default true).
void setQueriesHitTriggers(bool hit);
bool queriesHitTriggers();

struct LineHit {
    Collider2D* collider = nullptr;
    float fraction = 0;  // along the segment, 0..1, where it first meets the collider
    Vec2 point;          // that place in the world
};

// Every collider covering the world point, in the order the colliders were created.
std::vector<Collider2D*> pointQuery(Vec2 point, LayerMask mask = kAllLayers);
std::vector<Collider2D*> pointQuery(Vec2 point, const QueryFilter& filter);
// The first of those, or nullptr.
Collider2D* overlapPoint(Vec2 point, LayerMask mask = kAllLayers);
Collider2D* overlapPoint(Vec2 point, const QueryFilter& filter);
// Every collider the segment a→b meets, nearest to a first; colliders met at
// the same place (every collider that covers a, among them) keep their
// creation order. A zero-length segment answers exactly as pointQuery(a).
std::vector<LineHit> lineHits(Vec2 a, Vec2 b, LayerMask mask = kAllLayers);
std::vector<LineHit> lineHits(Vec2 a, Vec2 b, const QueryFilter& filter);
std::vector<Collider2D*> lineQuery(Vec2 a, Vec2 b, LayerMask mask = kAllLayers);
std::vector<Collider2D*> lineQuery(Vec2 a, Vec2 b, const QueryFilter& filter);
// Whether two colliders in play overlap now (edges touching count).
bool overlaps(const Collider2D& a, const Collider2D& b);

// Whether the object has a 2D collider that is switched on (its own flag), not destroyed.
bool hasCollider2D(const GameObject* obj);

}  // namespace fl::physics2d
