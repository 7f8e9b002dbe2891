/*
 * Describes every move as one call to property(), which checks the arguments and launches a
 * PropertyTween. The public functions differ only in the property they drive, the axes they touch
 * and whether the vector is a destination or a change. To add a variant, pick those three and pass
 * the function's own name for the log lines.
 */
#include "engine/tween/move.h"

#include "engine/tween/factory.h"
#include "engine/tween/transform_property.h"

namespace fl::tween {

using namespace detail;

namespace {

// `what` appears only in warnings, and `axes` selects the components of `v` that count. A bad
// duration is replaced and the tween still made, whereas a missing or destroyed object gives an
// empty handle.
Tween property(const char* what, GameObject* obj, Property p, std::uint8_t axes, Vec3 v, bool relative,
               float duration) {
    duration = checkedDuration(duration, what);
    if (!checkTarget(obj, what)) return Tween{};
    return launch(std::make_unique<PropertyTween>(obj, p, axes, v, relative), duration, obj, channelOf(p));
}

}  // namespace

Tween moveTo(GameObject* obj, Vec3 to, float d) {
    return property("moveTo", obj, Property::Position, AllAxes, to, false, d);
}
Tween moveBy(GameObject* obj, Vec3 by, float d) {
    return property("moveBy", obj, Property::Position, AllAxes, by, true, d);
}
Tween moveXTo(GameObject* obj, float x, float d) {
    return property("moveXTo", obj, Property::Position, AxisX, {x, 0, 0}, false, d);
}
// The zeros only fill the vector, as the mask names X alone. From x = 2, a dx of 5 ends at x = 7,
// with y and z left to other tweens.
Tween moveXBy(GameObject* obj, float dx, float d) {
    return property("moveXBy", obj, Property::Position, AxisX, {dx, 0, 0}, true, d);
}
Tween moveYTo(GameObject* obj, float y, float d) {
    return property("moveYTo", obj, Property::Position, AxisY, {0, y, 0}, false, d);
}
Tween moveYBy(GameObject* obj, float dy, float d) {
    return property("moveYBy", obj, Property::Position, AxisY, {0, dy, 0}, true, d);
}

// These drive LocalPosition, a channel of its own: killing an object's tweens on Position leaves
// them running.
Tween localMoveTo(GameObject* obj, Vec3 to, float d) {
    return property("localMoveTo", obj, Property::LocalPosition, AllAxes, to, false, d);
}
Tween localMoveBy(GameObject* obj, Vec3 by, float d) {
    return property("localMoveBy", obj, Property::LocalPosition, AllAxes, by, true, d);
}
Tween localMoveXTo(GameObject* obj, float x, float d) {
    return property("localMoveXTo", obj, Property::LocalPosition, AxisX, {x, 0, 0}, false, d);
}
Tween localMoveXBy(GameObject* obj, float dx, float d) {
    return property("localMoveXBy", obj, Property::LocalPosition, AxisX, {dx, 0, 0}, true, d);
}
Tween localMoveYTo(GameObject* obj, float y, float d) {
    return property("localMoveYTo", obj, Property::LocalPosition, AxisY, {0, y, 0}, false, d);
}
Tween localMoveYBy(GameObject* obj, float dy, float d) {
    return property("localMoveYBy", obj, Property::LocalPosition, AxisY, {0, dy, 0}, true, d);
}

// The zero z only widens the Vec2 to the Vec3 that property() takes; use the 3D variants to give a
// z.
Tween anchorMoveTo(GameObject* obj, Vec2 to, float d) {
    return property("anchorMoveTo", obj, Property::AnchoredPosition, AllAxes, Vec3(to, 0), false, d);
}
Tween anchorMoveBy(GameObject* obj, Vec2 by, float d) {
    return property("anchorMoveBy", obj, Property::AnchoredPosition, AllAxes, Vec3(by, 0), true, d);
}
Tween anchorMove3DTo(GameObject* obj, Vec3 to, float d) {
    return property("anchorMove3DTo", obj, Property::AnchoredPosition3D, AllAxes, to, false, d);
}
Tween anchorMove3DBy(GameObject* obj, Vec3 by, float d) {
    return property("anchorMove3DBy", obj, Property::AnchoredPosition3D, AllAxes, by, true, d);
}

}  // namespace fl::tween
