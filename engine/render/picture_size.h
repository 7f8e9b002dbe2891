#pragma once
// The size a PNG or an SVG says it has, read from its first bytes without
// decoding anything, and the limit every picture the game makes must keep.
// Pictures are checked against the limit before a single pixel is allocated,
// so a file that claims to be enormous costs nothing but a log line.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace fl {

// At most this many pixels a side, and this many pixels in all (256 MB of RGBA).
constexpr int kMaxPictureSide = 16384;
constexpr std::int64_t kMaxPicturePixels = std::int64_t{8192} * 8192;

struct PictureSize {
    double width = 0;
    double height = 0;
};

// The width and height in a PNG's header; nothing when the bytes do not start like a PNG.
std::optional<PictureSize> declaredPngSize(std::span<const std::uint8_t> bytes);

// The size of an SVG in pixels at 96 per inch, from the root element's width
// and height (px, pt, pc, mm, cm, in; a side in other units, or missing, is
// taken from the viewBox); nothing when neither gives a positive size.
std::optional<PictureSize> declaredSvgSize(std::span<const std::uint8_t> bytes);

// True when a picture of `size` may be made. Otherwise logs an error naming
// `what` (a file name, or a description of the bytes) and the size.
bool pictureSizeAllowed(const PictureSize& size, std::string_view what);

}  // namespace fl
