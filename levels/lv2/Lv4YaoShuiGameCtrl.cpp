/*
 * Runs the potion game between two calls of the level manager: YaoShuiGameStart calls Play, and
 * putAway reports back through YaoShuiGameOver. In between, update repeats the bubbling sound for
 * as long as isPlaying is set.
 */
#include "levels/lv2/Lv4YaoShuiGameCtrl.h"

#include "effects/ParticleManager.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "interaction/change/RepeatedlyDragItemToChange.h"
#include "levels/kit/After.h"
#include "levels/kit/SceneEmitter.h"
#include "levels/kit/ShowView.h"
#include "levels/lv2/Lv4GameManager.h"
#include "runtime/GameRandom.h"
#include "sound/MyPlaySound.h"

namespace fl {

FL_REGISTER_COMPONENT(Lv4YaoShuiGameCtrl) {
    t.op("Play", &Lv4YaoShuiGameCtrl::Play);
    t.op("Finish", &Lv4YaoShuiGameCtrl::Finish);
}

void Lv4YaoShuiGameCtrl::update() {
    // nextPlayTime starts at 0, so the first update after Play sounds immediately. A sound at 12.0
    // s with a draw of 3.4 sets the next one for 15.4 s.
    if (!isPlaying || Time::time() < nextPlayTime) return;
    MyPlaySound::Play(kBubbleSound);
    nextPlayTime = Time::time() + GameRandom::Range(kBubbleMin, kBubbleMax);
}

void Lv4YaoShuiGameCtrl::Play() {
    if (m_played) return;
    m_played = true;
    isPlaying = true;
    kit::showView(&gameObject(), true);
    if (auto* brew = gameObject().getComponentInChildren<RepeatedlyDragItemToChange>(true)) brew->Play();
    for (const Handle<ParticleSystem>& bubbles : particles) kit::playEmitter(bubbles.get());
}

void Lv4YaoShuiGameCtrl::Finish() {
    // A Finish that comes before Play is dropped without setting m_finished, so the real one still
    // counts later.
    if (m_finished || !m_played) return;
    m_finished = true;
    isPlaying = false;
    if (GameObject* mouth = particlePos.get())
        if (ParticleManager* fx = ParticleManager::Instance()) fx->SmallSuccess(mouth);
    MyPlaySound::SmallSuccess();
    kit::after(this, kHideDelay, [](Lv4YaoShuiGameCtrl& g) { g.putAway(); });
}

void Lv4YaoShuiGameCtrl::putAway() {
    kit::showView(&gameObject(), false);
    for (const Handle<ParticleSystem>& h : particles)
        if (ParticleSystem* bubbles = h.get()) bubbles->gameObject().setActive(false);
    // Told last, when the panel and bubbles are already hidden, so the brewed potion appears on a
    // cleared screen.
    if (Lv4GameManager* level = Lv4GameManager::Instance()) level->YaoShuiGameOver();
}

void Lv4YaoShuiGameCtrl::remapAfterClone(const CloneMap& map) {
    particlePos = map.remap(particlePos);
    for (auto& h : particles) h = map.remap(h);
}

}  // namespace fl
