#pragma once
// The chestnut of the chestnut level ("Lv4") and what the tools do to it.
//
//   ActionStart(hook)    the hook dropped on the hook ring: it snaps on (0.1 s),
//                        the spirit flies to its grip (0.5 s) and pulls the
//                        chestnut in (4 s) while the workshop zooms; then the
//                        view settles, the hook goes home, GouZiGameOver
//   JuAnimStart(saw)     the first saw dropped on the shell's line: it settles
//                        in its slot; from 0.5 s it saws ("锯" at 1, 2.5 and
//                        4.5 s), sawdust from 1.5 s while it travels down the
//                        line for 6 s; then the shell splits open, the line
//                        goes, the saw goes home and 0.3 s later Ju2Ready
//   Ju2Ready             the first saw makes way for the second, which can be
//                        picked up
//   JuAnim2Start(saw)    the second saw dropped on the door's line: up the
//                        left side (from 0.5 s), turned round at the top
//                        (4.6 s), down the right side (from 4.9 s), sawdust
//                        on each side; at 9 s it goes home, done, the line
//                        goes, the door piece falls away, JuGameOver
//   XuXian1Show          the shell's dotted line fades in
//   HideGuoRou           the flesh in the doorway is gone (with a burst)
//   ShowJiaZi            the door frame fades in (with a burst)
//   ChangeShaFa(seat)    a seat card is tapped: that cushion shows; the done
//                        button pops up the first time
//   ShowFinishBtn        the done button, once
//   Finish               done pressed (its first press only, after a pick):
//                        the cushion shown is stored, ZuoDianFinish
//
// Each tool's action runs once, and the seat can no longer change once done
// is pressed.
#include "engine/core/component.h"
#include "engine/core/object.h"

#include <set>
#include <string>

namespace fl {

class CutOpen;
class ChangeDisplayManager;
class DragItem;
class ParticleSystem;
class ScaleController;
class ViewItemDisplay;

class Lv2LiZiCtrl : public Component {
    FL_COMPONENT(Lv2LiZiCtrl, Component)

    static constexpr float kHookSnapSeconds = 0.1f;
    static constexpr float kGripSeconds = 0.5f;
    static constexpr float kPullSeconds = 4.0f;
    static constexpr float kSettleSeconds = 0.2f;
    static constexpr float kSawStart = 0.5f;
    static constexpr float kSawSounds[3] = {0.5f, 2.0f, 4.0f};
    static constexpr float kDustDelay = 1.0f;
    static constexpr float kCarryDelay = 1.0f;
    static constexpr float kCarrySeconds = 6.0f;
    static constexpr float kLineFade = 0.5f;
    static constexpr float kSecondSawDelay = 0.3f;
    static constexpr float kSecondSoundDelay = 0.5f;
    static constexpr float kLeftDust = 1.3f;
    static constexpr float kTurnAt = 4.6f;
    static constexpr float kRightAt = 4.9f;
    static constexpr float kRightDust = 5.7f;
    static constexpr float kDoorDone = 9.0f;
    static constexpr float kPieceFall = 0.5f;
    static constexpr float kPieceFade = 0.5f;
    static constexpr float kFrameFade = 0.5f;
    static constexpr const char* kSawSound = "锯";
    static constexpr const char* kSeatLog = "Lv4 seat chosen:";

    Handle<GameObject> display;  // the chestnut's pictures
    Handle<GameObject> movePos;  // where it is pulled to
    Handle<GameObject> guoRou;   // the flesh in the doorway
    Handle<GameObject> gouSlot, gouPos;  // where the hook hangs on; where the spirit grips
    Handle<ScaleController> bjScaleCtrl, bjScaleCtrl2;  // the workshop's zoom during and after the pull
    Handle<GameObject> jingLing1;
    Handle<DragItem> juZi1, juZi2;
    // The first saw's slot (with its back-and-forth), its carrier and where
    // the carrier goes along the shell's line.
    Handle<GameObject> juSlot, juSlot1Outer, juMovePos;
    Handle<CutOpen> ciKe;  // the spiny shell
    Handle<GameObject> xuXian1, xuXian2;  // the dotted lines of the shell and the door
    Handle<ParticleSystem> liZi1, liZi2, liZi3;  // sawdust: shell, door left, door right
    // The second saw's slots (the first two with a back-and-forth, on
    // carriers with path movers; the third turns it round at the top).
    Handle<GameObject> juSlot2_1, juSlot2_2, juSlot2_3;
    Handle<GameObject> juSlot2_1Outer, juSlot2_2Outer;
    Handle<GameObject> ke2, keMovePos;  // the door piece and where it falls
    Handle<GameObject> jiaZi;           // the door frame on the house
    Handle<ChangeDisplayManager> chagneDisplayManager;  // the cushions
    Handle<ViewItemDisplay> finishBtn;
    bool finishBtnIsShowing = false;

    void start() override;

    void ActionStart(GameObject* gouGO);
    void JuAnimStart(GameObject* juGO);
    void Ju2Ready();
    void JuAnim2Start(GameObject* juGO);
    void XuXian1Show();
    void HideGuoRou();
    void ShowJiaZi();
    void ChangeShaFa(GameObject* shaFaGO);
    void ShowFinishBtn();
    void Finish();

    bool finished() const { return m_finished; }

    void remapAfterClone(const CloneMap& map) override;

private:
    bool once(const char* action);
    void shellSawn();
    void doorSawn();
    std::set<std::string> m_done;
    Handle<DragItem> m_hook, m_saw1, m_saw2;
    bool m_finished = false;
};

}  // namespace fl
