#pragma once
// A touch area that reports how the finger moves while it is down: a press
// on the object starts tracking from the pointer's position, the release
// stops it. While tracking, every frame in which the pointer has moved,
// OnTouch is raised with the movement since the last report (screen pixels,
// y down) and the new position is remembered.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_events.h"
#include "interaction/touch/MyTouchEvent.h"

namespace fl {

class TouchAreaBase : public Component, public ui::PointerDownHandler, public ui::PointerUpHandler {
    FL_COMPONENT(TouchAreaBase, Component)

    // Tracking: pressed and not yet released.
    bool isStartTouch = false;
    // Where the pointer was at the last report (screen pixels).
    Vec3 lastTouchPosition;
    // Kept for the scenes that set it; the movement is reported as it is.
    float value = 1.0f;
    // The movement (current - last) of each frame the pointer moved in.
    MyTouchEvent OnTouch;

    void onPointerDown(ui::PointerEventData& e) override;
    void onPointerUp(ui::PointerEventData& e) override;
    void update() override;
};

}  // namespace fl
