/*
 * Joins the run of a whole saw along its path with the back-and-forth of its blade picture.
 * AnimPlay starts the path mover and schedules StartSawing; the mover's end message comes back by
 * name as AnimStop, which ends blade and sound. If the object passed to AnimPlay has no path
 * mover, no run and no end message are set up here, so AnimStop must be sent from elsewhere.
 */
#include "levels/lv1_2/Lv1_2JuAnim.h"

#include "engine/core/game_object.h"
#include "engine/tween/control.h"
#include "engine/tween/move.h"
#include "levels/kit/CutDriver.h"
#include "sound/MyPlaySound.h"
#include "ui/tweens/UIMoveAnim.h"
#include "ui/tweens/UIMovePath.h"

namespace fl {

Lv1_2JuAnim* Lv1_2JuAnim::Attach(const kit::CutDriver& saw) {
    auto* anim = saw.saw->addComponent<Lv1_2JuAnim>();
    anim->uIMovePath = saw.path;
    anim->uiMoveAnim = saw.sawing;
    anim->display = saw.display;
    return anim;
}

FL_REGISTER_COMPONENT(Lv1_2JuAnim) {
    t.op("AnimPlay", &Lv1_2JuAnim::AnimPlay);
    t.op("AnimStop", &Lv1_2JuAnim::AnimStop);
    t.op("StartSawing", &Lv1_2JuAnim::StartSawing);
}

namespace {
constexpr const char* kSawSound = "锯";
}

void Lv1_2JuAnim::AnimPlay(GameObject* triggerGO) {
    UIMovePath* own = uIMovePath.get();
    if (UIMovePath* given = triggerGO ? triggerGO->getComponent<UIMovePath>() : nullptr; given && own) {
        // When both are the same mover its arrays are already in place, and only the message and
        // the run remain.
        if (given != own) {
            own->posArray = given->posArray;
            own->timeArray = given->timeArray;
        }
        own->finMsg = MyMessage(&gameObject(), "AnimStop", "Lv1_2JuAnim");
        own->Move();
    }
    cancelInvoke("StartSawing");
    invoke("StartSawing", kSawDelay);
}

void Lv1_2JuAnim::StartSawing() {
    if (UIMoveAnim* anim = uiMoveAnim.get()) anim->Play();
    MyPlaySound::Play(kSawSound);
}

void Lv1_2JuAnim::AnimStop() {
    // A stop within the first 0.5 s must also drop the pending start, or blade and sound would
    // begin after it.
    cancelInvoke("StartSawing");
    if (UIMoveAnim* anim = uiMoveAnim.get()) anim->Stop();
    MyPlaySound::Stop(kSawSound);
    if (GameObject* d = display.get()) {
        tween::kill(d);
        tween::localMoveTo(d, {}, kDisplayHomeSeconds);
    }
}

void Lv1_2JuAnim::remapAfterClone(const CloneMap& map) {
    uIMovePath = map.remap(uIMovePath);
    uiMoveAnim = map.remap(uiMoveAnim);
    display = map.remap(display);
}

}  // namespace fl
