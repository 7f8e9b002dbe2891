/*
 * Runs a pour made of a particle stream and two cross-fading pictures. start() sets the resting
 * state and passes the pour time to the enclosing fly-in item; Play() starts stream and tilt, and
 * Thin() follows by a delayed call. Play() does not schedule Finish(), so stopping the stream is
 * left to whoever calls that.
 */
#include "levels/tools/DaoLiZi.h"

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "levels/tools/PourParts.h"
#include "sound/MyPlaySound.h"
#include "ui/helpers/MyUGUI.h"

#include <algorithm>

namespace fl {

FL_REGISTER_COMPONENT(DaoLiZi) {
    t.op("Play", &DaoLiZi::Play);
    t.op("Finish", &DaoLiZi::Finish);
    t.op("Thin", &DaoLiZi::Thin);
}

void DaoLiZi::start() {
    if (ParticleSystem* p = OutsideParticle.get()) p->gameObject().setActive(false);
    pour::setPlayingTime(*this, pourTotalTime);
    pour::rest(InsideIdleImage.get(), InsidePouringImage.get());
}

void DaoLiZi::Play() {
    MyPlaySound::Play(soundName);
    if (ParticleSystem* p = OutsideParticle.get()) {
        p->gameObject().setActive(true);
        p->play();
    }
    pour::tilt(InsideIdleImage.get(), InsidePouringImage.get());
    // The wait equals the 0.5 s tilt, so the tilted picture has faded in before it starts to thin.
    invoke("Thin", 0.5f);
}

void DaoLiZi::Thin() {
    // With the defaults the alpha goes to 1 - 1 = 0 in 2 - 1 = 1 s; a pour shorter than 1 s gives
    // a duration of 0.
    if (GameObject* inside = InsidePouringImage.get())
        MyUGUI::Fade(inside, 1 - AlphaChange, std::max(0.0f, pourTotalTime - 1.0f));
}

// The pour is over: the stream stops (the grains in the air fall on).
void DaoLiZi::Finish() {
    if (ParticleSystem* p = OutsideParticle.get()) p->stop();
    finMsg.SendMessage();
}

void DaoLiZi::remapAfterClone(const CloneMap& map) {
    InsideIdleImage = map.remap(InsideIdleImage);
    InsidePouringImage = map.remap(InsidePouringImage);
    OutsideParticle = map.remap(OutsideParticle);
    startMsg.TargetGO = map.remap(startMsg.TargetGO);
    finMsg.TargetGO = map.remap(finMsg.TargetGO);
}

}  // namespace fl
