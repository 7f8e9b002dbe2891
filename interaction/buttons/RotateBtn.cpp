/*
 * Keeps a knob on a circle round Center while it is pressed, and reports its angle. start() fixes
 * the radius, the pointer handlers switch startMove, and update() turns the finger's direction
 * into position, rotation and angle before telling listeners.
 */
#include "interaction/buttons/RotateBtn.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "interaction/drag/PointerFollow.h"

#include <cmath>
#include <numbers>

namespace fl {

FL_REGISTER_COMPONENT(RotateBtn) { t.op("ResetPos", &RotateBtn::ResetPos); }

namespace {
float wrap360(float a) {
    // fmod keeps the sign of its input, so -90 stays -90 and needs the added turn to become 270.
    float r = std::fmod(a, 360.0f);
    return r < 0 ? r + 360.0f : r;
}
}  // namespace

// Straight below, theta -90 gives 180 - 180 = 0; to the right, 0 gives 270 - 180 = 90; to the
// left, 180 wraps from 450 to 90 and gives -90.
float RotateBtn::AngleFor(float thetaDegrees) { return wrap360(thetaDegrees + 270.0f) - 180.0f; }

void RotateBtn::start() {
    if (GameObject* c = Center.get()) distance = pointer::planarDistance(&gameObject(), c);
}

void RotateBtn::onPointerDown(ui::PointerEventData&) { startMove = true; }
void RotateBtn::onPointerUp(ui::PointerEventData&) { startMove = false; }

void RotateBtn::update() {
    GameObject* c = Center.get();
    if (!startMove || !c) return;
    // Also ends the drag when the finger is lifted without onPointerUp() having cleared startMove.
    if (!pointer::held()) {
        startMove = false;
        return;
    }
    const Vec3 centre = c->transform().position();
    const Vec3 p = pointer::world();
    const float dx = p.x - centre.x, dy = p.y - centre.y;
    // A finger exactly on the centre has no direction, so the knob keeps its place.
    if (dx == 0 && dy == 0) return;
    const float theta = std::atan2(dy, dx);
    const float degrees = theta * 180.0f / std::numbers::pi_v<float>;
    transform().setPosition({centre.x + distance * std::cos(theta), centre.y + distance * std::sin(theta), centre.z});
    Vec3 local = transform().localPosition();
    local.z = 0;
    transform().setLocalPosition(local);
    const float z = wrap360(degrees + 270.0f);
    log::debug("{}{}", dy > 0 ? "y>0 :" : "y <=0 :", z);
    transform().setLocalEulerAngles({0, 0, z});
    angle = z - 180.0f;
    onValueChanged.invoke(angle);
}

void RotateBtn::ResetPos() {
    GameObject* c = Center.get();
    if (!c) return;
    const Vec3 centre = c->transform().position();
    // Relies on the radius taken in start(); angle is left as it was and onValueChanged is not
    // raised.
    transform().setPosition({centre.x, centre.y - distance, centre.z});
    transform().setLocalEulerAngles({0, 0, 0});
}

void RotateBtn::remapAfterClone(const CloneMap& map) { Center = map.remap(Center); }

}  // namespace fl
