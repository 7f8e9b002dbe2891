#pragma once
// The base of everything a canvas draws: a colour (its alpha fades it) and
// whether touches can hit it. Graphics draw in tree order within their
// canvas, later siblings on top; a graphic that is not under a canvas is not
// drawn. A hit is a point inside the graphic's rectangle as drawn, with every
// rotation and scale above it.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/camera.h"
#include "engine/ui/draw_args.h"

namespace fl::ui {

class Canvas;

class Graphic : public Component {
    FL_COMPONENT(Graphic, Component)

    Color color = Color::white();
    bool raycastTarget = true;  // false: touches pass through to what is below

    // The nearest enabled canvas on this object or above it.
    Canvas* canvas() const;

    // Whether a screen point falls inside the rectangle as drawn.
    virtual bool containsScreenPoint(Vec2 screen, const View& view) const;

    // Adds the graphic to the frame's draw list (nothing when invisible).
    virtual void draw(const DrawArgs& args) = 0;

    // What the graphic would like for a layout (< 0: no wish).
    virtual float preferredWidth() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }

    void onEnable() override;
    void onDisable() override;
};

}  // namespace fl::ui
