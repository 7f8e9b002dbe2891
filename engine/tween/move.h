#pragma once
// Moving objects: in world space, in their parent's space, and UI rectangles
// by their anchored position. "To" goes to a place; "By" goes by a change
// from wherever the object is when the tween starts.
//
// World and local moves run on the Position and LocalPosition channels,
// anchored moves on AnchoredPosition; an X- or Y-only move leaves the other
// components alone, so a move in X and a move in Y can run side by side.
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

namespace fl::tween {

// World position.
Tween moveTo(GameObject* obj, Vec3 to, float duration);
Tween moveBy(GameObject* obj, Vec3 by, float duration);
Tween moveXTo(GameObject* obj, float x, float duration);
Tween moveXBy(GameObject* obj, float dx, float duration);
Tween moveYTo(GameObject* obj, float y, float duration);
Tween moveYBy(GameObject* obj, float dy, float duration);

// Local position.
Tween localMoveTo(GameObject* obj, Vec3 to, float duration);
Tween localMoveBy(GameObject* obj, Vec3 by, float duration);
Tween localMoveXTo(GameObject* obj, float x, float duration);
Tween localMoveXBy(GameObject* obj, float dx, float duration);
Tween localMoveYTo(GameObject* obj, float y, float duration);
Tween localMoveYBy(GameObject* obj, float dy, float duration);

// A UI rectangle's anchored position (UI units).
Tween anchorMoveTo(GameObject* obj, Vec2 to, float duration);
Tween anchorMoveBy(GameObject* obj, Vec2 by, float duration);
Tween anchorMove3DTo(GameObject* obj, Vec3 to, float duration);
Tween anchorMove3DBy(GameObject* obj, Vec3 by, float duration);

}  // namespace fl::tween
