/*
 * Moves the spirit in and out and reveals what it carries. start() hides the props and puts the
 * spirit at its start place, and the later calls fade a prop in or start the harp's trace. Props
 * and places are optional, so one component serves levels with different props.
 */
#include "levels/lv1/Lv1JingLing1Ctrl.h"

#include "effects/ParticleManager.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/move.h"
#include "interaction/buttons/ArrowOrbitBtn.h"
#include "levels/kit/After.h"
#include "levels/kit/SceneEmitter.h"
#include "sound/MyPlaySound.h"
#include "ui/helpers/MyUGUI.h"
#include "ui/tweens/UIMovePath.h"

namespace fl {

FL_REGISTER_COMPONENT(Lv1JingLing1Ctrl) {
    t.op("MoveIn", &Lv1JingLing1Ctrl::MoveIn);
    t.op("MoveInTest", &Lv1JingLing1Ctrl::MoveInTest);
    t.op("MoveOut", &Lv1JingLing1Ctrl::MoveOut);
    t.op("ShowShuQin", &Lv1JingLing1Ctrl::ShowShuQin);
    t.op("ShowShuQinBtn", &Lv1JingLing1Ctrl::ShowShuQinBtn);
    t.op("ShowChuiZi", &Lv1JingLing1Ctrl::ShowChuiZi);
}

void Lv1JingLing1Ctrl::start() {
    if (GameObject* harp = shuQin.get()) MyUGUI::FadeImmediate(harp, 0);
    if (GameObject* hammer = chuiZi.get()) MyUGUI::FadeImmediate(hammer, 0);
    // The mushroom level's spirit has no harp to play.
    if (ArrowOrbitBtn* trace = shuQinBtn.get()) {
        MyUGUI::FadeImmediate(&trace->gameObject(), 0);
        // Fading only makes the arrows invisible; touches are turned off separately so that an
        // unseen control does not take them.
        MyUGUI::Ray(&trace->gameObject(), false);
    }
    if (GameObject* from = startPos.get()) transform().setPosition(from->transform().position());
}

// Follows the UIMovePath on the same object; without one the spirit stays where it is.
void Lv1JingLing1Ctrl::MoveIn() {
    if (auto* path = gameObject().getComponent<UIMovePath>()) path->Move();
}

void Lv1JingLing1Ctrl::MoveInTest() {
    if (GameObject* to = endPos.get()) transform().setPosition(to->transform().position());
}

// Returns by a direct tween to the place start() used, not back along the entrance path.
void Lv1JingLing1Ctrl::MoveOut() {
    if (GameObject* to = startPos.get()) tween::moveTo(&gameObject(), to->transform().position(), kMoveOutSeconds);
}

// The burst waits exactly as long as the fade, so it comes when the harp is fully visible. The
// sound and the emitter start at once.
void Lv1JingLing1Ctrl::ShowShuQin() {
    GameObject* harp = shuQin.get();
    if (harp) MyUGUI::Fade(harp, 1.0f, kHarpFadeSeconds);
    MyPlaySound::Play(kMagicSound);
    kit::playEmitter(shuQinShowParticle.get());
    kit::after(this, kHarpFadeSeconds, [](Lv1JingLing1Ctrl& s) { s.harpBurst(); });
}

// The particles need a harp to appear on; the sound plays either way.
void Lv1JingLing1Ctrl::harpBurst() {
    if (GameObject* harp = shuQin.get())
        if (ParticleManager* particles = ParticleManager::Instance()) particles->SmallSuccess(harp);
    MyPlaySound::SmallSuccess();
}

void Lv1JingLing1Ctrl::ShowShuQinBtn() {
    if (ArrowOrbitBtn* trace = shuQinBtn.get()) trace->Play();
}

// Unlike the harp's reveal, the burst does not wait for the fade to end.
void Lv1JingLing1Ctrl::ShowChuiZi() {
    if (GameObject* hammer = chuiZi.get()) MyUGUI::Fade(hammer, 1.0f, kHammerFadeSeconds);
    harpBurst();
}

// Each prop, place and emitter handle is remapped, so that a cloned spirit works with its own set.
void Lv1JingLing1Ctrl::remapAfterClone(const CloneMap& map) {
    shuQin = map.remap(shuQin);
    chuiZi = map.remap(chuiZi);
    shuQinShowParticle = map.remap(shuQinShowParticle);
    shuQinBtn = map.remap(shuQinBtn);
    startPos = map.remap(startPos);
    endPos = map.remap(endPos);
}

}  // namespace fl
