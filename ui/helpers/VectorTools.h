#pragma once
// Nearest-object questions in world space.
#include "engine/core/game_object.h"

#include <vector>

namespace fl {

class VectorTools {
public:
    VectorTools() = delete;

    // Of the entries whose object still has a switched-on 2D collider, the
    // one nearest to `selfTran` in the world (the earlier one on a tie);
    // null when none has a collider.
    static Transform* GetClosestTran(Transform* selfTran, const std::vector<Transform*>& transforms);
};

}  // namespace fl
