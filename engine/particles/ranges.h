#pragma once
// Start values of a particle: a constant, or a random pick between two ends.
#include "engine/core/math.h"
#include "engine/particles/random.h"

namespace fl {

struct FloatRange {
    float min = 0;
    float max = 0;
    constexpr FloatRange() = default;
    constexpr FloatRange(float constant) : min(constant), max(constant) {}
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
    float pick(particles::Random& rng) const { return rng.range(min, max); }
    constexpr bool isConstant() const { return min == max; }
};

// A random colour on the way from one colour to the other.
struct ColorRange {
    Color min;
    Color max;
    constexpr ColorRange() = default;
    constexpr ColorRange(Color constant) : min(constant), max(constant) {}
    constexpr ColorRange(Color a, Color b) : min(a), max(b) {}
    Color pick(particles::Random& rng) const { return Color::lerp(min, max, rng.value()); }
};

}  // namespace fl
