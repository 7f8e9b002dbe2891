#pragma once
// A rubbing pad: while the pointer is over the object (a finger sliding
// across it, or a hovering mouse), touchEvent is raised with the pointer's
// position (screen pixels, y down) whenever more than 0.1 s have passed since
// the last report and the pointer has moved more than a pixel since then:
// at most ten reports a second, and none while the finger rests.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_events.h"
#include "interaction/touch/MyTouchEvent.h"

namespace fl {

class MyTouchPad : public Component, public ui::PointerEnterHandler, public ui::PointerExitHandler {
    FL_COMPONENT(MyTouchPad, Component)

    static constexpr float kInterval = 0.1f;  // seconds between reports, at least
    static constexpr float kMinMove = 1.0f;   // pixels since the last report, more than

    MyTouchEvent touchEvent;
    // The pointer is over the pad.
    bool startCheck = false;
    // Game time of the last report.
    float lastCheckTime = 0.0f;
    // The pointer's position at the last report.
    Vec3 lastTouchPos;

    void onPointerEnter(ui::PointerEventData& e) override;
    void onPointerExit(ui::PointerEventData& e) override;
    void update() override;
};

}  // namespace fl
