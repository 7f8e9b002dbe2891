/*
 * Finds out how large a PNG or SVG claims to be by looking only at its raw bytes. The PNG side
 * reads fixed offsets, while the SVG side narrows the text from the root tag to one attribute to a
 * number with a unit, and turns to the viewBox for a side it cannot express in pixels. A read that
 * fails ends in an empty optional without a log line; a refusal is logged only by
 * pictureSizeAllowed(), which callers apply to the size as a separate step.
 */
#include "engine/render/picture_size.h"

#include "engine/core/log.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace fl {
namespace {

// PNG stores its numbers high byte first: 00 00 01 00 gives 256. Each byte is widened before the
// shift, since a plain uint8_t would become a signed int and a top byte of 0x80 or more would
// reach the sign bit.
std::uint32_t bigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The root <svg ...> tag, up to and without its closing '>'.
std::string_view rootTag(std::string_view text) {
    for (std::size_t at = text.find("<svg"); at != std::string_view::npos; at = text.find("<svg", at + 1)) {
        const std::size_t after = at + 4;
        // The name must end here, so a longer one such as "<svgfoo" is passed over and the search
        // goes on.
        if (after < text.size() && (isSpace(text[after]) || text[after] == '>' || text[after] == '/')) {
            // Without a '>' the rest of the text counts as the tag, so attributes can still be
            // found when the text stops early.
            const std::size_t end = text.find('>', after);
            return text.substr(after, end == std::string_view::npos ? std::string_view::npos : end - after);
        }
    }
    return {};
}

// The value of attribute `name` in a tag, quotes removed.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        if (at == 0 || !isSpace(tag[at - 1])) continue;  // "stroke-width" is not "width"
        std::size_t i = at + name.size();
        while (i < tag.size() && isSpace(tag[i])) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && isSpace(tag[i])) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        const char quote = tag[i];
        const std::size_t end = tag.find(quote, i + 1);
        // A value whose closing quote is missing may be cut short, so it is not used.
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(i + 1, end - i - 1);
    }
    return std::nullopt;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// A length in pixels at 96 per inch; nothing for units relative to something else.
std::optional<double> length(std::string_view s) {
    // from_chars does not skip leading blanks, so they have to go first.
    s = trim(s);
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars also accepts "inf" and "nan", which are no use as a length.
    if (ec != std::errc() || !std::isfinite(v)) return std::nullopt;
    const std::string_view unit = trim(std::string_view(end, static_cast<std::size_t>(s.data() + s.size() - end)));
    struct Unit {
        std::string_view name;
        double pixels;
    };
    // A bare number counts as pixels. "72pt" gives 72 * 96 / 72 = 96, the same as "1in"; "50%" and
    // "2em" match no entry and give nothing.
    static constexpr Unit kUnits[] = {{"", 1},        {"px", 1},          {"pt", 96.0 / 72}, {"pc", 16},
                                      {"mm", 96 / 25.4}, {"cm", 96 / 2.54}, {"in", 96}};
    for (const Unit& u : kUnits)
        if (unit == u.name) return v * u.pixels;
    return std::nullopt;
}

// The width and height of a viewBox "min-x min-y width height".
std::optional<PictureSize> viewBoxSize(std::string_view s) {
    double v[4];
    const char* p = s.data();
    const char* end = s.data() + s.size();
    // All four numbers must parse, though only the last two are used: "0 0 24 12" and "0,0,24,12"
    // both give 24 x 12.
    for (double& x : v) {
        while (p < end && (isSpace(*p) || *p == ',')) ++p;
        auto r = std::from_chars(p, end, x);
        if (r.ec != std::errc() || !std::isfinite(x)) return std::nullopt;
        p = r.ptr;
    }
    return PictureSize{v[2], v[3]};
}

}  // namespace

std::optional<PictureSize> declaredPngSize(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Signature, then the IHDR chunk: length, type, width, height.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0 ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    return PictureSize{static_cast<double>(bigEndian32(bytes.data() + 16)),
                       static_cast<double>(bigEndian32(bytes.data() + 20))};
}

std::optional<PictureSize> declaredSvgSize(std::span<const std::uint8_t> bytes) {
    const std::string_view tag = rootTag(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (tag.empty()) return std::nullopt;
    std::optional<double> w, h;
    if (auto a = attribute(tag, "width")) w = length(*a);
    if (auto a = attribute(tag, "height")) h = length(*a);
    // Each side falls back by itself: width="100%" height="50" with viewBox "0 0 200 100" gives
    // 200 x 50.
    if (!w || !h) {
        std::optional<PictureSize> box;
        if (auto a = attribute(tag, "viewBox")) box = viewBoxSize(*a);
        if (!box) return std::nullopt;
        if (!w) w = box->width;
        if (!h) h = box->height;
    }
    // Written as "not greater than zero" so that a NaN would be refused along with zero and
    // negative sides.
    if (!(*w > 0) || !(*h > 0)) return std::nullopt;
    return PictureSize{*w, *h};
}

bool pictureSizeAllowed(const PictureSize& size, std::string_view what) {
    // Fractions round up to whole pixels before the test: 0.4 passes as 1, and 16384.2 fails as
    // 16385. Both limits count: 16384 x 4096 is exactly the permitted total, while 16384 x 16384
    // is refused.
    const double w = std::ceil(size.width), h = std::ceil(size.height);
    if (w >= 1 && h >= 1 && w <= kMaxPictureSide && h <= kMaxPictureSide && w * h <= double(kMaxPicturePixels))
        return true;
    log::error("{} refused: it declares {}x{} pixels; pictures are limited to {} a side and {} pixels in all", what,
               size.width, size.height, kMaxPictureSide, kMaxPicturePixels);
    return false;
}

}  // namespace fl
