/*
 * Decides whether a press takes hold of a handle and measures, along one axis, where on the handle
 * it landed.
 */
#include "engine/ui/handle_drag.h"

#include "engine/core/game_object.h"
#include "engine/ui/camera.h"

namespace fl::ui {

bool grabHandle(const Transform& area, const GameObject& handle, Vec2 screen, int axis, float& offset) {
    if (!rectangleContainsScreenPoint(handle.transform(), screen)) return false;
    Vec2 local;
    if (screenToLocalPointInRectangle(area, screen, local)) {
        const Rect hr = handle.transform().rect();
        // The centre goes through world space into the area's space, so both points are in the
        // same units before they are subtracted.
        Vec2 centre = area.inverseTransformPoint(handle.transform().transformPoint(Vec3(hr.center(), 0))).xy();
        offset = alongAxis(local, axis) - alongAxis(centre, axis);
    }
    return true;
}

}  // namespace fl::ui
