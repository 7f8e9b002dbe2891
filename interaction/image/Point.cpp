/*
 * Rounds float coordinates to a pixel: 2.5 becomes 3, -2.5 becomes -3.
 */
#include "interaction/image/Point.h"

#include <cmath>

namespace fl {

Point::Point(float px, float py) : x(static_cast<std::int32_t>(std::lround(px))), y(static_cast<std::int32_t>(std::lround(py))) {}

}  // namespace fl
