#pragma once
// A jump: the object travels to `to` in `jumps` hops, each rising `power`
// above the straight line, and lands exactly on `to`. The travel follows the
// tween's ease; the hops share the time equally.
//
// Local jumps run on LocalPosition, world jumps on Position.
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

namespace fl::tween {

Tween localJumpTo(GameObject* obj, Vec3 to, float power, int jumps, float duration);
Tween jumpTo(GameObject* obj, Vec3 to, float power, int jumps, float duration);

}  // namespace fl::tween
