#pragma once
// Turning what SDL makes (decoded images, rendered text) into pictures.
#include "engine/render/picture.h"

#include <optional>

struct SDL_Surface;

namespace fl {

// A copy of any SDL surface as an RGBA picture; the surface is freed.
// Nothing for a null surface.
std::optional<Picture> pictureFromSurface(SDL_Surface* surface);

}  // namespace fl
