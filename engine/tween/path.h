#pragma once
// Following a path: from where the object is when the tween starts through
// every waypoint in turn, at an even speed along the way, ending exactly on
// the last point. PathKind::Linear goes straight from point to point;
// PathKind::Curve passes through the same points on a smooth curve.
//
// World paths run on Position, local paths on LocalPosition.
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

#include <vector>

namespace fl::tween {

Tween pathTo(GameObject* obj, std::vector<Vec3> waypoints, float duration, PathKind kind = PathKind::Linear);
Tween localPathTo(GameObject* obj, std::vector<Vec3> waypoints, float duration, PathKind kind = PathKind::Linear);

// The point at `t` (0..1 of the way, by length) on a path through `points`.
// Exposed for tests and for drawing a path before anything moves on it.
Vec3 pathPoint(const std::vector<Vec3>& points, PathKind kind, float t);

}  // namespace fl::tween
