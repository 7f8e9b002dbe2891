#pragma once
// Every random pick of the game draws from GameRandom: one source, different
// on every launch, that a test (or a repeatable run: headless runs seed it)
// seeds with GameRandom::Seed to make the same picks every time.
#include "engine/particles/random.h"

#include <cstdint>

namespace fl {

class GameRandom {
public:
    GameRandom() = delete;

    // Starts the sequence of picks afresh: the same seed, the same picks.
    static void Seed(std::uint64_t seed);
    // A whole number from 0 to count - 1, each equally likely; 0 when count < 1.
    static int Index(int count);
    // From 0 (included) to 1 (excluded).
    static float Value();
    // Between a and b.
    static float Range(float a, float b) { return a + (b - a) * Value(); }

private:
    static particles::Random& source();
};

}  // namespace fl
