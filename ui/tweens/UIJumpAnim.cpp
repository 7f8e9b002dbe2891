/*
 * Repeats a hop that lands where it began, each completion calling Play for the next. A killed hop
 * does not complete, so Stop breaks the chain.
 */
#include "ui/tweens/UIJumpAnim.h"

#include "engine/core/game_object.h"
#include "engine/tween/jump.h"
#include "ui/helpers/ArrayTools.h"

namespace fl {

FL_REGISTER_COMPONENT(UIJumpAnim) {
    t.op("Play", &UIJumpAnim::Play);
    t.op("Stop", &UIJumpAnim::Stop);
}

void UIJumpAnim::start() {
    if (autoStart) Play();
}

void UIJumpAnim::Play() {
    tweener.kill();
    // Read anew for each hop, so an object moved between hops bobs at its new place.
    const Vec3 here = transform().localPosition();
    tweener = tween::localJumpTo(&gameObject(), here, kJumpPower, 1, GameRandom::Range(durationMin, durationMax))
                  .onComplete([self = Handle<UIJumpAnim>(this)] {
                      if (UIJumpAnim* s = self.get()) s->Play();
                  });
}

void UIJumpAnim::Stop() { tweener.kill(); }

}  // namespace fl
