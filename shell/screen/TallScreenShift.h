#pragma once
// Spreads a landscape layout over a portrait window. A portrait window shows
// the stage's 4:3 middle fitted to its width, which leaves the canvas taller
// than the stage's 1080 units: room above and below it, where the background
// carries the sky on up and the meadow on down. An element with this
// component moves up (share > 0) or down (share < 0) by `share` of the room
// on its side, so that, say, a title rises into the sky and the spirits stand
// further down the meadow instead of everything crowding the middle band.
// On a landscape screen there is no such room and nothing moves. It acts at
// start and again whenever its parent's height changes (a window resized).
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace fl {

class TallScreenShift : public Component {
    FL_COMPONENT(TallScreenShift, Component)

    static constexpr float kStageHeight = 1080;

    float share = 0;  // of the room on one side, -1 (all the way down) to 1 (all the way up)

    void start() override;
    void lateUpdate() override;

private:
    void place(float parentHeight);
    Vec2 m_home;             // its place on the stage
    float m_laidFor = -1;    // the parent's height it was placed for
};

}  // namespace fl
