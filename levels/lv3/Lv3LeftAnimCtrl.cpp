/*
 * Drives one sawing sequence from timers booked together in AnimStart, each calling a private step
 * on this component. The steps share m_saw, the object being moved from slot to slot, and
 * m_running, which is set once and never cleared. The last step releases the saw, clears away the
 * cut piece and sends finMsg to whoever waits for the result.
 */
#include "levels/lv3/Lv3LeftAnimCtrl.h"

#include "effects/ParticleManager.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/control.h"
#include "engine/tween/move.h"
#include "interaction/drag/DragItem.h"
#include "levels/kit/After.h"
#include "levels/kit/SawMoves.h"
#include "levels/kit/SceneEmitter.h"
#include "runtime/ObjectLook.h"
#include "sound/MyPlaySound.h"

namespace fl {

FL_REGISTER_COMPONENT(Lv3LeftAnimCtrl) {
    t.op("AnimStart", &Lv3LeftAnimCtrl::AnimStart);
    t.op("Finish", &Lv3LeftAnimCtrl::Finish);
    t.op("JuAnim2StartTest", &Lv3LeftAnimCtrl::JuAnim2StartTest);
}

namespace {

// Both later settles use this same turn, so the saw keeps its angle when it passes from juSlot2_3
// to juSlot2_2.
const Vec3 kTurned{0, 180, 45};

using kit::backAndForth;
using kit::runPath;

}  // namespace

void Lv3LeftAnimCtrl::later(float seconds, void (Lv3LeftAnimCtrl::*step)()) {
    kit::after(this, seconds, [step](Lv3LeftAnimCtrl& c) { (c.*step)(); });
}

void Lv3LeftAnimCtrl::settleIn(GameObject* slot, Vec3 euler, float seconds) {
    kit::settleInto(m_saw.get(), slot, euler, seconds);
}

void Lv3LeftAnimCtrl::AnimStart(GameObject* juGO) {
    // A null saw is refused before m_running is set, so such a call does not use up the single
    // run.
    if (m_running || !juGO) return;
    m_running = true;
    m_saw = Handle<GameObject>(juGO);
    if (DragItem* tool = juGO->getComponent<DragItem>()) tool->ActionStart();
    settleIn(juSlot2_1.get(), {}, kSettle);
    backAndForth(juSlot2_1.get(), true);
    // These delays all count from the drop, not from the step before, so changing one constant
    // leaves the others where they are.
    later(kFirstStroke, &Lv3LeftAnimCtrl::firstStroke);
    later(kTurnAt, &Lv3LeftAnimCtrl::turn);
    later(kSecondSlotAt, &Lv3LeftAnimCtrl::secondSlot);
    later(kSecondStroke, &Lv3LeftAnimCtrl::secondStroke);
    later(kDoneAt, &Lv3LeftAnimCtrl::done);
}

void Lv3LeftAnimCtrl::sawdust() { kit::playEmitter(xiGuaParticle.get()); }

void Lv3LeftAnimCtrl::firstStroke() {
    // The path moves the outer object while the slot inside it swings to and fro, so the saw gets
    // both motions at once.
    runPath(juSlot2_1Outer.get());
    MyPlaySound::Play(kSawSound, kSoundDelay);
    sawdust();
}

// This settle would last until 2.8 s, but secondSlot takes the saw over at 2.71 s and finishes at
// 2.81 s, ahead of the second stroke at 3.01 s.
void Lv3LeftAnimCtrl::turn() {
    backAndForth(juSlot2_1.get(), false);
    settleIn(juSlot2_3.get(), kTurned, kSettle);
}

void Lv3LeftAnimCtrl::secondSlot() { settleIn(juSlot2_2.get(), kTurned, kSecondSettle); }

void Lv3LeftAnimCtrl::secondStroke() {
    backAndForth(juSlot2_2.get(), true);
    runPath(juSlot2_2Outer.get());
    MyPlaySound::Play(kSawSound, kSoundDelay);
    sawdust();
}

void Lv3LeftAnimCtrl::done() {
    backAndForth(juSlot2_2.get(), false);
    MyPlaySound::Stop(kSawSound);
    if (GameObject* saw = m_saw.get()) {
        if (DragItem* tool = saw->getComponent<DragItem>()) {
            tool->ActionEnd();
            tool->PlayNext();
            tool->BackHome();
        }
    }
    if (ParticleSystem* dust = xiGuaParticle.get()) dust->stop();
    if (GameObject* line = xuXian2.get()) look::fade(line, 0.0f, kLineFade);
    if (GameObject* piece = ke2.get()) {
        if (GameObject* to = keMovePos.get()) {
            // The callback keeps a handle because the piece may be gone when the move ends. With
            // no keMovePos the piece fades where it is.
            tween::moveTo(piece, to->transform().position(), kPieceMove).onComplete([h = Handle<GameObject>(piece)] {
                if (GameObject* p = h.get()) look::fade(p, 0.0f, kPieceFade);
            });
        } else {
            look::fade(piece, 0.0f, kPieceFade);
        }
        if (ParticleManager* particles = ParticleManager::Instance()) particles->SmallSuccess(piece);
    }
    MyPlaySound::SmallSuccess();
    // The message goes out at once, so the receiver acts while the piece is still sliding and
    // fading.
    Finish();
}

void Lv3LeftAnimCtrl::Finish() { finMsg.SendMessage(); }

void Lv3LeftAnimCtrl::JuAnim2StartTest() { AnimStart(juGoTest.get()); }

void Lv3LeftAnimCtrl::remapAfterClone(const CloneMap& map) {
    xuXian2 = map.remap(xuXian2);
    juSlot2_1 = map.remap(juSlot2_1);
    juSlot2_2 = map.remap(juSlot2_2);
    juSlot2_3 = map.remap(juSlot2_3);
    juSlot2_1Outer = map.remap(juSlot2_1Outer);
    juSlot2_2Outer = map.remap(juSlot2_2Outer);
    ke2 = map.remap(ke2);
    keMovePos = map.remap(keMovePos);
    xiGuaParticle = map.remap(xiGuaParticle);
    juGoTest = map.remap(juGoTest);
    finMsg.TargetGO = map.remap(finMsg.TargetGO);
}

}  // namespace fl
