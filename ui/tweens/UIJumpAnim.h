#pragma once
// Bobbing: the object hops in place (one hop of 15 units) again and again,
// each hop over a random time in [durationMin, durationMax].
#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace fl {

class UIJumpAnim : public Component {
    FL_COMPONENT(UIJumpAnim, Component)

    static constexpr float kJumpPower = 15;

    float durationMin = 1;
    float durationMax = 1;
    bool autoStart = true;
    tween::Tween tweener;

    void start() override;

    // Ends the running hop where it is and hops again from there, for ever.
    void Play();
    void Stop();
};

}  // namespace fl
