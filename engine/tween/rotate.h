#pragma once
// Turning objects, with angles in degrees (Euler angles apply about z, then
// x, then y, as everywhere in the engine).
//
// Two ways to get there:
//   RotateMode::Shortest  the short way round: from 350° to 10° turns 20°.
//   RotateMode::Direct    each Euler angle moves on its own, as written:
//                         from 350° to 10° turns 340°; 0° to 720° turns twice.
// "By" rotations always move directly: a relative +180° about y is a half
// turn, and each of n relative steps adds its change to where the last ended.
// An endless incremental "By" rotation keeps turning.
//
// World rotations run on the Rotation channel, local ones on LocalRotation.
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

namespace fl::tween {

Tween rotateTo(GameObject* obj, Vec3 euler, float duration, RotateMode mode = RotateMode::Shortest);
Tween localRotateTo(GameObject* obj, Vec3 euler, float duration, RotateMode mode = RotateMode::Shortest);
Tween rotateBy(GameObject* obj, Vec3 euler, float duration);
Tween localRotateBy(GameObject* obj, Vec3 euler, float duration);

}  // namespace fl::tween
