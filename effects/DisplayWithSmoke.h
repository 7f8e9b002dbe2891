#pragma once
// Makes something vanish or appear behind a puff of magic smoke: the smoke
// bursts with the magic sound ("光魔法"), a second later `targetTran` fades
// out (or in) over 0.2 s, and two seconds after the puff `finMsg` is sent.
// Without `smokeParticle` there is no puff, and the rest goes on.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "runtime/MyMessage.h"

namespace fl {

class DisplayWithSmoke : public Component {
    FL_COMPONENT(DisplayWithSmoke, Component)

    Handle<GameObject> targetTran;
    MyMessage finMsg;
    Handle<ParticleSystem> smokeParticle;

    static constexpr float kFadeDelay = 1.0f;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kMessageDelay = 2.0f;

    void SmokeHide();
    void SmokeShow();

    void remapAfterClone(const CloneMap& map) override;

private:
    void smoke();
    void smokeThenFade(float alpha);
};

}  // namespace fl
