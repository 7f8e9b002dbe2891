/*
 * Swings the object between two z angles through turn, whose completion calls it again with the
 * flag reversed. One tween covers both the wait and the rotation, so Stop cancels either.
 */
#include "ui/tweens/UILoopRotateAnim.h"

#include "engine/core/game_object.h"
#include "engine/tween/rotate.h"
#include "ui/helpers/ArrayTools.h"

namespace fl {

FL_REGISTER_COMPONENT(UILoopRotateAnim) {
    t.op("Play", &UILoopRotateAnim::Play);
    t.op("Stop", &UILoopRotateAnim::Stop);
}

void UILoopRotateAnim::start() {
    if (AutoStart) Play();
}

void UILoopRotateAnim::Play() { turn(true); }

void UILoopRotateAnim::Stop() { tweener.kill(); }

void UILoopRotateAnim::turn(bool toMin) {
    // Without this, Play() during a wait would leave two chains running side by side.
    tweener.kill();
    Vec3 to = transform().localEulerAngles();
    to.z = toMin ? angleZMin : angleZMax;
    tweener = tween::localRotateTo(&gameObject(), to, m_duration)
                  .setDelay(GameRandom::Range(delayMin, delayMax))
                  .onComplete([self = Handle<UILoopRotateAnim>(this), toMin] {
                      if (UILoopRotateAnim* s = self.get()) s->turn(!toMin);
                  });
}

}  // namespace fl
