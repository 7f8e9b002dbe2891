/*
 * Keeps an object drifting back and forth on one or both axes until it is stopped or killed. Play
 * takes the bounds from the current pose and StartMove starts a leg per axis; a leg that completes
 * starts the opposite one, so the motion sustains itself. PickUp halts it, PickDown resumes it,
 * and BeKilled sets isDead, which StartMove checks.
 */
#include "levels/tools/ChongMove.h"

#include "engine/core/game_object.h"
#include "engine/tween/all.h"
#include "runtime/GameRandom.h"
#include "sound/MyPlaySound.h"
#include "ui/helpers/MyUGUI.h"

namespace fl {

FL_REGISTER_COMPONENT(ChongMove) {
    t.op("Play", &ChongMove::Play);
    t.op("StartMove", &ChongMove::StartMove);
    t.op("FlowTop", &ChongMove::FlowTop);
    t.op("FlowDown", &ChongMove::FlowDown);
    t.op("FlowLeft", &ChongMove::FlowLeft);
    t.op("FlowRight", &ChongMove::FlowRight);
    t.op("Stop", &ChongMove::Stop);
    t.op("PickUp", &ChongMove::PickUp);
    t.op("PickDown", &ChongMove::PickDown);
    t.op("BeKilled", &ChongMove::BeKilled);
}

void ChongMove::start() { Play(); }

void ChongMove::Play() {
    // With y 100 and OffsetY 30 the bounds are 130 and 70: the first leg covers 30 units, the
    // later ones 60. Another Play would centre the path on wherever the object is then.
    const Vec3 p = transform().localPosition();
    const Vec3 r = transform().localEulerAngles();
    if (OffsetY != 0) {
        startY = p.y + OffsetY;
        endY = p.y - OffsetY;
        // The direction of the first leg gets the half turn, and the opposite one keeps the
        // starting rotation.
        rotateTop = rotateDown = r;
        (StartTop ? rotateTop : rotateDown).x += 180;
    }
    if (OffsetX != 0) {
        startX = p.x + OffsetX;
        endX = p.x - OffsetX;
        rotateLeft = rotateRight = r;
        (StartLeft ? rotateLeft : rotateRight).y += 180;
    }
    StartMove();
}

void ChongMove::StartMove() {
    if (isDead) return;
    if (OffsetY != 0) StartTop ? FlowTop() : FlowDown();
    if (OffsetX != 0) StartLeft ? FlowLeft() : FlowRight();
}

// Drawn anew for each leg, so with a range to draw from the two axes fall out of step.
float ChongMove::legTime() const { return GameRandom::Range(timeMin, timeMax); }

void ChongMove::face(bool turn, Vec3 euler) {
    if (turn) tween::localRotateTo(&gameObject(), euler, 0.2f, tween::RotateMode::Direct);
}

namespace {

template <typename Next>
tween::Tween leg(GameObject* o, bool vertical, float to, float seconds, Handle<ChongMove> self, Next next) {
    tween::Tween t = vertical ? tween::localMoveYTo(o, to, seconds) : tween::localMoveXTo(o, to, seconds);
    t.setEase(tween::Ease::Linear).onComplete([self, next] {
        if (ChongMove* c = self.get()) (c->*next)();
    });
    return t;
}

}  // namespace

void ChongMove::FlowTop() {
    face(ChangeLookAtTop, rotateTop);
    tweener1 = leg(&gameObject(), true, startY, legTime(), Handle<ChongMove>(this), &ChongMove::FlowDown);
}

void ChongMove::FlowDown() {
    face(ChangeLookAtTop, rotateDown);
    tweener1 = leg(&gameObject(), true, endY, legTime(), Handle<ChongMove>(this), &ChongMove::FlowTop);
}

void ChongMove::FlowLeft() {
    face(ChangeLookAtLeft, rotateLeft);
    tweener2 = leg(&gameObject(), false, startX, legTime(), Handle<ChongMove>(this), &ChongMove::FlowRight);
}

void ChongMove::FlowRight() {
    face(ChangeLookAtLeft, rotateRight);
    tweener2 = leg(&gameObject(), false, endX, legTime(), Handle<ChongMove>(this), &ChongMove::FlowLeft);
}

void ChongMove::Stop() {
    tweener1.kill();
    tweener2.kill();
}

void ChongMove::PickUp() {
    Stop();
    MyPlaySound::Play("虫子惨叫");
    if (GameObject* s = shadow.get()) s->setActive(false);
}

// The bounds are not taken again, so an object dropped elsewhere travels back to its old track,
// beginning with the StartTop and StartLeft directions.
void ChongMove::PickDown() {
    StartMove();
    if (GameObject* s = shadow.get()) s->setActive(true);
}

void ChongMove::BeKilled() {
    isDead = true;
    Stop();
    MyUGUI::FadeImmediate(&gameObject(), 0);
    MyPlaySound::Play("蚊子啊");
}

void ChongMove::remapAfterClone(const CloneMap& map) { shadow = map.remap(shadow); }

}  // namespace fl
