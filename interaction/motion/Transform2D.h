#pragma once
// Turning things in the screen plane. (In its own namespace: the drawing
// layer's fl::Transform2D is the placement of a quad on the screen.)
#include "engine/core/game_object.h"

namespace fl::interaction {

class Transform2D {
public:
    Transform2D() = delete;

    // Turns `tran` about z so that its right side (+x) points at `target`:
    // the world rotation becomes (0, 0, a), a being the angle (0 to 180
    // degrees) between +x and the way to the target, when tran is not above
    // the target, and (0, 0, 360 - a) when it is.
    static void LookAt(Transform* tran, Transform* target);
    static void LookAt(GameObject* tran, GameObject* target) {
        LookAt(tran ? &tran->transform() : nullptr, target ? &target->transform() : nullptr);
    }
};

}  // namespace fl::interaction
