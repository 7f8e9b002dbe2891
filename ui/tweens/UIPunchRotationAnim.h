#pragma once
// A periodic "look at me" wiggle: the shake of MyUGUI::PunchRotation, then
// again after a random pause of 3 to 5 seconds, for ever.
#include "engine/core/component.h"
#include "engine/tween/tween.h"

#include <cstdint>

namespace fl {

class UIPunchRotationAnim : public Component {
    FL_COMPONENT(UIPunchRotationAnim, Component)

    static constexpr float kPauseMin = 3;
    static constexpr float kPauseMax = 5;

    bool autoStart = true;
    tween::Tween tweener;

    void start() override;

    // Finishes the running wiggle, then wiggles after `delay` seconds.
    void Punch(float delay);
    // Finishes the running wiggle; no more follow.
    void Stop();

private:
    std::uint32_t m_serial = 0;
};

}  // namespace fl
