/*
 * Calls NextStep only from the glide's completion, so a glide killed by onDisable or by another
 * Play does not move the sequence on.
 */
#include "ui/tweens/UIPosReset.h"

#include "engine/tween/move.h"

namespace fl {

FL_REGISTER_COMPONENT(UIPosReset) {}

void UIPosReset::Play() {
    UIInteractiveItem::Play();
    tweener.kill();
    tweener = tween::localMoveTo(This(), {0, 0, 0}, kSeconds).onComplete([self = Handle<UIPosReset>(this)] {
        if (UIPosReset* s = self.get()) s->NextStep();
    });
}

void UIPosReset::onDisable() { tweener.kill(); }

}  // namespace fl
