/*
 * Lets colour checks allow a small difference per channel and report both colours as readable
 * numbers when they fail.
 */
#pragma once
// Helpers shared by the drawing tests.
#include "engine/render/types.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

namespace fl {

// The casts matter because a byte-sized channel would otherwise be streamed as a character.
inline std::ostream& operator<<(std::ostream& os, const Rgba8& c) {
    return os << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}

// Colours equal within `tolerance` levels per channel.
inline ::testing::AssertionResult near(const Rgba8& actual, const Rgba8& expected, int tolerance = 3) {
    // The limit is inclusive: at tolerance 3, 200 against 203 passes and 204 fails.
    auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a))
        return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
    return ::testing::AssertionSuccess();
}

}  // namespace fl
