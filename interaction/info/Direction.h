#pragma once
// A side of the screen (where a tool leaves to, which margin a panel keeps).
#include <cstdint>

namespace fl {

enum class Direction : std::int32_t {
    Left = 0,
    Right = 1,
    Up = 2,
    Down = 3,
    Null = 4,
};

}  // namespace fl
