#pragma once
// Growing and shrinking objects by their local scale (the Scale channel).
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

namespace fl::tween {

Tween scaleTo(GameObject* obj, Vec3 to, float duration);
// The same scale on every axis.
Tween scaleTo(GameObject* obj, float uniform, float duration);
// Adds `by` to the scale it has when the tween starts.
Tween scaleBy(GameObject* obj, Vec3 by, float duration);

}  // namespace fl::tween
