#pragma once
// The scene's guide in one call, for scene builders: a "Guide" object on the
// given canvas (best the scene's top canvas) with the pointing hand and its
// rocking finger, the tap ring, the target area, the bouncing arrow and the
// particle ring, wired into a Guide component. Nothing of it takes touches.
//
//   Guide* guide = buildGuide(topCanvas);
//   guide->CreateAt(tool);     // or through a waiting component's GuideInfo
#include "engine/core/game_object.h"
#include "interaction/guide/Guide.h"

namespace fl {

Guide* buildGuide(GameObject* canvas);

}  // namespace fl
