#pragma once
// A sprite: a rectangle of a shared picture, with a pivot and a pixel density.
// Many sprites may show parts of one picture; none of them copies it.
#include "engine/render/picture.h"
#include "engine/render/types.h"

#include <memory>

namespace fl {

struct Sprite {
    std::shared_ptr<const Picture> picture;
    PixelRect rect;                     // the part of the picture, in its pixels
    Vec2 pivot{0.5f, 0.5f};        // 0..1 of the rectangle, from its bottom-left corner (y up)
    float pixelsPerUnit = 100.0f;  // picture pixels per world unit

    // A sprite showing all of `picture`.
    static Sprite whole(std::shared_ptr<const Picture> picture, float pixelsPerUnit = 100.0f);

    // An empty sprite draws nothing.
    bool empty() const { return !picture || picture->empty() || rect.empty(); }
    // The rectangle in texture coordinates (0..1) of the picture.
    RectF uv() const;
    // The size drawn 1:1 on a canvas of 100 pixels per unit: the rectangle's
    // pixels for an ordinary sprite; the same for one rasterised at a larger
    // scale, whose pixelsPerUnit grew with it.
    Vec2 nativeSize() const;
    // The sprite's rectangle in its own pixels (x right, y down), placed so that
    // the pivot is at the origin; scaled from picture pixels to native size.
    RectF localRect() const;
};

}  // namespace fl
