/*
 * Plays a short knocking animation whose strikes and ending are all booked as timers inside Play,
 * so no strike waits for the one before it. strike swings the hammer and calls hit at the bottom
 * of the swing; hit does the sound and flash. m_knocking stays set until done's fade is over and
 * keeps a second Play from overlapping the first.
 */
#include "levels/lv3/Lv3KnockAnim.h"

#include "engine/core/game_object.h"
#include "engine/tween/control.h"
#include "engine/tween/rotate.h"
#include "engine/tween/scale.h"
#include "levels/kit/After.h"
#include "runtime/ObjectLook.h"
#include "sound/MyPlaySound.h"

namespace fl {

FL_REGISTER_COMPONENT(Lv3KnockAnim) { t.op("Play", &Lv3KnockAnim::Play); }

namespace {
constexpr float kBurstStartScale = 0.4f;
constexpr float kBurstEndScale = 1.2f;
}  // namespace

void Lv3KnockAnim::start() {
    if (GameObject* h = hammer.get()) look::setAlpha(h, 0.0f);
    if (GameObject* b = burst.get()) look::setAlpha(b, 0.0f);
}

void Lv3KnockAnim::Play() {
    if (m_knocking) return;
    m_knocking = true;
    if (GameObject* h = hammer.get()) {
        look::fade(h, 1.0f, kInSeconds);
        h->transform().setLocalEulerAngles({});
    }
    // Strikes start at 0.2, 0.6 and 1.0 s, and done at 0.2 + 3 * 0.4 = 1.4 s. A swing takes 0.12 +
    // 0.2 = 0.32 s, so it ends before the next strike.
    for (int i = 0; i < kKnocks; ++i)
        kit::after(this, kInSeconds + static_cast<float>(i) * kInterval, [](Lv3KnockAnim& k) { k.strike(); });
    kit::after(this, kInSeconds + kKnocks * kInterval, [](Lv3KnockAnim& k) { k.done(); });
}

void Lv3KnockAnim::strike() {
    GameObject* h = hammer.get();
    // Without a hammer the knock still counts, sounds and flashes.
    if (!h) {
        hit();
        return;
    }
    tween::kill(h);
    tween::localRotateTo(h, {0, 0, kSwingDegrees}, kSwingDown).onComplete([self = Handle<Lv3KnockAnim>(this)] {
        Lv3KnockAnim* k = self.get();
        if (!k) return;
        k->hit();
        if (GameObject* head = k->hammer.get()) tween::localRotateTo(head, {}, kSwingUp);
    });
}

void Lv3KnockAnim::hit() {
    ++m_knocks;
    MyPlaySound::Play(kKnockSound);
    GameObject* b = burst.get();
    if (!b) return;
    tween::kill(b);
    b->transform().setLocalScale({kBurstStartScale, kBurstStartScale, 1});
    look::setAlpha(b, 1.0f);
    tween::scaleTo(b, kBurstEndScale, kBurstSeconds);
    look::fade(b, 0.0f, kBurstSeconds);
}

void Lv3KnockAnim::done() {
    if (GameObject* h = hammer.get()) look::fade(h, 0.0f, kOutSeconds);
    kit::after(this, kOutSeconds, [](Lv3KnockAnim& k) { k.m_knocking = false; });
}

void Lv3KnockAnim::remapAfterClone(const CloneMap& map) {
    hammer = map.remap(hammer);
    burst = map.remap(burst);
}

}  // namespace fl
