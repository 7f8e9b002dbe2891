#pragma once
// What sliders and scrollbars share: a handle that runs along one axis of a
// bar (0 = x, 1 = y) and keeps its place under the finger that took it.
#include "engine/core/math.h"

namespace fl {
class GameObject;
class Transform;
}  // namespace fl

namespace fl::ui {

inline float& alongAxis(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// When a press at `screen` lands on the handle, sets `offset` to how far from
// the handle's centre it landed (in `area`'s units, along the axis) and
// returns true; otherwise returns false and leaves `offset` alone.
bool grabHandle(const Transform& area, const GameObject& handle, Vec2 screen, int axis, float& offset);

}  // namespace fl::ui
