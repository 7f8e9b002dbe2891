#pragma once
// A pixel of a picture the player works on: column x, row y (from the
// bottom-left corner).
#include <cstddef>
#include <cstdint>

namespace fl {

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;

    Point() = default;
    Point(std::int32_t px, std::int32_t py) : x(px), y(py) {}
    // Each coordinate rounded to the nearest integer (halves away from zero).
    Point(float px, float py);

    Point Copy() const { return *this; }
    static bool Equals(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; }
    bool operator==(const Point& o) const { return Equals(*this, o); }
    std::int64_t hash() const { return static_cast<std::int64_t>(y) + static_cast<std::int64_t>(x) * 10000; }
};

struct PointHash {
    std::size_t operator()(const Point& p) const { return static_cast<std::size_t>(p.hash()); }
};

}  // namespace fl
