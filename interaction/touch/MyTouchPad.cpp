/*
 * Turns pointer position into throttled events: enter and exit flip a flag, and update() polls the
 * input while it is set.
 */
#include "interaction/touch/MyTouchPad.h"

#include "engine/core/time.h"
#include "engine/input/input.h"

namespace fl {

FL_REGISTER_COMPONENT(MyTouchPad) {}

void MyTouchPad::onPointerEnter(ui::PointerEventData&) { startCheck = true; }

void MyTouchPad::onPointerExit(ui::PointerEventData&) { startCheck = false; }

void MyTouchPad::update() {
    if (!startCheck) return;
    const float now = Time::time();
    if (now - lastCheckTime <= kInterval) return;
    const Vec3 pos(input().mousePosition(), 0);
    // Leaving before the two stores lets slow movement add up: two steps of 0.6 pixels in one
    // direction report at 1.2.
    if (Vec3::distance(pos, lastTouchPos) <= kMinMove) return;
    lastCheckTime = now;
    lastTouchPos = pos;
    touchEvent.invoke(pos);
}

}  // namespace fl
