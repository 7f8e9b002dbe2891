/*
 * Turns a held pointer into movement steps: press and release set the flag, and update() compares
 * positions frame by frame.
 */
#include "interaction/touch/TouchAreaBase.h"

#include "engine/input/input.h"

namespace fl {

FL_REGISTER_COMPONENT(TouchAreaBase) {}

namespace {
Vec3 pointerNow() { return Vec3(input().mousePosition(), 0); }
}  // namespace

void TouchAreaBase::onPointerDown(ui::PointerEventData&) {
    isStartTouch = true;
    lastTouchPosition = pointerNow();
}

void TouchAreaBase::onPointerUp(ui::PointerEventData&) { isStartTouch = false; }

void TouchAreaBase::update() {
    if (!isStartTouch) return;
    const Vec3 now = pointerNow();
    if (now == lastTouchPosition) return;
    const Vec3 moved = now - lastTouchPosition;
    // Stored before the event, so each step counts once: from (100, 200) to (103, 198) reports (3,
    // -2).
    lastTouchPosition = now;
    OnTouch.invoke(moved);
}

}  // namespace fl
