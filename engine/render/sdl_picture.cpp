/*
 * Converts a surface to RGBA, then copies it row by row into a new picture, giving nothing when
 * SDL fails or the image has no pixels.
 */
#include "engine/render/sdl_picture.h"

#include "engine/core/log.h"

#include <SDL.h>

#include <cstring>

namespace fl {

std::optional<Picture> pictureFromSurface(SDL_Surface* surface) {
    if (!surface) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) {
        log::error("picture conversion failed: {}", SDL_GetError());
        return std::nullopt;
    }
    Picture picture(rgba->w, rgba->h);
    if (picture.empty()) {
        SDL_FreeSurface(rgba);
        return std::nullopt;
    }
    auto out = picture.mutableBytes();
    const auto* in = static_cast<const std::uint8_t*>(rgba->pixels);
    std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    // Surface rows may be padded, so the source advances by pitch and the tightly packed picture
    // by rowBytes (12 for a width of 3).
    for (int y = 0; y < rgba->h; ++y) std::memcpy(out.data() + y * rowBytes, in + y * rgba->pitch, rowBytes);
    SDL_FreeSurface(rgba);
    picture.markDirty(picture.bounds());
    return picture;
}

}  // namespace fl
