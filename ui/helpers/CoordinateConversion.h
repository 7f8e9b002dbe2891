#pragma once
// Screen pixels, UI units and the world. One UI unit is 0.01 world unit.
//
// Screen points are in the engine's pixels: origin at the top-left corner,
// y down. So the screen's lower-left corner is (0, screen height) and its
// upper-right corner (screen width, 0).
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/ui/camera.h"

namespace fl::ui {
class Canvas;
}

namespace fl {

class CoordinateConversion {
public:
    CoordinateConversion() = delete;

    // World units per UI unit.
    static constexpr float UIDistance2World = ui::kWorldPerUiUnit;

    // The screen point as a point of the canvas's rectangle, in its local UI
    // units (the main camera looks at every canvas). (0, 0) for a missing
    // canvas or one seen edge-on.
    static Vec2 Screen2UI(Vec2 screenPos, ui::Canvas* canvas);
    // The screen point on the world plane (depth 0), through the main camera.
    static Vec2 Screen2World(Vec2 screenPos);

    // Where the screen's lower-left and upper-right corners are in the world,
    // on the plane of the canvas (for a rectangle: of the nearest canvas that
    // holds it, else its own). (0, 0, 0) for a missing one.
    static Vec3 GetLeftBottom(ui::Canvas* canvas);
    static Vec3 GetLeftBottom(Transform* rect);
    static Vec3 GetRightTop(ui::Canvas* canvas);
    static Vec3 GetRightTop(Transform* rect);
};

}  // namespace fl
