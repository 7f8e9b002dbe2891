/*
 * Builds punch tweens from a fading sine wave. The three public calls each pick a local transform
 * property and hand over to one shared helper, which checks duration and target, corrects
 * out-of-range settings and launches a Punch. While it runs, Punch scales its fixed vector by
 * punchWave at the eased progress it is given.
 */
#include "engine/tween/punch.h"

#include "engine/core/log.h"
#include "engine/tween/factory.h"
#include "engine/tween/offset_tween.h"

#include <algorithm>
#include <cmath>

namespace fl::tween {

using namespace detail;

float punchWave(float t, int vibrato, float elasticity) {
    t = clamp01(t);
    // A whole number of sine periods fits into 0..1, so the wave is zero at both ends. With
    // vibrato 1 and elasticity 0.5, t = 0.25 gives 0.75 and t = 0.75 gives -0.125.
    float swing = std::sin(2 * kPi * static_cast<float>(vibrato) * t);
    if (swing < 0) swing *= elasticity;
    return (1 - t) * swing;
}

namespace {

class Punch : public OffsetTween {
public:
    Punch(GameObject* obj, Property p, Vec3 punch, int vibrato, float elasticity)
        : OffsetTween(obj, p), m_punch(punch), m_vibrato(vibrato), m_elasticity(elasticity) {}

protected:
    Vec3 offset(float eased) const override { return m_punch * punchWave(eased, m_vibrato, m_elasticity); }

private:
    Vec3 m_punch;
    int m_vibrato;
    float m_elasticity;
};

Tween punch(const char* what, GameObject* obj, Property p, Vec3 amount, float duration, int vibrato,
            float elasticity) {
    duration = checkedDuration(duration, what);
    if (!checkTarget(obj, what)) return Tween{};
    if (vibrato < 1) {
        log::warn("tween: {} vibrato {} raised to 1", what, vibrato);
        vibrato = 1;
    }
    // Written as a negated range test so that NaN, which fails both comparisons, also lands here;
    // clamp would pass NaN through, so it becomes 1.
    if (!(elasticity >= 0 && elasticity <= 1)) {
        log::warn("tween: {} elasticity {} brought into 0..1", what, elasticity);
        elasticity = std::isnan(elasticity) ? 1 : std::clamp(elasticity, 0.0f, 1.0f);
    }
    return launch(std::make_unique<Punch>(obj, p, amount, vibrato, elasticity), duration, obj, channelOf(p));
}

}  // namespace

Tween punchPosition(GameObject* obj, Vec3 amount, float d, int vibrato, float elasticity) {
    return punch("punchPosition", obj, Property::LocalPosition, amount, d, vibrato, elasticity);
}
Tween punchRotation(GameObject* obj, Vec3 amount, float d, int vibrato, float elasticity) {
    return punch("punchRotation", obj, Property::LocalEuler, amount, d, vibrato, elasticity);
}
Tween punchScale(GameObject* obj, Vec3 amount, float d, int vibrato, float elasticity) {
    return punch("punchScale", obj, Property::LocalScale, amount, d, vibrato, elasticity);
}

}  // namespace fl::tween
