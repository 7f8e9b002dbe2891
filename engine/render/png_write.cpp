// PNG writing for pictures, through libpng at a fast setting: zlib level 1
// and no row filters. Shots of whole frames are written several times a
// second in play-throughs, where the default setting spent most of the time
// squeezing the last few percent out of the file. The files are ordinary PNG.
// A picture that is opaque everywhere is written without its alpha channel.
#include "engine/core/log.h"
#include "engine/render/picture.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace fl {
namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

void flushNothing(png_structp) {}

void reportError(png_structp png, png_const_charp message) {
    log::error("PNG encode failed: {}", message);
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

bool opaque(const Picture& picture) {
    auto bytes = picture.bytes();
    for (std::size_t i = 3; i < bytes.size(); i += 4)
        if (bytes[i] != 255) return false;
    return true;
}

// Everything libpng touches after a long jump lives outside this function's
// frame, so nothing here is left half-made when it jumps.
bool encodeInto(const Picture& picture, std::vector<std::uint8_t>& out, std::vector<png_bytep>& rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, reportError, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        log::error("PNG encode failed: out of memory");
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    const bool noAlpha = opaque(picture);
    png_set_write_fn(png, &out, appendBytes, flushNothing);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width()), static_cast<png_uint_32>(picture.height()), 8,
                 noAlpha ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    // The rows stay RGBA; for an opaque picture libpng drops the fourth byte.
    if (noAlpha) png_set_filler(png, 0, PNG_FILLER_AFTER);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::vector<std::uint8_t> encodePng(const Picture& picture) {
    std::vector<std::uint8_t> bytes;
    if (picture.empty()) {
        log::error("PNG encode refused: the picture is empty");
        return bytes;
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(picture.height()));
    // libpng only reads through these pointers while writing.
    auto* pixels = const_cast<std::uint8_t*>(picture.bytes().data());
    const std::size_t stride = static_cast<std::size_t>(picture.width()) * 4;
    for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = pixels + y * stride;
    bytes.reserve(stride * rows.size() / 4);
    if (!encodeInto(picture, bytes, rows)) bytes.clear();
    return bytes;
}

bool savePng(const Picture& picture, const std::string& file) {
    std::vector<std::uint8_t> bytes = encodePng(picture);
    if (bytes.empty()) return false;
    std::FILE* f = std::fopen(file.c_str(), "wb");
    bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (f && std::fclose(f) != 0) ok = false;
    if (!ok) log::error("PNG \"{}\" cannot be written", file);
    return ok;
}

}  // namespace fl
