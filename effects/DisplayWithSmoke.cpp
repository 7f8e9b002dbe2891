/*
 * Hiding and showing are one timed sequence that differs only in the alpha the target fades to.
 * The puff starts at once, and two timers set in the same call run the fade and then the message.
 */
#include "effects/DisplayWithSmoke.h"

#include "engine/core/log.h"
#include "runtime/MySuperInvoke.h"
#include "sound/MyPlaySound.h"
#include "runtime/ObjectLook.h"

namespace fl {

FL_REGISTER_COMPONENT(DisplayWithSmoke) {
    t.op("SmokeHide", &DisplayWithSmoke::SmokeHide);
    t.op("SmokeShow", &DisplayWithSmoke::SmokeShow);
}

void DisplayWithSmoke::smoke() {
    MyPlaySound::Play("光魔法");
    // The sound has already been played here, so a missing puff is still heard.
    ParticleSystem* puff = smokeParticle.get();
    if (!puff) {
        log::warn("DisplayWithSmoke on \"{}\": no smoke is set; the change shows without a puff", gameObject().name());
        return;
    }
    // Off and on again starts the puff from the beginning.
    GameObject& o = puff->gameObject();
    o.setActive(false);
    o.setActive(true);
    puff->play();
}

void DisplayWithSmoke::smokeThenFade(float alpha) {
    smoke();
    // Both delays count from this call: the fade runs from 1.0 s to 1.2 s, and the message follows
    // 0.8 s after its end. The target is captured now, so changing `targetTran` during the wait
    // doesn't redirect the fade.
    MySuperInvoke::RunOwned(this, kFadeDelay, [target = targetTran, alpha] {
        if (GameObject* t = target.get()) look::fade(t, alpha, kFadeSeconds);
    });
    MySuperInvoke::RunOwned(this, kMessageDelay, [self = Handle<DisplayWithSmoke>(this)] {
        if (DisplayWithSmoke* s = self.get()) s->finMsg.SendMessage();
    });
    if (!targetTran) log::warn("DisplayWithSmoke on \"{}\": nothing is set to show or hide", gameObject().name());
}

void DisplayWithSmoke::SmokeHide() { smokeThenFade(0.0f); }

void DisplayWithSmoke::SmokeShow() { smokeThenFade(1.0f); }

void DisplayWithSmoke::remapAfterClone(const CloneMap& map) {
    targetTran = map.remap(targetTran);
    smokeParticle = map.remap(smokeParticle);
    finMsg.TargetGO = map.remap(finMsg.TargetGO);
}

}  // namespace fl
