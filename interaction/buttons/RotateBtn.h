#pragma once
// A knob the player drags round a centre (a dial, a tap): while pressed it
// stays on its circle under the finger's direction, turned to face outwards,
// and reports its angle: 0 straight below the centre, growing
// counter-clockwise, from -180 to 180 degrees.
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"

namespace fl {

class GameObject;

class RotateBtn : public Component, public ui::PointerDownHandler, public ui::PointerUpHandler {
    FL_COMPONENT(RotateBtn, Component)

    Handle<GameObject> Center;
    bool startMove = false;
    float distance = 0;  // world units, taken at start-up
    float angle = 0;     // degrees
    EventList<float> onValueChanged;

    // The angle reported for a finger in direction theta (degrees,
    // counter-clockwise from +x) from the centre.
    static float AngleFor(float thetaDegrees);

    void start() override;
    void update() override;
    void onPointerDown(ui::PointerEventData& e) override;
    void onPointerUp(ui::PointerEventData& e) override;
    // Back straight below the centre, unturned.
    void ResetPos();

    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
