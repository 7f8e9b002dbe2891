#pragma once
// The level's progress bar at the top of the screen (a rounded track with a
// green fill and a little star riding on its front), hidden until a task
// that fills it begins (ProgressBar::Instance()->ShowWithZero()).
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace fl {
class ProgressBar2;
}

namespace fl::kit {

ProgressBar2* buildProgressBar(GameObject* canvas, Vec2 pos = {0, 440}, const char* name = "ProgressBar");

}  // namespace fl::kit
