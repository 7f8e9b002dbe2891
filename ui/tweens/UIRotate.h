#pragma once
// Endless spin: the object turns by -offsetZ degrees about z every
// m_duration seconds, Linear, each step carrying on from the last, without
// end (a windmill, a sun). Its x and y angles are set to 0 when it starts.
#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace fl {

class UIRotate : public Component {
    FL_COMPONENT(UIRotate, Component)

    float m_duration = 0.1f;
    float offsetZ = 30;
    bool AutoStart = true;
    tween::Tween tweener;

    void start() override;

    // Stops the object's running tweens and spins.
    void Play();
    // A new step (degrees per m_duration), spinning on from where it is.
    void SetSpeedAndRestart(float offsetZ);
    // Stays where it is.
    void Stop();
};

}  // namespace fl
