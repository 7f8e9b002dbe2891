#pragma once
// The shared entrance and exit presets every display picks from. They are
// built once, on first use, and never change: a display that wants to alter
// one (a ViewItemDisplay with its own move duration) takes a copy.
#include "ui/views/ViewAnim.h"

namespace fl {

class DefaultUIAnim {
public:
    // The common duration of the presets, seconds.
    static constexpr float durationTime = 0.7f;

    // Pop from nothing to the resting scale (OutBack) and back (InBack).
    static const ViewAnim& ScaleInAnim();
    static const ViewAnim& ScaleOutAnim();
    // Slide in from the left edge while turning over about x (the turn takes twice as long).
    static const ViewAnim& MoveInAnim();
    static const ViewAnim& MoveOutAnim();
    // Slide in from the left edge with a little overshoot, out with a quick start.
    static const ViewAnim& MoveInAnim2();
    static const ViewAnim& MoveOutAnim2();
    // Slide in from and out to the right edge (lists).
    static const ViewAnim& ListMoveInRightAnim();
    static const ViewAnim& ListMoveOutRightAnim();
    // Drop in from above and leave upwards.
    static const ViewAnim& MoveUpInAnim();
    static const ViewAnim& MoveUpOutAnim();
    // Rise from below and leave downwards.
    static const ViewAnim& MoveDownInAnim();
    static const ViewAnim& MoveDownOutAnim();
    // Fade over the common duration.
    static const ViewAnim& FadeInAnim();
    static const ViewAnim& FadeOutAnim();
    // Appear and vanish at once.
    static const ViewAnim& FadeFastInAnim();
    static const ViewAnim& FadeFastOutAnim();
};

}  // namespace fl
