#include "engine/particles/random.h"

namespace fl::particles {

namespace {

// Spreads a seed's bits so that nearby seeds start far apart.
std::uint64_t mix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void Random::reseed(std::uint64_t seed) {
    m_state = mix(seed);
    m_step = mix(seed) | 1u;  // the increment must be odd
}

std::uint32_t Random::next() {
    // A permuted linear congruential step: 64 bits of state, 32 bits out.
    std::uint64_t old = m_state;
    m_state = old * 6364136223846793005ull + m_step;
    auto shifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (shifted >> rot) | (shifted << ((32u - rot) & 31u));
}

float Random::value() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }

}  // namespace fl::particles
