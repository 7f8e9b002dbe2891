#pragma once
// A cloud drifting across the sky for ever: from one cloud width beyond one
// edge of its canvas to one cloud width beyond the other, a full crossing in
// a random time between durationMin and durationMax (a cloud starting part
// way takes the matching part of it), then back to the start edge and again.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace fl {

class Cloud2DMoveAnim : public Component {
    FL_COMPONENT(Cloud2DMoveAnim, Component)

    float durationMin = 15;
    float durationMax = 15;
    bool AutoStart = true;
    bool Left2Right = true;
    Vec3 leftPos;
    Vec3 rightPos;
    tween::Tween tweener;

    void start() override;
    void Play();
};

}  // namespace fl
