/*
 * Turns float colours into clamped, rounded 8-bit channels.
 */
#include "engine/ui/draw_args.h"

#include <cmath>
#include <cstdint>

namespace fl::ui {
namespace {

std::uint8_t channel(float v) {
    // Written as a negation so that NaN also gives 0.
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    return static_cast<std::uint8_t>(std::lround(v * 255.0f));
}

}  // namespace

Rgba8 toRgba8(Color c, float alpha) { return Rgba8{channel(c.r), channel(c.g), channel(c.b), channel(c.a * alpha)}; }

}  // namespace fl::ui
