#pragma once
// Easing curves: how a tween's progress (0..1 in time) turns into progress of
// its value. The classic set of In/Out/InOut curves, plus custom curves given
// as a function of t. Tweens that name no ease use the game-wide default.
#include <functional>
#include <string_view>

namespace fl::tween {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// A custom curve: progress in time (0..1) to progress of the value.
using EaseFunction = std::function<float(float)>;

// How far the Back eases swing past their ends.
constexpr float kBackOvershoot = 1.70158f;

// The curve's value at `t`; t is clamped to 0..1 and every curve gives
// exactly 0 at 0 and exactly 1 at 1.
float evaluate(Ease ease, float t);

// The name of the curve as written above ("OutQuad"), for log lines.
std::string_view name(Ease ease);

// The ease of tweens that name none (OutQuad unless the game changes it).
Ease defaultEase();
void setDefaultEase(Ease ease);

}  // namespace fl::tween
