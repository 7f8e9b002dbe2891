/*
 * Turns a touch into a map pixel and a brush radius into row widths, which area() adds up.
 */
#include "interaction/image/Brush.h"

#include <algorithm>
#include <cmath>

namespace fl::brush {

Point centre(Vec2 local, int width, int height) {
    return Point(local.x + static_cast<float>(width / 2), local.y + static_cast<float>(height / 2));
}

int rowHalf(int radius, int k) {
    if (radius <= 0 || k <= -radius || k >= radius) return -1;
    const long long left = static_cast<long long>(radius) * radius - static_cast<long long>(k) * k;
    // The root is corrected in whole numbers, then capped at radius - 1: radius 5 gives 4 on row
    // 3, and 4 on row 0 too.
    long long h = static_cast<long long>(std::sqrt(static_cast<double>(left)));
    while (h * h > left) --h;
    while ((h + 1) * (h + 1) <= left) ++h;
    return static_cast<int>(std::min<long long>(h, radius - 1));
}

int area(int radius) {
    int n = 0;
    for (int k = -radius + 1; k < radius; ++k) n += 2 * rowHalf(radius, k) + 1;
    return n;
}

}  // namespace fl::brush
