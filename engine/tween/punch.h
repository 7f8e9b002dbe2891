#pragma once
// A punch: a push that springs back. The value goes out by `punch`, swings
// back and forth `vibrato` times while the swings die down, and ends exactly
// where it started. `elasticity` (0..1) is how far each swing goes back past
// the start, compared with the swing out: 0 never passes the start, 1 swings
// as far back as out.
//
// Position and rotation punches run on the LocalPosition and LocalRotation
// channels (rotation in degrees), scale punches on Scale.
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

namespace fl::tween {

Tween punchPosition(GameObject* obj, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween punchRotation(GameObject* obj, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween punchScale(GameObject* obj, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

// The punch's offset at eased progress `t` (0..1), as a share of the punch:
// 0 at both ends. Exposed for tests and for effects that want the same feel.
float punchWave(float t, int vibrato, float elasticity);

}  // namespace fl::tween
