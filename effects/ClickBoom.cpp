/*
 * Touch listeners set up at start all lead to one pop, which starts the shrink and, without
 * waiting for it, spawns the burst, plays the sound and sends the message. One tap may fire both
 * touch triggers, so a flag that nothing here clears lets only the first through.
 */
#include "effects/ClickBoom.h"

#include "engine/core/game_object.h"
#include "engine/tween/scale.h"
#include "runtime/touch/PointerDown.h"
#include "runtime/touch/PointerEnter.h"
#include "effects/EffectSpawn.h"
#include "sound/MyPlaySound.h"
#include "runtime/ObjectLook.h"

namespace fl {

FL_REGISTER_COMPONENT(ClickBoom) { t.op("Boom", &ClickBoom::Boom); }

void ClickBoom::start() {
    // The listeners hold a handle, not `this`, so a touch after the component is gone does
    // nothing.
    auto pop = [self = Handle<ClickBoom>(this)] {
        if (ClickBoom* b = self.get()) b->Boom();
    };
    gameObject().getOrAddComponent<PointerDown>()->trigger.addListener(pop);
    gameObject().getOrAddComponent<PointerEnter>()->trigger.addListener(pop);
}

void ClickBoom::Boom() {
    if (isTrigger) return;
    isTrigger = true;
    GameObject* self = &gameObject();
    tween::scaleTo(self, kShrinkTo, kShrinkSeconds).onComplete([popped = Handle<GameObject>(self)] {
        look::setAlpha(popped.get(), 0.0f);
    });
    if (!effectTemplate.empty()) {
        effects::SpawnOptions options;
        // The burst is a sibling, not a child, so this object's shrinking doesn't reach it.
        options.resetScale = true;
        effects::spawn(effectTemplate, self->parent(), self->transform().position(), options, "ClickBoom");
    }
    MyPlaySound::Play(soundName);
    finMessage.SendMessage();
}

void ClickBoom::remapAfterClone(const CloneMap& map) { finMessage.TargetGO = map.remap(finMessage.TargetGO); }

}  // namespace fl
