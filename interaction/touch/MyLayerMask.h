#pragma once
// Collision layers by name, for the game's point and line queries.
#include "engine/physics2d/layers.h"

#include <string_view>

namespace fl {

class MyLayerMask {
public:
    MyLayerMask() = delete;

    // The mask of the one named layer (0, with a log line, when no layer has that name).
    static physics2d::LayerMask Get(std::string_view layerName);
};

}  // namespace fl
