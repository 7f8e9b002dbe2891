#pragma once
// Stretching elements with the screen's shape, once, at start.
//
// UIScaleWithScreen widens (scaleWidth) or heightens (scaleHeight) an
// element on a screen wider or taller than its canvas's reference
// resolution rx x ry: the x scale becomes W/H - rx/ry + 1, the y scale
// H/W - ry/rx + 1 (W x H the screen in pixels). A 1920 x 1080 reference on a
// 2400 x 1080 screen gives an x scale of about 1.44.
//
// UIScaleWithScreen2 sizes the element's image, keeping its sprite's shape,
// so that it covers the canvas: to the canvas's width when the screen is
// wider than the element (width / height), else to its height.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace fl {

namespace ui {
class Canvas;
}

class UIScaleWithScreen : public Component {
    FL_COMPONENT(UIScaleWithScreen, Component)

    bool scaleWidth = true;
    bool scaleHeight = false;
    float width = -1;   // -1: the element's own width at start
    float height = -1;  // -1: the element's own height at start
    Handle<ui::Canvas> canvas;  // empty: the canvas the element is on

    void Resize();
    void start() override;
    void remapAfterClone(const CloneMap& map) override;
};

class UIScaleWithScreen2 : public Component {
    FL_COMPONENT(UIScaleWithScreen2, Component)

    bool scaleWidth = true;   // kept for the scenes that set it; covering reads neither
    bool scaleHeight = true;
    float width = -1;   // -1: the element's own width at start
    float height = -1;  // -1: the element's own height at start

    void Resize();
    void start() override;
};

}  // namespace fl
