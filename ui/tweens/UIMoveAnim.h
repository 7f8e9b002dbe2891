#pragma once
// Floating: the object drifts `OffsetY` above and below the height it has
// when Play() starts (and, with `OffsetX`, as far left and right), for ever,
// each leg taking a random time in [timeMin, timeMax], Linear.
//
// With `turnChangeAngle` a sideways drifter faces where it goes: towards
// startX it has its resting angles, towards endX it is turned half round
// about y (a fish swimming back and forth).
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace fl {

class UIMoveAnim : public Component {
    FL_COMPONENT(UIMoveAnim, Component)

    float OffsetY = 25;
    float OffsetX = 0;
    float timeMin = 3;
    float timeMax = 5;
    // Up (right) first.
    bool StartTop = true;
    bool StartLeft = true;
    bool turnChangeAngle = false;
    bool AutoStart = true;
    // Where the legs go, set by Play(); the resting angles, taken at start.
    float startY = 0, endY = 0, startX = 0, endX = 0;
    Vec3 defAngle;
    // The running legs of each axis.
    tween::Tween tweenerY;
    tween::Tween tweenerX;

    void start() override;

    void Play();
    // Both axes stop where they are.
    void Stop();

private:
    void legY(bool toStart);
    void legX(bool toStart);
    float drawTime() const;
};

}  // namespace fl
