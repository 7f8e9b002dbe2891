/*
 * Converts screen points into canvas or world coordinates through the main view, and finds where
 * the screen's corners lie in the world. The corner functions first choose a plane, then ask the
 * view for the corners at that plane's depth.
 */
#include "ui/helpers/CoordinateConversion.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"

namespace fl {

namespace {

// The depth of the plane a rectangle is drawn on: that of its canvas.
const Transform* planeOf(Transform* rect) {
    if (!rect) return nullptr;
    // The search includes inactive objects, so a hidden panel still resolves to its canvas.
    if (ui::Canvas* c = rect->gameObject().getComponentInParent<ui::Canvas>(true)) return &c->transform();
    return rect;
}

const Transform* planeOf(ui::Canvas* canvas) { return canvas ? &canvas->transform() : nullptr; }

// Corner 0 is the lower-left, 2 the upper-right.
Vec3 screenCorner(const Transform* plane, std::size_t corner) {
    if (!plane) return {};
    // Only the plane's world z matters; its x, y and rotation play no part in the result.
    return ui::mainView().screenCornersInWorld(plane->position().z)[corner];
}

}  // namespace

Vec2 CoordinateConversion::Screen2UI(Vec2 screenPos, ui::Canvas* canvas) {
    if (!canvas) return {};
    Vec2 local;
    // Fails when the view ray gives no usable point on the canvas plane; `local` is then not used.
    if (!ui::screenToLocalPointInRectangle(canvas->transform(), screenPos, local)) {
        log::warn("Screen2UI: canvas \"{}\" is seen edge-on", canvas->name());
        return {};
    }
    return local;
}

Vec2 CoordinateConversion::Screen2World(Vec2 screenPos) { return ui::mainView().screenToWorld(screenPos).xy(); }

Vec3 CoordinateConversion::GetLeftBottom(ui::Canvas* canvas) { return screenCorner(planeOf(canvas), 0); }
Vec3 CoordinateConversion::GetLeftBottom(Transform* rect) { return screenCorner(planeOf(rect), 0); }
Vec3 CoordinateConversion::GetRightTop(ui::Canvas* canvas) { return screenCorner(planeOf(canvas), 2); }
Vec3 CoordinateConversion::GetRightTop(Transform* rect) { return screenCorner(planeOf(rect), 2); }

}  // namespace fl
