/*
 * Switching the step on spawns its effect beside the moved object and goes straight to the next
 * step, whether or not a copy could be made.
 */
#include "effects/ParticleDisplay.h"

#include "engine/core/game_object.h"
#include "effects/EffectSpawn.h"

namespace fl {

FL_REGISTER_COMPONENT(ParticleDisplay) {}
FL_REGISTER_COMPONENT(EffectShow) { t.op("Show", &EffectShow::Show); }

void ParticleDisplay::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    // Switching off must neither burst again nor advance the sequence.
    if (!value) return;
    if (!effectTemplate.empty()) {
        GameObject* moved = This();
        effects::SpawnOptions options;
        options.lifetime = kEffectLifetime;
        effects::spawn(effectTemplate, moved->parent(), moved->transform().position(), options, "ParticleDisplay");
    }
    NextStep();
}

}  // namespace fl
