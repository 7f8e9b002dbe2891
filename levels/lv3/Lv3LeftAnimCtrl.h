#pragma once
// The left saw at work on the pumpkin: the saw dropped on the left opening
// is taken into a working slot and cuts the opening in two strokes, after
// which the cut-out piece falls away.
//
// AnimStart(juGO), times from the drop:
//   0      the saw goes into juSlot2_1 (to its origin, unturned, 0.2 s) and
//          that slot starts its back-and-forth
//   0.5    juSlot2_1Outer runs its path; "锯" half a second later; sawdust
//   2.6    the saw goes into juSlot2_3, turned (0, 180, 45), 0.2 s
//   2.71   the saw goes into juSlot2_2, the same turn, 0.1 s
//   3.01   juSlot2_2's back-and-forth and juSlot2_2Outer's path; "锯" again; sawdust
//   5.11   the saw goes home (and is done, when it is a drag item); the
//          opening's dotted line fades out (0.5 s); the piece ke2 slides to
//          keMovePos (0.5 s) and fades (0.5 s) with a small success, and
//          `finMsg` is sent
// A saw dropped again while the cut runs is ignored; the cut runs once.
// JuAnim2StartTest runs the cut with juGoTest; Finish sends `finMsg` at once.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "runtime/MyMessage.h"

namespace fl {

class GameObject;
class ParticleSystem;
class UIMoveAnim;
class UIMovePath;

class Lv3LeftAnimCtrl : public Component {
    FL_COMPONENT(Lv3LeftAnimCtrl, Component)

    static constexpr float kSettle = 0.2f;
    static constexpr float kFirstStroke = 0.5f;
    static constexpr float kSoundDelay = 0.5f;
    static constexpr float kTurnAt = 2.6f;
    static constexpr float kSecondSlotAt = 2.71f;
    static constexpr float kSecondSettle = 0.1f;
    static constexpr float kSecondStroke = 3.01f;
    static constexpr float kDoneAt = 5.11f;
    static constexpr float kLineFade = 0.5f;
    static constexpr float kPieceMove = 0.5f;
    static constexpr float kPieceFade = 0.5f;
    static constexpr const char* kSawSound = "锯";

    Handle<GameObject> xuXian2;  // optional: the opening's dotted line
    Handle<GameObject> juSlot2_1, juSlot2_2, juSlot2_3;
    Handle<GameObject> juSlot2_1Outer, juSlot2_2Outer;
    Handle<GameObject> ke2;
    Handle<GameObject> keMovePos;
    Handle<ParticleSystem> xiGuaParticle;  // optional sawdust
    Handle<GameObject> juGoTest;
    MyMessage finMsg;

    void AnimStart(GameObject* juGO);
    void Finish();
    void JuAnim2StartTest();

    bool isRunning() const { return m_running; }
    void remapAfterClone(const CloneMap& map) override;

private:
    void later(float seconds, void (Lv3LeftAnimCtrl::*step)());
    void firstStroke();
    void turn();
    void secondSlot();
    void secondStroke();
    void done();
    void sawdust();
    void settleIn(GameObject* slot, Vec3 euler, float seconds);

    Handle<GameObject> m_saw;
    bool m_running = false;
};

}  // namespace fl
