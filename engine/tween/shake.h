#pragma once
// A shake: quick random jolts around where the value started, each within
// `strength` on every axis, dying down over the shake (unless `fadeOut` is
// off), and ending exactly at the start. `vibrato` is how many jolts there
// are; `randomness` (0..180 degrees) is how far each jolt's direction may
// stray from straight back the way the last one came.
//
// Position shakes run on LocalPosition, rotation shakes (degrees) on LocalRotation.
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

namespace fl::tween {

Tween shakePosition(GameObject* obj, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween shakeRotation(GameObject* obj, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);

}  // namespace fl::tween
