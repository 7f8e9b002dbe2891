/*
 * Sends an object along x between two ends in an endless loop. start() fixes both ends once and,
 * with AutoStart, calls Play(); the tween's completion puts the object back at the start end and
 * calls Play() again.
 */
#include "levels/tools/Cloud2DMoveAnim.h"

#include "engine/core/game_object.h"
#include "engine/tween/all.h"
#include "engine/ui/canvas.h"
#include "runtime/GameRandom.h"

#include <cmath>

namespace fl {

FL_REGISTER_COMPONENT(Cloud2DMoveAnim) { t.op("Play", &Cloud2DMoveAnim::Play); }

void Cloud2DMoveAnim::start() {
    const Vec3 here = transform().position();
    const float width = transform().width() * 0.01f;
    float left = here.x - 9.6f, right = here.x + 9.6f;
    // The root canvas sets the edges; without a canvas they lie 9.6 to each side of the starting
    // position. Taking min and max over all four corners makes the result independent of their
    // order.
    if (auto* canvas = gameObject().getComponentInParent<ui::Canvas>(true)) {
        const auto corners = canvas->rootCanvas()->transform().worldCorners();
        left = std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
        right = std::max({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    }
    leftPos = {left - width, here.y, here.z};
    rightPos = {right + width, here.y, here.z};
    if (AutoStart) Play();
}

void Cloud2DMoveAnim::Play() {
    const float target = Left2Right ? rightPos.x : leftPos.x;
    const float restart = Left2Right ? leftPos.x : rightPos.x;
    // Not completed: its completion would start another crossing.
    tweener.kill();
    const float span = std::abs(restart - target);
    // With ends at -12 and 12 and the object at 6 going right, part is 6 / 24 = 0.25, so a drawn
    // 15 s becomes 3.75 s.
    const float part = span > 0 ? std::abs(transform().position().x - target) / span : 0;
    const float seconds = GameRandom::Range(durationMin, durationMax) * part;
    tweener = tween::moveXTo(&gameObject(), target, seconds).setEase(tween::Ease::Linear);
    tweener.onComplete([self = Handle<Cloud2DMoveAnim>(this), restart] {
        Cloud2DMoveAnim* c = self.get();
        if (!c) return;
        Vec3 p = c->transform().position();
        p.x = restart;
        c->transform().setPosition(p);
        c->Play();
    });
}

}  // namespace fl
