#pragma once
// A container that pours powder or grains (a bag of flour, a seed packet): a
// particle stream instead of a filled image. Play plays soundName, starts the
// particles and turns the inside from idle to tilted (0.5 s); 0.5 s later the
// tilted inside thins by AlphaChange over pourTotalTime - 1 s. It never sends
// a start message; Finish stops the stream and sends finMsg.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "runtime/MyMessage.h"

#include <string>

namespace fl {

class ParticleSystem;

class DaoLiZi : public Component {
    FL_COMPONENT(DaoLiZi, Component)

    Handle<GameObject> InsideIdleImage;
    Handle<GameObject> InsidePouringImage;
    float AlphaChange = 1;
    Handle<ParticleSystem> OutsideParticle;
    float pourTotalTime = 2;
    std::string soundName = "倒面粉";
    MyMessage startMsg;
    MyMessage finMsg;

    void start() override;
    void Play();
    void Finish();
    void Thin();

    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
