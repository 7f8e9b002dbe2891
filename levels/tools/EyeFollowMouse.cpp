/*
 * Moves this object each frame in the direction of the held pointer, measured in the local space
 * of the canvas that start() looks up.
 */
#include "levels/tools/EyeFollowMouse.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"

namespace fl {

FL_REGISTER_COMPONENT(EyeFollowMouse) {}

void EyeFollowMouse::start() {
    canvas = gameObject().getComponentInParent<ui::Canvas>(true);
    if (!canvas) log::error("Missing Canvas");
}

void EyeFollowMouse::update() {
    ui::Canvas* c = canvas.get();
    if (!c) return;
    if (!input().pointerHeld()) {
        transform().setAnchoredPosition(defsultPos);
        return;
    }
    const Transform& space = c->transform();
    Vec2 finger, eye;
    if (!ui::screenToLocalPointInRectangle(space, input().pointerPosition(), finger)) return;
    if (!ui::worldToLocalPointInRectangle(space, transform().position(), eye)) return;
    const Vec2 d = finger - eye;
    const float len = d.length();
    // This return also keeps len from being 0 in the division below.
    if (len < kDeadZone) return;
    // An offset of (60, 80) has length 100 and gives (6, 8) with the default limits.
    transform().setAnchoredPosition({d.x / len * xMax, d.y / len * yMax});
}

}  // namespace fl
