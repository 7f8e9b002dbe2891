#include "runtime/GameRandom.h"

#include <random>

namespace fl {

particles::Random& GameRandom::source() {
    // Different picks on every launch until someone seeds it.
    static particles::Random random{std::random_device{}()};
    return random;
}

void GameRandom::Seed(std::uint64_t seed) { source().reseed(seed); }

int GameRandom::Index(int count) {
    if (count < 1) return 0;
    const auto bound = static_cast<std::uint32_t>(count);
    // Numbers below the threshold would make the low indices a little more likely.
    const std::uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        const std::uint32_t r = source().next();
        if (r >= threshold) return static_cast<int>(r % bound);
    }
}

float GameRandom::Value() { return source().value(); }

}  // namespace fl
