#pragma once
// Eyes that follow the finger: while the finger is down the pupil moves to
// (xMax, yMax) times the direction from it to the finger (in its canvas's
// units), unless the finger is within 30 units; without a finger it rests at
// defsultPos. Without an enclosing canvas it logs "Missing Canvas" and stays.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace fl {

namespace ui {
class Canvas;
}

class EyeFollowMouse : public Component {
    FL_COMPONENT(EyeFollowMouse, Component)

    static constexpr float kDeadZone = 30;

    float xMin = 0, xMax = 10, yMin = 0, yMax = 10;  // only xMax and yMax are used
    Vec2 defsultPos;
    Handle<ui::Canvas> canvas;

    void start() override;
    void update() override;
};

}  // namespace fl
