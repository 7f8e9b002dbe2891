/*
 * Drives up to two independent chains of moves, one per axis, in which each leg starts the
 * opposite one when it ends. Play fixes the end points, and legY and legX go back and forth
 * between them with a newly drawn time for each leg.
 */
#include "ui/tweens/UIMoveAnim.h"

#include "engine/core/game_object.h"
#include "engine/tween/move.h"
#include "ui/helpers/ArrayTools.h"

namespace fl {

FL_REGISTER_COMPONENT(UIMoveAnim) {
    t.op("Play", &UIMoveAnim::Play);
    t.op("Stop", &UIMoveAnim::Stop);
}

void UIMoveAnim::start() {
    defAngle = transform().localEulerAngles();
    if (AutoStart) Play();
}

float UIMoveAnim::drawTime() const { return GameRandom::Range(timeMin, timeMax); }

void UIMoveAnim::Play() {
    Stop();
    const Vec3 at = transform().localPosition();
    if (OffsetY != 0) {
        // From height 100 with OffsetY 25 the legs run between 125 and 75. The first covers 25
        // units and later ones 50, with times drawn from the same range.
        startY = at.y + OffsetY;
        endY = at.y - OffsetY;
        legY(StartTop);
    }
    if (OffsetX != 0) {
        startX = at.x + OffsetX;
        endX = at.x - OffsetX;
        legX(StartLeft);
    }
}

void UIMoveAnim::Stop() {
    tweenerY.kill();
    tweenerX.kill();
}

void UIMoveAnim::legY(bool toStart) {
    tweenerY = tween::localMoveYTo(&gameObject(), toStart ? startY : endY, drawTime())
                   .setEase(tween::Ease::Linear)
                   .onComplete([self = Handle<UIMoveAnim>(this), toStart] {
                       if (UIMoveAnim* s = self.get()) s->legY(!toStart);
                   });
}

void UIMoveAnim::legX(bool toStart) {
    // Set from the resting angles, not added to the current ones, so half turns never pile up over
    // many legs.
    if (turnChangeAngle)
        transform().setLocalEulerAngles(toStart ? defAngle : defAngle + Vec3{0, 180, 0});
    tweenerX = tween::localMoveXTo(&gameObject(), toStart ? startX : endX, drawTime())
                   .setEase(tween::Ease::Linear)
                   .onComplete([self = Handle<UIMoveAnim>(this), toStart] {
                       if (UIMoveAnim* s = self.get()) s->legX(!toStart);
                   });
}

}  // namespace fl
