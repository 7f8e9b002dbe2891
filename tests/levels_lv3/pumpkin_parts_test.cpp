// The pumpkin level's working parts: the hand pump, the left saw's two
// strokes and the hammer that knocks the windows in.
#include "engine/core/game_object.h"
#include "interaction/drag/DragItem.h"
#include "levels/lv3/Lv3ChongQiJiCtrl.h"
#include "levels/lv3/Lv3KnockAnim.h"
#include "levels/lv3/Lv3LeftAnimCtrl.h"
#include "runtime/ObjectLook.h"
#include "tests/support/game_test.h"
#include "ui/tweens/UIMoveAnim.h"
#include "ui/tweens/UIMovePath.h"

namespace fltest {

// Counts the cuts it hears of.
class LeftCutListener : public fl::Component {
    // The registration further down makes LeftJuFinish reachable by its name, which is how the
    // saw's finish message finds it.
    FL_COMPONENT(LeftCutListener, fl::Component)
public:
    // A count instead of a flag, so a cut reported twice makes the test fail.
    int cuts = 0;
    void LeftJuFinish() { ++cuts; }
};
FL_REGISTER_COMPONENT(LeftCutListener) { t.op("LeftJuFinish", &LeftCutListener::LeftJuFinish); }

namespace {

using fl::GameObject;

struct PumpkinPartsTest : GameTest {
    GameObject* ui = nullptr;
    // The canvas is made first, because the tests and the derived fixture hang their elements
    // under it.
    PumpkinPartsTest() { build([&] { ui = canvas(); }); }
};

TEST_F(PumpkinPartsTest, ThePumpStartsUpAndAnAcceptedPressPushesItDownAndLetsItUp) {
    fl::Lv3ChongQiJiCtrl* pump = nullptr;
    build([&] {
        GameObject* go = element("ChongQiJi", ui, {}, {260, 360});
        pump = go->addComponent<fl::Lv3ChongQiJiCtrl>();
        pump->tanQi = element("Released", go, {}, {260, 360});
        pump->jiYa = element("Pressed", go, {}, {260, 360});
    });
    frame();
    EXPECT_FLOAT_EQ(alphaOf(pump->tanQi.get()), 1.0f);
    EXPECT_FLOAT_EQ(alphaOf(pump->jiYa.get()), 0.0f);
    EXPECT_TRUE(pump->AnimPlay());
    // The swing down is finished within 0.125 s, so the two pictures have fully changed places by
    // then.
    run(0.125f);
    EXPECT_FLOAT_EQ(alphaOf(pump->tanQi.get()), 0.0f);
    EXPECT_FLOAT_EQ(alphaOf(pump->jiYa.get()), 1.0f);
    struct Press {
        float after;  // seconds since the previous press tried
        bool accepted;
    };
    // 0.125 s in: too soon; 0.375 s: still too soon; 0.625 s: taken; 0.5 s after that: taken.
    for (const Press p : {Press{0, false}, Press{0.25f, false}, Press{0.25f, true}, Press{0.5f, true}}) {
        // A refused press does not restart the wait. If it did, the one at 0.625 s would come just
        // 0.25 s after the refused one at 0.375 s and be refused as well. Here exactly half a
        // second is enough, as the last press shows.
        run(p.after);
        EXPECT_EQ(pump->AnimPlay(), p.accepted) << "at " << fl::Time::time();
    }
    run(0.5f);
    EXPECT_FLOAT_EQ(alphaOf(pump->tanQi.get()), 1.0f);
    EXPECT_FLOAT_EQ(alphaOf(pump->jiYa.get()), 0.0f);
    // The presses taken at 0, 0.625 and 1.125 s each give one sound, and the two refused ones are
    // silent.
    EXPECT_EQ(soundCount(fl::Lv3ChongQiJiCtrl::kPumpSound), 3);
}

// Builds everything for one cut. The saw begins in its own slot, is handed through the two stroke
// slots and is expected back in that first slot at the end.
struct LeftSaw : PumpkinPartsTest {
    fl::Lv3LeftAnimCtrl* anim = nullptr;
    GameObject* home = nullptr;
    GameObject* saw = nullptr;
    LeftCutListener* level = nullptr;

    LeftSaw() {
        build([&] {
            GameObject* logic = GameObject::create("Logic");
            level = logic->addComponent<LeftCutListener>();
            home = element("Ju3Slot", ui, {-800, 0}, {140, 140});
            saw = element("Ju3", home, {}, {220, 120});
            saw->addComponent<fl::DragItem>();
            GameObject* cut = element("LeftCut", ui, {-150, 40}, {10, 10});
            anim = cut->addComponent<fl::Lv3LeftAnimCtrl>();
            GameObject* outer1 = element("JuSlot2_1Outer", cut, {}, {10, 10});
            GameObject* slot1 = element("JuSlot2_1", outer1, {}, {10, 10});
            // The move stays idle until the controller starts it, so the slot is at rest while the
            // saw is being placed.
            slot1->addComponent<fl::UIMoveAnim>()->AutoStart = false;
            auto* path1 = outer1->addComponent<fl::UIMovePath>();
            path1->moveTran = outer1;
            path1->posArray = {element("P1", cut, {0, -40}, {4, 4})};
            // The times pair with the points by index, so both arrays need the same length: one
            // point, reached in 1.5 s.
            path1->timeArray = {1.5f};
            GameObject* outer2 = element("JuSlot2_2Outer", cut, {}, {10, 10});
            GameObject* slot2 = element("JuSlot2_2", outer2, {}, {10, 10});
            slot2->addComponent<fl::UIMoveAnim>()->AutoStart = false;
            anim->juSlot2_1 = slot1;
            anim->juSlot2_1Outer = outer1;
            anim->juSlot2_2 = slot2;
            anim->juSlot2_2Outer = outer2;
            anim->juSlot2_3 = element("JuSlot2_3", cut, {0, 30}, {10, 10});
            anim->ke2 = element("Ke2", cut, {}, {80, 80});
            // The target hangs under the canvas and not under the cut, so the test compares world
            // heights.
            anim->keMovePos = element("KeMovePos", ui, {-150, -400}, {4, 4});
            anim->xuXian2 = element("XuXianLeft", cut, {}, {80, 80});
            // The finish message goes to the listener by name, and the text has to match the name
            // it was registered under.
            anim->finMsg = fl::MyMessage(logic, "LeftJuFinish");
        });
        frame();
    }
};

TEST_F(LeftSaw, TheSawCutsInTwoStrokesAndThePieceFallsAwayOnce) {
    fl::DragItem* tool = saw->getComponent<fl::DragItem>();
    // The saw is switched on before it is dropped, as a picked-up tool would be, so the change to
    // finished at the end can be seen.
    tool->Play();
    anim->AnimStart(saw);
    run(0.3f);
    EXPECT_EQ(saw->parent(), anim->juSlot2_1.get());
    run(2.6f);  // 2.9 s
    EXPECT_EQ(saw->parent(), anim->juSlot2_2.get());
    // The second stroke turns the saw by 45 degrees in its new slot.
    EXPECT_NEAR(saw->transform().localEulerAngles().z, 45.0f, 1e-3);
    // Dropped again mid-cut: nothing starts over.
    anim->AnimStart(saw);
    run(1.0f);  // 3.9 s
    EXPECT_EQ(level->cuts, 0);
    // One sound for each of the two strokes. The drop at 2.9 s adds none, and the cut is not
    // reported before the second stroke ends.
    EXPECT_EQ(soundCount(fl::Lv3LeftAnimCtrl::kSawSound), 2);
    run(1.5f);  // 5.4 s
    EXPECT_EQ(level->cuts, 1);
    EXPECT_EQ(saw->parent(), home);
    EXPECT_TRUE(tool->isFinish);
    run(1.2f);
    EXPECT_FLOAT_EQ(alphaOf(anim->xuXian2.get()), 0.0f);
    EXPECT_FLOAT_EQ(alphaOf(anim->ke2.get()), 0.0f);
    EXPECT_NEAR(anim->ke2->transform().position().y, anim->keMovePos->transform().position().y, 1e-3);
    EXPECT_EQ(soundCount("小成功"), 1);
    // A run started by the second drop at 2.9 s would end about 5.4 s later, near 8.3 s. The clock
    // stands at 12.6 s after this wait, so a second report would have come by now.
    run(6);
    EXPECT_EQ(level->cuts, 1);
}

TEST_F(PumpkinPartsTest, TheHammerKnocksThreeTimesAndASecondPlayWhileKnockingAddsNone) {
    fl::Lv3KnockAnim* knock = nullptr;
    build([&] {
        GameObject* go = element("Knock", ui, {}, {10, 10});
        knock = go->addComponent<fl::Lv3KnockAnim>();
        knock->hammer = element("Hammer", go, {60, 40}, {140, 140});
        knock->burst = element("Burst", go, {}, {160, 160});
    });
    frame();
    EXPECT_FLOAT_EQ(alphaOf(knock->hammer.get()), 0.0f);
    knock->Play();
    run(0.5f);
    // The second call comes in the middle of the knocking. A full Duration() is then waited from
    // here, so added or restarted knocks would show in the count.
    knock->Play();
    EXPECT_GE(knock->knocks(), 1);
    run(fl::Lv3KnockAnim::Duration());
    EXPECT_EQ(knock->knocks(), fl::Lv3KnockAnim::kKnocks);
    EXPECT_EQ(soundCount(fl::Lv3KnockAnim::kKnockSound), fl::Lv3KnockAnim::kKnocks);
    EXPECT_FALSE(knock->isKnocking());
    // Once done it may knock again.
    knock->Play();
    run(fl::Lv3KnockAnim::Duration() + 0.1f);
    // The counter runs on across plays and is not set back to zero, so two full rounds give twice
    // kKnocks.
    EXPECT_EQ(knock->knocks(), 2 * fl::Lv3KnockAnim::kKnocks);
}

}  // namespace
}  // namespace fltest
