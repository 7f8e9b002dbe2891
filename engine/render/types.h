#pragma once
// Small value types shared by the drawing layer: 8-bit colours and rectangles
// in screen pixels (x to the right, y down). Points are the core's Vec2.
#include "engine/core/math.h"

#include <algorithm>
#include <cstdint>

namespace fl {

// A straight (not premultiplied) RGBA colour, 8 bits per channel.
struct Rgba8 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    friend bool operator==(const Rgba8&, const Rgba8&) = default;

    // The same colour with its alpha multiplied by `factor` (0..1).
    constexpr Rgba8 faded(float factor) const {
        float f = std::clamp(factor, 0.0f, 1.0f);
        return Rgba8{r, g, b, static_cast<std::uint8_t>(a * f + 0.5f)};
    }
    // Channel-wise product, as a tint modulates a picture.
    constexpr Rgba8 operator*(const Rgba8& o) const {
        auto mul = [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
        return Rgba8{mul(r, o.r), mul(g, o.g), mul(b, o.b), mul(a, o.a)};
    }

    static constexpr Rgba8 white() { return {255, 255, 255, 255}; }
    static constexpr Rgba8 black() { return {0, 0, 0, 255}; }
    static constexpr Rgba8 transparent() { return {0, 0, 0, 0}; }
};


constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Whole-pixel rectangle (pictures, clip rectangles).
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
    constexpr bool empty() const { return w <= 0 || h <= 0; }
    constexpr bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    constexpr int right() const { return x + w; }
    constexpr int bottom() const { return y + h; }
};

// The smallest rectangle holding both; an empty rectangle adds nothing.
constexpr PixelRect unite(const PixelRect& a, const PixelRect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.right(), b.right()), y1 = std::max(a.bottom(), b.bottom());
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

// The overlap of two rectangles (empty when they do not meet).
constexpr PixelRect intersect(const PixelRect& a, const PixelRect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.right(), b.right()), y1 = std::min(a.bottom(), b.bottom());
    if (x1 <= x0 || y1 <= y0) return PixelRect{};
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

// Fractional rectangle (texture coordinates, layout boxes).
struct RectF {
    float x = 0, y = 0, w = 0, h = 0;

    friend bool operator==(const RectF&, const RectF&) = default;
};

}  // namespace fl
