#pragma once
// A small, seedable random source for particle systems, so that the same
// seed gives the same effect on every run and every machine.
#include <cstdint>

namespace fl::particles {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);
    std::uint32_t next();
    // Uniform in [0, 1).
    float value();
    // Uniform between a and b (either order).
    float range(float a, float b) { return a + (b - a) * value(); }

private:
    std::uint64_t m_state = 0;
    std::uint64_t m_step = 0;
};

}  // namespace fl::particles
