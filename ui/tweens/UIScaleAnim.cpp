/*
 * Alternates between two scales through leg, with ToMax and ToMin starting each other for as long
 * as the loop flag is passed on. Ease and duration are read as each leg begins, so a change to
 * them shows from the next leg.
 */
#include "ui/tweens/UIScaleAnim.h"

#include "engine/core/game_object.h"
#include "engine/tween/scale.h"
#include "ui/helpers/ArrayTools.h"

namespace fl {

FL_REGISTER_COMPONENT(UIScaleAnim) {
    t.op("Play", &UIScaleAnim::Play);
    t.op("Stop", &UIScaleAnim::Stop);
    t.op("ToMax", &UIScaleAnim::ToMax);
    t.op("ToMin", &UIScaleAnim::ToMin);
}

void UIScaleAnim::start() {
    if (autoStart) ToMax(true);
}

float UIScaleAnim::drawDuration() const { return GameRandom::Range(durationMin, durationMax); }

void UIScaleAnim::leg(Vec3 to, bool isLoop, bool towardsMax) {
    tweener.kill();
    tweener = tween::scaleTo(&gameObject(), to, drawDuration()).setEase(ease);
    // With no callback attached the chain ends with this leg, which is how Stop settles the object
    // without starting another breath.
    if (!isLoop) return;
    tweener.onComplete([self = Handle<UIScaleAnim>(this), towardsMax] {
        UIScaleAnim* s = self.get();
        if (!s) return;
        if (towardsMax)
            s->ToMin(true);
        else
            s->ToMax(true);
    });
}

void UIScaleAnim::ToMax(bool isLoop) { leg(scaleMax, isLoop, true); }

void UIScaleAnim::ToMin(bool isLoop) { leg(scaleMin, isLoop, false); }

void UIScaleAnim::Play() {
    isPlaying = true;
    ToMax(true);
}

void UIScaleAnim::Stop() {
    isPlaying = false;
    leg(Vec3::one(), false, false);
}

}  // namespace fl
