/*
 * Chains wiggles by having each completion call Punch with a new random delay. Completing a tween
 * early runs its callback too, so m_serial tells a callback whether it may go on.
 */
#include "ui/tweens/UIPunchRotationAnim.h"

#include "ui/helpers/ArrayTools.h"
#include "ui/helpers/MyUGUI.h"

namespace fl {

FL_REGISTER_COMPONENT(UIPunchRotationAnim) {
    t.op("Punch", &UIPunchRotationAnim::Punch);
    t.op("Stop", &UIPunchRotationAnim::Stop);
}

void UIPunchRotationAnim::start() {
    if (autoStart) Punch(0);
}

void UIPunchRotationAnim::Punch(float delay) {
    // The wiggle finished here belongs to an older serial and does not lead to another.
    const std::uint32_t serial = ++m_serial;
    tweener.complete();
    tweener = MyUGUI::PunchRotation(&gameObject())
                  .setDelay(delay)
                  .onComplete([self = Handle<UIPunchRotationAnim>(this), serial] {
                      UIPunchRotationAnim* s = self.get();
                      if (s && s->m_serial == serial) s->Punch(GameRandom::Range(kPauseMin, kPauseMax));
                  });
}

void UIPunchRotationAnim::Stop() {
    // Raised before complete(), whose callback would otherwise still match and set up another
    // wiggle.
    ++m_serial;
    tweener.complete();
    tweener = {};
}

}  // namespace fl
