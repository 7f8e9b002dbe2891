/*
 * Animates the hand pump by cross-fading two pictures, one pressed and one released. AnimPlay
 * limits the press rate and tells its caller whether the press counted; springBack later reverses
 * the fade.
 */
#include "levels/lv3/Lv3ChongQiJiCtrl.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/tween/control.h"
#include "engine/tween/move.h"
#include "levels/kit/After.h"
#include "runtime/ObjectLook.h"
#include "sound/MyPlaySound.h"

namespace fl {

FL_REGISTER_COMPONENT(Lv3ChongQiJiCtrl) {
    // Wrapped in a lambda because AnimPlay returns a bool, which a message has no use for.
    t.op("AnimPlay", [](Lv3ChongQiJiCtrl& c, const Value&) { c.AnimPlay(); });
    t.op("MoveOutScreen", &Lv3ChongQiJiCtrl::MoveOutScreen);
}

void Lv3ChongQiJiCtrl::start() {
    if (GameObject* up = tanQi.get()) look::setAlpha(up, 1.0f);
    if (GameObject* down = jiYa.get()) look::setAlpha(down, 0.0f);
}

bool Lv3ChongQiJiCtrl::AnimPlay() {
    const float now = Time::time();
    // The very first press is always taken, whenever the game clock started.
    if (m_pressed && now - lastClickTime < kMinInterval) return false;
    m_pressed = true;
    // Only accepted presses move this time. After one at 10.0 s, a press at 10.4 is refused and
    // one at 10.5 is taken.
    lastClickTime = now;
    MyPlaySound::Play(kPumpSound);
    if (GameObject* up = tanQi.get()) look::fade(up, 0.0f, kPressFade);
    if (GameObject* down = jiYa.get()) look::fade(down, 1.0f, kPressFade);
    // The handle is back up at 0.4 s, before the next press can be accepted at 0.5 s, so the fades
    // don't overlap.
    kit::after(this, kSpringBack, [](Lv3ChongQiJiCtrl& c) { c.springBack(); });
    return true;
}

void Lv3ChongQiJiCtrl::springBack() {
    if (GameObject* up = tanQi.get()) look::fade(up, 1.0f, kPressFade);
    if (GameObject* down = jiYa.get()) look::fade(down, 0.0f, kPressFade);
}

void Lv3ChongQiJiCtrl::MoveOutScreen() {
    GameObject* out = outScreenPos.get();
    if (!out) return;
    // Stops any tween still running on the pump, so nothing competes with the slide.
    tween::kill(&gameObject());
    tween::moveTo(&gameObject(), out->transform().position(), kOutSeconds);
}

void Lv3ChongQiJiCtrl::remapAfterClone(const CloneMap& map) {
    jiYa = map.remap(jiYa);
    tanQi = map.remap(tanQi);
    outScreenPos = map.remap(outScreenPos);
}

}  // namespace fl
