/*
 * Turns linear progress into curved progress with closed formulas, one per enumerator. evaluate()
 * settles both ends first, then picks a formula that relies on t lying strictly between 0 and 1.
 * Out curves are In curves turned half round, and InOut curves join two half-size pieces at 0.5.
 * The only state is the default ease, a plain variable shared by the whole process.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

#include <cmath>

namespace fl::tween {
namespace {

Ease g_defaultEase = Ease::OutQuad;

// Four arcs of one parabola, each shifted to its own low point. As n equals d * d, the first arc
// reaches 1 at t = 1/d; the later ones dip to 0.75, 0.9375 and 0.984375 and return to 1, so the
// pieces meet without a gap. Changing one constant alone breaks the joins.
float outBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

// The polynomial families differ only in their power.
float inPow(float t, int n) { return power(t, n); }
// The In curve turned half round: outPow(0.25, 2) is 1 - 0.75 * 0.75 = 0.4375.
float outPow(float t, int n) { return 1 - power(1 - t, n); }
float inOutPow(float t, int n) {
    // The factor 2^(n-1) makes this half end at 0.5, where the other begins. For n = 2, t = 0.25
    // gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
    if (t < 0.5f) return power(2, n - 1) * power(t, n);
    return 1 - power(-2 * t + 2, n) / 2;
}

}  // namespace

float evaluate(Ease ease, float t) {
    if (!(t > 0)) return 0;  // also catches NaN
    // The early returns make the ends exact: the InExpo formula alone would give 2^-10, not 0, at
    // the start. Between the ends, Back and Elastic leave the range 0..1.
    if (t >= 1) return 1;
    constexpr float c1 = kBackOvershoot;
    constexpr float c2 = c1 * 1.525f;
    // One more than c1, so that InBack ends at c3 - c1 = 1.
    constexpr float c3 = c1 + 1;
    constexpr float c4 = 2 * kPi / 3;
    constexpr float c5 = 2 * kPi / 4.5f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return inPow(t, 2);
        case Ease::OutQuad: return outPow(t, 2);
        case Ease::InOutQuad: return inOutPow(t, 2);
        case Ease::InCubic: return inPow(t, 3);
        case Ease::OutCubic: return outPow(t, 3);
        case Ease::InOutCubic: return inOutPow(t, 3);
        case Ease::InQuart: return inPow(t, 4);
        case Ease::OutQuart: return outPow(t, 4);
        case Ease::InOutQuart: return inOutPow(t, 4);
        case Ease::InQuint: return inPow(t, 5);
        case Ease::OutQuint: return outPow(t, 5);
        case Ease::InOutQuint: return inOutPow(t, 5);
        case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InBack: return c3 * t * t * t - c1 * t * t;
        case Ease::OutBack: return 1 + c3 * power(t - 1, 3) + c1 * power(t - 1, 2);
        case Ease::InOutBack:
            return t < 0.5f ? (4 * t * t * ((c2 + 1) * 2 * t - c2)) / 2
                            : (power(2 * t - 2, 2) * ((c2 + 1) * (2 * t - 2) + c2) + 2) / 2;
        case Ease::InElastic: return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * c4);
        case Ease::OutElastic: return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * c4) + 1;
        case Ease::InOutElastic:
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c5)) / 2
                            : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c5)) / 2 + 1;
        case Ease::InBounce: return 1 - outBounce(1 - t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that is no enumerator, which then behaves as Linear.
    return t;
}

std::string_view name(Ease ease) {
    // Indexed by the enum's value, so the order must match the declaration of Ease exactly.
    static constexpr std::string_view names[] = {
        "Linear",
        "InSine", "OutSine", "InOutSine",
        "InQuad", "OutQuad", "InOutQuad",
        "InCubic", "OutCubic", "InOutCubic",
        "InQuart", "OutQuart", "InOutQuart",
        "InQuint", "OutQuint", "InOutQuint",
        "InExpo", "OutExpo", "InOutExpo",
        "InCirc", "OutCirc", "InOutCirc",
        "InBack", "OutBack", "InOutBack",
        "InElastic", "OutElastic", "InOutElastic",
        "InBounce", "OutBounce", "InOutBounce",
    };
    auto i = static_cast<std::size_t>(ease);
    return i < std::size(names) ? names[i] : std::string_view("?");
}

Ease defaultEase() { return g_defaultEase; }
void setDefaultEase(Ease ease) { g_defaultEase = ease; }

}  // namespace fl::tween
