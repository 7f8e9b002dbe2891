/*
 * Builds shake tweens that run along a chain of random points starting and ending at zero offset.
 * The public calls choose the property; the shared helper checks the target, corrects the settings
 * and launches a Shake. Its prepare step fills the points, and offset then blends between
 * neighbours for each eased progress. All shakes draw from one generator, so the order in which
 * they start affects their jolts.
 */
#include "engine/tween/shake.h"

#include "engine/core/log.h"
#include "engine/tween/factory.h"
#include "engine/tween/offset_tween.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace fl::tween {

using namespace detail;

namespace {

// One generator for every shake, with a fixed seed: a headless run shakes the
// same way every time.
std::minstd_rand& generator() {
    static std::minstd_rand g(20240611u);
    return g;
}

float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(generator()); }

class Shake : public OffsetTween {
public:
    Shake(GameObject* obj, Property p, Vec3 strength, int vibrato, float randomness, bool fadeOut)
        : OffsetTween(obj, p), m_strength(strength), m_vibrato(vibrato), m_randomness(randomness), m_fadeOut(fadeOut) {}

protected:
    // The jolts are chosen when the shake starts: the first and last points
    // are the start itself, the ones between are the jolts.
    void prepare() override {
        m_points.assign(static_cast<std::size_t>(m_vibrato) + 2, Vec3{});
        float angle = uniform(0, 360);
        float depth = uniform(0, 1) < 0.5f ? -1.0f : 1.0f;
        for (int i = 1; i <= m_vibrato; ++i) {
            if (i > 1) {
                // Each jolt heads back across the start: after 30° with randomness 0 the next is
                // at 210°, and with randomness 90 it lies anywhere from 120° to 300°.
                angle += 180 + uniform(-m_randomness, m_randomness);
                depth = -depth;
            }
            // Sizes fall in even steps: with 4 jolts they are 1, 0.75, 0.5 and 0.25.
            float size = m_fadeOut ? static_cast<float>(m_vibrato - i + 1) / static_cast<float>(m_vibrato) : 1.0f;
            // x and y lie on a unit circle and z stays within 1 either way, so no component
            // exceeds the strength on its axis.
            Vec3 dir{std::cos(angle * kDeg2Rad), std::sin(angle * kDeg2Rad), depth * uniform(0.5f, 1)};
            m_points[static_cast<std::size_t>(i)] = dir * m_strength * size;
        }
    }

    Vec3 offset(float eased) const override {
        // Before prepare has run there are no points, and size() - 2 would wrap round to a huge
        // index.
        if (m_points.size() < 2) return {};
        float along = clamp01(eased) * static_cast<float>(m_points.size() - 1);
        // Ten jolts make 12 points and 11 stretches, so eased 0.5 falls at 5.5, halfway between
        // points 5 and 6. At eased 1 the cap keeps i + 1 in range and the blend reaches the last
        // point fully.
        std::size_t i = std::min(static_cast<std::size_t>(along), m_points.size() - 2);
        return Vec3::lerp(m_points[i], m_points[i + 1], along - static_cast<float>(i));
    }

private:
    Vec3 m_strength;
    int m_vibrato;
    float m_randomness;
    bool m_fadeOut;
    std::vector<Vec3> m_points;
};

Tween shake(const char* what, GameObject* obj, Property p, float duration, Vec3 strength, int vibrato,
            float randomness, bool fadeOut) {
    duration = checkedDuration(duration, what);
    if (!checkTarget(obj, what)) return Tween{};
    if (vibrato < 1) {
        log::warn("tween: {} vibrato {} raised to 1", what, vibrato);
        vibrato = 1;
    }
    // NaN fails both comparisons and so enters here too; it becomes 90, as clamp would not remove
    // it.
    if (!(randomness >= 0 && randomness <= 180)) {
        log::warn("tween: {} randomness {} brought into 0..180", what, randomness);
        randomness = std::isnan(randomness) ? 90 : std::clamp(randomness, 0.0f, 180.0f);
    }
    return launch(std::make_unique<Shake>(obj, p, strength, vibrato, randomness, fadeOut), duration, obj,
                  channelOf(p));
}

}  // namespace

Tween shakePosition(GameObject* obj, float d, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return shake("shakePosition", obj, Property::LocalPosition, d, strength, vibrato, randomness, fadeOut);
}
Tween shakeRotation(GameObject* obj, float d, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return shake("shakeRotation", obj, Property::LocalEuler, d, strength, vibrato, randomness, fadeOut);
}

}  // namespace fl::tween
