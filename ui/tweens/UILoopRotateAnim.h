#pragma once
// Wobble: every few seconds (a random wait in [delayMin, delayMax]) the
// object turns about z to angleZMin, then after another wait to angleZMax,
// and so on for ever; each turn takes m_duration and keeps the x and y angles.
#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace fl {

class UILoopRotateAnim : public Component {
    FL_COMPONENT(UILoopRotateAnim, Component)

    float m_duration = 0.5f;
    float delayMin = 3;
    float delayMax = 5;
    float angleZMin = 0;
    float angleZMax = 0;
    bool AutoStart = true;
    // The waiting or running turn.
    tween::Tween tweener;

    void start() override;

    // Starts over with the turn to angleZMin.
    void Play();
    // Stays where it is.
    void Stop();

private:
    void turn(bool toMin);
};

}  // namespace fl
