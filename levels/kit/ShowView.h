#pragma once
// Shows or hides a panel the way it comes and goes: through its ViewDisplay
// (a panel of elements) or its ViewItemDisplay (one piece; added when the
// object has neither). Nothing for a missing object.
#include "engine/core/game_object.h"

namespace fl::kit {

void showView(GameObject* view, bool show);

}  // namespace fl::kit
