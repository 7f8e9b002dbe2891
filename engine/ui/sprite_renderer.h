#pragma once
// A sprite in the world (not on a canvas): drawn at its transform at the
// sprite's pixels per unit, tinted by its colour, mirrored about its pivot by
// flipX / flipY. It sorts in the same order space as canvases: a renderer at
// sortingOrder 5 draws above a canvas at 4 and below one at 6; at equal order,
// tree order decides (later on top).
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/draw_args.h"

namespace fl::ui {

class SpriteRenderer : public Component {
    FL_COMPONENT(SpriteRenderer, Component)

    Sprite sprite;
    Color color = Color::white();
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;

    // The sprite's rectangle in local world units (y up), pivot at the origin;
    // empty for an empty sprite.
    Rect localBounds() const;

    void draw(const DrawArgs& args) const;
};

}  // namespace fl::ui
