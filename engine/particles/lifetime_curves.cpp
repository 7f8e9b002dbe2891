/*
 * Evaluates colour and number tracks by finding the keys around t and blending linearly between
 * them. Each evaluate answers an empty list first, because bracket would leave both pointers null.
 */
#include "engine/particles/lifetime_curves.h"

namespace fl {

namespace {

// The keys on either side of t (the same key twice at or beyond an end).
template <typename Key>
void bracket(const std::vector<Key>& keys, float t, const Key*& below, const Key*& above) {
    below = above = nullptr;
    for (const Key& k : keys) {
        // The strict comparison on key times keeps the first listed of several keys at the same
        // time.
        if (k.time <= t && (!below || k.time > below->time)) below = &k;
        if (k.time >= t && (!above || k.time < above->time)) above = &k;
    }
    if (!below) below = above;
    if (!above) above = below;
}

template <typename Key>
float fraction(const Key& below, const Key& above, float t) {
    float span = above.time - below.time;
    // Keys at 0.2 and 0.6 with t at 0.3 give 0.25; a zero span avoids dividing by zero.
    return span > 0 ? (t - below.time) / span : 0.0f;
}

}  // namespace

Color ColorGradient::evaluate(float t) const {
    if (keys.empty()) return Color::white();
    const GradientKey *lo, *hi;
    bracket(keys, t, lo, hi);
    return Color::lerp(lo->color, hi->color, fraction(*lo, *hi, t));
}

float FloatCurve::evaluate(float t) const {
    if (keys.empty()) return 1.0f;
    const CurveKey *lo, *hi;
    bracket(keys, t, lo, hi);
    return lerpf(lo->value, hi->value, fraction(*lo, *hi, t));
}

}  // namespace fl
