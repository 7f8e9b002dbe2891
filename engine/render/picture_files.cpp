// PNG and SVG reading for pictures, through SDL_image (PNG writing: png_write.cpp).
#include "engine/core/log.h"
#include "engine/render/picture.h"
#include "engine/render/picture_size.h"
#include "engine/render/sdl_picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstring>
#include <fstream>

namespace fl {
namespace {

// An empty file gives an empty vector, not nullopt; it is left to the decoders to refuse it.
std::optional<std::vector<std::uint8_t>> readFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

// How the log names some bytes: by the file they come from, else by their size.
std::string describeBytes(const char* kind, std::size_t size, std::string_view source) {
    if (!source.empty()) return std::string(kind) + " \"" + std::string(source) + "\"";
    return std::string("a ") + kind + " of " + std::to_string(size) + " bytes";
}

// `what` names the bytes in the log: the file they come from, or their size.
std::optional<Picture> decodePngNamed(std::span<const std::uint8_t> bytes, const std::string& what) {
    // The declared size is checked before decoding, so an oversized picture is refused before its
    // pixels are allocated. Bytes with no readable size go on to the format check below.
    if (auto size = declaredPngSize(bytes); size && !pictureSizeAllowed(*size, what)) return std::nullopt;
    // The stream only views `bytes`, which must outlive it; every path below closes it before
    // returning.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // IMG_isPNG puts the stream back where it was, so loading starts from the first byte.
    if (!rw || !IMG_isPNG(rw)) {
        if (rw) SDL_RWclose(rw);
        log::error("PNG decode failed: the {} bytes are not a PNG", bytes.size());
        return std::nullopt;
    }
    SDL_Surface* surface = IMG_LoadPNG_RW(rw);
    // IMG_LoadPNG_RW leaves the stream open whether it succeeds or not, so one close here serves
    // both outcomes.
    SDL_RWclose(rw);
    if (!surface) {
        log::error("PNG decode failed: {}", IMG_GetError());
        return std::nullopt;
    }
    return pictureFromSurface(surface);
}

std::optional<Picture> rasteriseSvgNamed(std::span<const std::uint8_t> bytes, float scale, const std::string& what) {
    // Written as a negation so that NaN is refused too, since a comparison with NaN is false.
    // Infinity falls to the upper limit.
    if (!(scale > 0.0f) || scale > 64.0f) {
        log::error("SVG scale {} refused", scale);
        return std::nullopt;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw || !IMG_isSVG(rw)) {
        if (rw) SDL_RWclose(rw);
        log::error("SVG rasterise failed: the {} bytes are not an SVG", bytes.size());
        return std::nullopt;
    }
    // The size is read and checked first, and the drawing is rasterised at
    // exactly that size, so nothing larger is ever allocated.
    std::optional<PictureSize> size = declaredSvgSize(bytes);
    if (!size) {
        SDL_RWclose(rw);
        log::error("{} refused: it declares no size (width and height, or a viewBox)", what);
        return std::nullopt;
    }
    // Scaled before the check, so the limit applies to the pixels really made: 100x50 at scale 2.5
    // is checked as 250x125.
    size->width *= scale;
    size->height *= scale;
    if (!pictureSizeAllowed(*size, what)) {
        SDL_RWclose(rw);
        return std::nullopt;
    }
    // Rounded to the nearest pixel but never to nothing: 10x4 at scale 0.1 is 1 by 0.4, which
    // rounds to 1x0 and becomes 1x1.
    const int w = std::max(1, static_cast<int>(std::lround(size->width)));
    const int h = std::max(1, static_cast<int>(std::lround(size->height)));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!surface) {
        log::error("SVG rasterise failed: {}", IMG_GetError());
        return std::nullopt;
    }
    return pictureFromSurface(surface);
}

}  // namespace

// Without a source the log names the data by size, as in "a PNG of 512 bytes".
std::optional<Picture> decodePng(std::span<const std::uint8_t> bytes, std::string_view source) {
    return decodePngNamed(bytes, describeBytes("PNG", bytes.size(), source));
}

std::optional<Picture> loadPng(const std::string& file) {
    auto bytes = readFile(file);
    if (!bytes) {
        log::error("PNG \"{}\" cannot be read", file);
        return std::nullopt;
    }
    auto picture = decodePng(*bytes, file);
    // The decoder has already logged the reason; this line adds the file, which some of its
    // messages leave out.
    if (!picture) log::error("PNG \"{}\" is damaged", file);
    return picture;
}

std::optional<Picture> rasteriseSvg(std::span<const std::uint8_t> bytes, float scale, std::string_view source) {
    return rasteriseSvgNamed(bytes, scale, describeBytes("SVG", bytes.size(), source));
}

// Rasterises on every call; loadSvgCached() is the variant that looks on disk first. Both end in
// rasteriseSvg(), so the scale and size limits are the same.
std::optional<Picture> loadSvg(const std::string& file, float scale) {
    auto bytes = readFile(file);
    if (!bytes) {
        log::error("SVG \"{}\" cannot be read", file);
        return std::nullopt;
    }
    auto picture = rasteriseSvg(*bytes, scale, file);
    if (!picture) log::error("SVG \"{}\" is damaged", file);
    return picture;
}

}  // namespace fl
