#pragma once
// What the frame's drawing hands each thing it draws.
#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/ui/camera.h"

#include <optional>

namespace fl::ui {

struct DrawArgs {
    DrawList& list;
    const View& view;
    float alpha = 1.0f;              // the canvas groups above, multiplied
    std::optional<PixelRect> clip;   // the masks above, intersected
    float pixelScale = 1.0f;         // screen pixels per UI unit of the canvas (texts render at it)
};

// A float colour with its alpha multiplied by `alpha`, as 8-bit channels.
Rgba8 toRgba8(Color c, float alpha = 1.0f);

// Nothing to see: an alpha that rounds to zero.
inline bool invisible(float alpha) { return !(alpha >= 0.5f / 255.0f); }

}  // namespace fl::ui
