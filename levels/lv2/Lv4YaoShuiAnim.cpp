/*
 * Plays the spray effect when the level's YaoShuiUseStart calls AnimPlay: one particle burst and a
 * short run of sounds.
 */
#include "levels/lv2/Lv4YaoShuiAnim.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "levels/kit/SceneEmitter.h"
#include "sound/MyPlaySound.h"

namespace fl {

FL_REGISTER_COMPONENT(Lv4YaoShuiAnim) { t.op("AnimPlay", &Lv4YaoShuiAnim::AnimPlay); }

void Lv4YaoShuiAnim::AnimPlay() {
    log::info("Lv4YaoShuiAnim");
    kit::playEmitter(particle.get());
    // All puffs are queued at once with growing delays: 0, 0.5 and 1.0 s.
    for (int i = 0; i < kPuffs; ++i) MyPlaySound::Play(kSpraySound, kPuffInterval * static_cast<float>(i));
}

void Lv4YaoShuiAnim::remapAfterClone(const CloneMap& map) { particle = map.remap(particle); }

}  // namespace fl
