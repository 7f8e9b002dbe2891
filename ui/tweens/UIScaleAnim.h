#pragma once
// Breathing: the object grows to `scaleMax` and shrinks to `scaleMin` for
// ever, each leg over a duration drawn from [durationMin, durationMax].
// Stop() lets it settle back at scale 1 over one more leg.
//
// One loop runs at a time: a new leg (Play, ToMax, ToMin) takes over from the
// running one, so a stopped breath never carries on beside a new one.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace fl {

class UIScaleAnim : public Component {
    FL_COMPONENT(UIScaleAnim, Component)

    Vec3 scaleMin{0.9f, 0.9f, 0.9f};
    Vec3 scaleMax{1.1f, 1.1f, 1.1f};
    float durationMin = 1;
    float durationMax = 1;
    tween::Ease ease = tween::Ease::Linear;
    // Start breathing when the object starts (isPlaying stays false then).
    bool autoStart = true;
    // The running leg.
    tween::Tween tweener;
    // Kept for the scenes that set it; touches do not stop the breath.
    bool StopWhenTouch = false;
    bool isPlaying = false;

    void start() override;

    void Play();
    void Stop();
    // One leg to the large (small) end; with `isLoop` the breath goes on.
    void ToMax(bool isLoop);
    void ToMin(bool isLoop);

private:
    void leg(Vec3 to, bool isLoop, bool towardsMax);
    float drawDuration() const;
};

}  // namespace fl
