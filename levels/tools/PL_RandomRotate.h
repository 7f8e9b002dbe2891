#pragma once
// A spinner that wanders: a new random turn is drawn at start and every
// rotateEverySecond seconds, and each frame the object turns part of the way
// towards it (the frame time as the share).
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace fl {

class PL_RandomRotate : public Component {
    FL_COMPONENT(PL_RandomRotate, Component)

    Vec3 rotTarget;
    float rotateEverySecond = 1;

    void start() override;
    void update() override;
    void NewTarget();
};

}  // namespace fl
