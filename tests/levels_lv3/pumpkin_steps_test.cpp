// The pumpkin level's step controller: the dotted lines and saws of the
// three cuts, the pumping game, the pop, and what it stores at the end.
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "interaction/drag/DragItem.h"
#include "levels/lv1_2/GuanZiCtrl.h"
#include "levels/lv3/Lv3ChongQiJiCtrl.h"
#include "levels/lv3/Lv3KnockAnim.h"
#include "levels/lv3/Lv3NanGuaCtrl.h"
#include "runtime/MySuperInvoke.h"
#include "runtime/ObjectLook.h"
#include "runtime/touch/PointerDown.h"
#include "shell/progress/PlayerSaveData.h"
#include "shell/progress/SaveData.h"
#include "tests/support/game_test.h"
#include "tests/support/prefs_folder.h"
#include "ui/buttons/UIButtonChange.h"
#include "ui/results/VictoryView.h"
#include "ui/results/VictoryViewTemplate.h"
#include "ui/tweens/UIMoveAnim.h"
#include "ui/views/ViewItemDisplay.h"

namespace fltest {
namespace {

using fl::GameObject;
using fl::Lv3NanGuaCtrl;

// Most tests call make() first, which fills the pointers. The pop test builds controllers of its
// own instead and leaves ctrl null.
struct PumpkinStepsTest : GameTest {
    PrefsFolder folder;
    GameObject* ui = nullptr;
    Lv3NanGuaCtrl* ctrl = nullptr;
    fl::Lv3ChongQiJiCtrl* pump = nullptr;
    // Holds the same pictures in the same order as the controller's displayArray, so an index here
    // is also a stage index there.
    std::vector<GameObject*> stages;

    PumpkinStepsTest() { build([&] { ui = canvas(); }); }

    // A controller with its lines, holes, saws, a balloon of `stageCount`
    // stages, the pump and its handle, and the style parents.
    void make(int stageCount = 5) {
        build([&] {
            // The victory screen's template has to exist before a test calls Finish, which is
            // expected to play the victory sound.
            fl::VictoryViewTemplate::Build(nullptr);
            GameObject* logic = GameObject::create("Logic");
            ctrl = logic->addComponent<Lv3NanGuaCtrl>();
            ctrl->xuXian1 = element("XuXianRight", ui, {150, 40}, {80, 80});
            ctrl->xuXian2 = element("XuXianDoor", ui, {0, 24}, {120, 120});
            ctrl->xuXian3 = element("XuXianLeft", ui, {-150, 40}, {80, 80});
            ctrl->kongRight = element("HoleRight", ui, {150, 40}, {80, 80});
            ctrl->kongCenter = element("HoleDoor", ui, {0, 24}, {120, 120});
            GameObject* strip = element("Saws", ui, {-800, 0}, {140, 400});
            auto* pack = strip->addComponent<fl::UIButtonChange>();
            ctrl->juPack = pack;
            const char* names[] = {"Ju1", "Ju2", "Ju3"};
            for (const char* name : names) {
                GameObject* slot = element(std::string(name) + "Slot", strip, {}, {140, 140});
                // Slots are added in the order of the cuts, so pack index 0 is the right saw, 1
                // the door's and 2 the left one.
                pack->viewItems.push_back(slot->addComponent<fl::ViewItemDisplay>());
                GameObject* saw = element(name, slot, {}, {120, 80});
                saw->addComponent<fl::DragItem>();
            }
            // Each slot has the saw as its single child, so children()[0] is the saw itself.
            // Adding another child ahead of it would give the controller the wrong object.
            ctrl->ju1UI = pack->viewItems[0]->gameObject().children()[0];
            ctrl->ju2UI = pack->viewItems[1]->gameObject().children()[0];
            ctrl->ju3UI = pack->viewItems[2]->gameObject().children()[0];
            GameObject* balloon = element("QiQiu", ui, {0, 300}, {400, 440});
            ctrl->qiQiu = balloon;
            for (int i = 0; i < stageCount; ++i) {
                stages.push_back(element("Stage" + std::to_string(i), balloon, {}, {400, 440}));
                ctrl->itemDisplayInOrder.displayArray.push_back(stages.back());
            }
            GameObject* pumpGo = element("ChongQiJi", ui, {400, -200}, {260, 360});
            ctrl->chongQiJi = pumpGo;
            pump = pumpGo->addComponent<fl::Lv3ChongQiJiCtrl>();
            pump->tanQi = element("Released", pumpGo, {}, {260, 360});
            pump->jiYa = element("Pressed", pumpGo, {}, {260, 360});
            // Far off to the right, where the pump is expected to end up once the balloon is full.
            pump->outScreenPos = element("Out", ui, {1400, -200}, {10, 10});
            ctrl->chongQiJiCtrl = pump;
            // The handle is a child of the pump, so it moves with it when the pump leaves the
            // screen.
            ctrl->DaQiBtn = element("Handle", pumpGo, {0, 150}, {220, 220});
            ctrl->cheJiaParent = styles("CheJia", {"CheJia_Gold", "CheJia_Vine", "CheJia_Silver"});
            ctrl->cheChuangParent = styles("CheChuang", {"CheChuang_Round", "CheChuang_Heart", "CheChuang_Star"});
            ctrl->cheLunParent = styles("CheLun", {"CheLun_Spoke", "CheLun_Flower", "CheLun_Candy"});
        });
        // One frame lets the new components start before a test looks at them.
        frame();
    }

    // Every style begins transparent, which means that nothing is chosen yet. The order of the
    // names is the order of the children, which choose() relies on.
    GameObject* styles(const std::string& name, const std::vector<std::string>& names) {
        GameObject* p = element(name, ui, {}, {300, 300});
        for (const std::string& n : names) fl::look::setAlpha(element(n, p, {}, {300, 300}), 0.0f);
        return p;
    }

    // Raising a style to full alpha is what marks it as chosen. Index 1 under CheJia, for example,
    // is CheJia_Vine. An earlier choice is not cleared.
    void choose(GameObject* parent, int index) { fl::look::setAlpha(parent->children()[index], 1.0f); }

    // Fires the handle's trigger directly, with no finger and no hit test, so a press arrives even
    // after the pump has left the screen. The component is used without a null check, so call this
    // after the controller has been set up.
    void press() { ctrl->DaQiBtn->getComponent<fl::PointerDown>()->trigger.invoke(); }

    // Returns the index if exactly one stage is more than half opaque. Otherwise the result is
    // negative and tells how many were seen: none gives -2 and two give -4, so it cannot be
    // mistaken for a stage.
    int shownStage() const {
        int shown = -1, count = 0;
        for (std::size_t i = 0; i < stages.size(); ++i)
            if (alphaOf(stages[i]) > 0.5f) shown = static_cast<int>(i), ++count;
        return count == 1 ? shown : -2 - count;
    }

    void startPumping() {
        ctrl->ShowChongQiJi();
        // The wait lets the pump and the first stage finish appearing, so the tests begin with
        // stage 0 fully shown.
        run(0.6f);
    }
};

TEST_F(PumpkinStepsTest, EachDottedLineShowsOnlyWhileItsCutIsToBeMade) {
    make();
    for (GameObject* line : {ctrl->xuXian1.get(), ctrl->xuXian2.get(), ctrl->xuXian3.get()})
        EXPECT_FLOAT_EQ(alphaOf(line), 0.0f) << line->name();
    struct Stage {
        std::function<void()> step;
        float right, door, left, holeRight, holeDoor;
    };
    // Each row gives the alpha of the three lines and then of the two holes after its step. A line
    // goes once its cut is made, while a hole stays open, which is why the hole columns do not
    // fall back to 0.
    const std::vector<Stage> stages = {
        {[&] { ctrl->GuanZiFinish(); }, 1, 0, 0, 0, 0},
        {[&] { ctrl->RightJuFinish(); }, 0, 1, 0, 1, 0},
        {[&] { ctrl->CenterJuFinish(); }, 0, 0, 1, 1, 1},
    };
    for (std::size_t i = 0; i < stages.size(); ++i) {
        stages[i].step();
        // Long enough for the fades to finish, so exact values can be compared.
        run(0.6f);
        EXPECT_FLOAT_EQ(alphaOf(ctrl->xuXian1.get()), stages[i].right) << "after step " << i;
        EXPECT_FLOAT_EQ(alphaOf(ctrl->xuXian2.get()), stages[i].door) << "after step " << i;
        EXPECT_FLOAT_EQ(alphaOf(ctrl->xuXian3.get()), stages[i].left) << "after step " << i;
        EXPECT_FLOAT_EQ(alphaOf(ctrl->kongRight.get()), stages[i].holeRight) << "after step " << i;
        EXPECT_FLOAT_EQ(alphaOf(ctrl->kongCenter.get()), stages[i].holeDoor) << "after step " << i;
    }
}

TEST_F(PumpkinStepsTest, TheMachineRunsWithTheStripAwayAndReportsBackToTheLevel) {
    make();
    fl::GuanZiCtrl* machine = nullptr;
    build([&] { machine = element("GuanZi", ui, {}, {10, 10})->addComponent<fl::GuanZiCtrl>(); });
    frame();
    // The machine has to be set before ShowGuanZi, because that step points the machine's finish
    // message at this controller.
    ctrl->guanZiCtrl = machine;
    ctrl->ShowGuanZi();
    EXPECT_EQ(machine->finMsg.TargetGO.get(), &ctrl->gameObject());
    EXPECT_EQ(machine->finMsg.MessageName, "GuanZiFinish");
    // Sent by hand in place of a full run of the machine. The finish step is then expected to go
    // straight on to making the right saw ready.
    machine->finMsg.SendMessage();
    EXPECT_TRUE(ctrl->hasRun("GuanZiFinish"));
    EXPECT_TRUE(ctrl->hasRun("RightJuStandy"));
}

TEST_F(PumpkinStepsTest, EverySawCanBePickedUpWhenItsTurnComes) {
    make();
    auto saw = [&](const fl::Handle<GameObject>& h) { return h->getComponent<fl::DragItem>(); };
    ctrl->GuanZiFinish();
    // No frame runs between a step and its checks, so a saw has to be switched on within the step
    // itself. The next saw stays off until its own turn.
    EXPECT_TRUE(saw(ctrl->ju1UI)->isActive);
    EXPECT_FALSE(saw(ctrl->ju2UI)->isActive);
    ctrl->RightJuFinish();
    EXPECT_TRUE(saw(ctrl->ju2UI)->isActive);
    EXPECT_FALSE(saw(ctrl->ju3UI)->isActive);
    EXPECT_EQ(ctrl->juPack->index, 1);
    ctrl->CenterJuFinish();
    EXPECT_TRUE(saw(ctrl->ju3UI)->isActive);
    EXPECT_EQ(ctrl->juPack->index, 2);
    // A late second report of the centre cut does not switch the saws on again.
    ctrl->CenterJuFinish();
    EXPECT_EQ(ctrl->juPack->index, 2);
    ctrl->LeftJuFinish();
    EXPECT_FALSE(saw(ctrl->ju3UI)->isActive);
    // The last saw is both switched off and marked finished, so it cannot be picked up again.
    EXPECT_TRUE(saw(ctrl->ju3UI)->isFinish);
}

TEST_F(PumpkinStepsTest, TappingFasterThanTwiceASecondBlowsTheBalloonUpOncePerHalfSecond) {
    make(5);
    startPumping();
    EXPECT_EQ(shownStage(), 0);
    // Taps every 0.1 s for 1.2 s: accepted at 0, 0.5 and 1.0 s.
    for (int i = 0; i < 12; ++i) {
        press();
        run(0.1f);
    }
    EXPECT_EQ(soundCount(fl::Lv3ChongQiJiCtrl::kPumpSound), 3);
    run(0.5f);
    // The stages follow their taps by half a second, at 0.5, 1.0 and 1.5 s, and the clock stands
    // at 1.7 s. Stage 3 shows, and as the last of the five is stage 4 the game is still going.
    EXPECT_EQ(shownStage(), 3);
    EXPECT_FALSE(ctrl->hasRun("DaQiGameOver"));
}

TEST_F(PumpkinStepsTest, EachAcceptedTapShowsTheNextStageHalfASecondLater) {
    make(5);
    startPumping();
    press();
    // The checks at 0.45 s and 0.7 s stand on either side of the half-second delay.
    run(0.45f);
    EXPECT_EQ(shownStage(), 0);
    run(0.25f);
    EXPECT_EQ(shownStage(), 1);
}

TEST_F(PumpkinStepsTest, TheFullBalloonEndsTheGameOnceAndLaterTapsReachNothing) {
    // Three stages need just two presses, as stage 0 shows from the start.
    make(3);
    startPumping();
    for (int i = 0; i < 2; ++i) {
        press();
        // The wait is longer than both the pump's own pause and the delay before the stage shows,
        // so every press here counts.
        run(0.75f);
    }
    EXPECT_EQ(shownStage(), 2);
    EXPECT_TRUE(ctrl->hasRun("DaQiGameOver"));
    EXPECT_FALSE(ctrl->isPumping());
    // Later presses are measured against this count, so the test does not depend on how many
    // sounds the filling took.
    const int pumped = soundCount(fl::Lv3ChongQiJiCtrl::kPumpSound);
    for (int i = 0; i < 4; ++i) {
        press();
        run(0.75f);
    }
    EXPECT_EQ(soundCount(fl::Lv3ChongQiJiCtrl::kPumpSound), pumped);
    EXPECT_EQ(shownStage(), 2);
    // The pump has slid off the screen.
    run(0.5f);
    EXPECT_NEAR(pump->gameObject().transform().position().x, pump->outScreenPos->transform().position().x, 1e-3);
}

TEST_F(PumpkinStepsTest, APressTakenAsTheBalloonFillsCannotStepPastTheLastStage) {
    make(3);
    startPumping();
    press();
    run(0.75f);
    EXPECT_EQ(shownStage(), 1);
    // A press lands in the very frame in which the stage of the one before
    // falls due, just before that stage shows (the last one).
    fl::MySuperInvoke::Run(0.5f, [&] { press(); });
    // This press has to come after the timer above is set. Both fall due 0.5 s from now, and the
    // timer set first goes first, which puts the extra press just ahead of the last stage.
    press();
    run(1.2f);
    EXPECT_TRUE(ctrl->hasRun("DaQiGameOver"));
    // With three stages the highest index is 2, so the extra press has not moved it to 3.
    EXPECT_EQ(ctrl->itemDisplayInOrder.currentIndex, 2);
    EXPECT_EQ(shownStage(), 2);
    // So the first step down after the pop is seen.
    ctrl->QiQiuPo();
    run(0.125f);
    // Had the index run on to 3, this first step down would merely bring it back to 2, and the
    // full balloon would seem not to react.
    EXPECT_EQ(ctrl->itemDisplayInOrder.currentIndex, 1);
    EXPECT_LT(alphaOf(stages[2]), 1.0f);
}

TEST_F(PumpkinStepsTest, ThePopStepsBackFiveStagesAndNeverBelowTheFirst) {
    struct Case {
        int stages;
        int after;
    };
    // Sounds are counted over the whole test and not for each case, so the expected number goes up
    // by one each time round.
    int pops = 0;
    // The result is the last index minus five, but at least 0. Seven stages go from 6 to 1, six go
    // from 5 to 0, and three would go from 2 to -3 and stop at 0.
    for (const Case c : {Case{3, 0}, Case{5, 0}, Case{6, 0}, Case{7, 1}}) {
        Lv3NanGuaCtrl* popped = nullptr;
        std::vector<GameObject*> pictures;
        build([&] {
            popped = GameObject::create("Logic")->addComponent<Lv3NanGuaCtrl>();
            GameObject* balloon = element("QiQiu", ui, {0, 300}, {400, 440});
            popped->qiQiu = balloon;
            for (int i = 0; i < c.stages; ++i) {
                pictures.push_back(element("Stage" + std::to_string(i), balloon, {}, {400, 440}));
                popped->itemDisplayInOrder.displayArray.push_back(pictures.back());
            }
        });
        frame();
        popped->itemDisplayInOrder.Play();
        // Play shows stage 0 and each further call moves on by one, so the balloon is full before
        // the pop.
        for (int i = 1; i < c.stages; ++i) popped->itemDisplayInOrder.ShowNext();
        run(0.6f);
        popped->QiQiuPo();
        // A second pop straight away must not step back another five: with seven stages that would
        // end at 0 and not at 1.
        popped->QiQiuPo();
        run(2.6f);
        EXPECT_EQ(popped->itemDisplayInOrder.currentIndex, c.after) << c.stages << " stages";
        // Every picture is checked, so a stage left visible on the way down is found as well as a
        // wrong index.
        for (int i = 0; i < c.stages; ++i)
            EXPECT_FLOAT_EQ(alphaOf(pictures[i]), i == c.after ? 1.0f : 0.0f) << c.stages << " stages, stage " << i;
        EXPECT_EQ(soundCount(Lv3NanGuaCtrl::kDeflateSound), ++pops);
        engine.destroy(&popped->gameObject());
        // The balloon hangs under the canvas and not under its controller, so it has to be
        // destroyed separately. The frame after it lets both go before the next case builds
        // objects with the same names.
        engine.destroy(popped->qiQiu.get());
        frame();
    }
}

TEST_F(PumpkinStepsTest, TheFullBalloonLiftsThePumpkinAndThePopBringsItHome) {
    make(3);
    GameObject* home = nullptr;
    build([&] {
        home = element("Carriage", ui, {-60, -120}, {10, 10});
        ctrl->nanGuaHeQiQiu = element("NanGuaHeQiQiu", home, {}, {600, 480});
        // Keeps the hovering from starting by itself, so the pumpkin rests at home until the
        // balloon lifts it.
        ctrl->nanGuaHeQiQiu->addComponent<fl::UIMoveAnim>()->AutoStart = false;
        ctrl->flyMovePos = element("Fly", ui, {-60, 260}, {10, 10});
        // The shadow hangs under the carriage and not under the pumpkin, so it does not rise with
        // it.
        ctrl->nanGuaYingZi = element("Shadow", home, {0, -216}, {600, 60});
    });
    frame();
    startPumping();
    for (int i = 0; i < 2; ++i) {
        press();
        run(0.75f);
    }
    ASSERT_TRUE(ctrl->hasRun("DaQiGameOver"));
    run(0.6f + 2.0f + 0.2f);
    // Up there, hovering within its bob (25 UI units, a quarter of a world unit).
    EXPECT_NEAR(ctrl->nanGuaHeQiQiu->transform().position().y, ctrl->flyMovePos->transform().position().y, 0.26);
    EXPECT_TRUE(ctrl->hasRun("ShowClass2_1View"));
    EXPECT_FLOAT_EQ(alphaOf(ctrl->nanGuaYingZi.get()), 0.0f);
    // The shadow shrinks to a tenth of its size as well as fading, so both values are checked.
    EXPECT_NEAR(ctrl->nanGuaYingZi->transform().localScale().x, 0.1f, 1e-3);

    ctrl->QiQiuPo();
    run(0.75f + 2.0f + 0.2f);
    // The local height is relative to the carriage, so 0 means that the pumpkin is exactly back
    // where it was built.
    EXPECT_NEAR(ctrl->nanGuaHeQiQiu->transform().localPosition().y, 0.0f, 1e-3);
    // Checked on both sides: at 2.95 s after the pop the pumpkin is home but the closing talk has
    // not begun, and a second later it has.
    EXPECT_FALSE(ctrl->hasRun("PlotEndPlay"));
    run(1.0f);
    EXPECT_TRUE(ctrl->hasRun("PlotEndPlay"));
    run(0.6f);
    EXPECT_FLOAT_EQ(alphaOf(ctrl->qiQiu.get()), 0.0f);
}

TEST_F(PumpkinStepsTest, TheChosenWheelsComeInBeforeThePlainOnesGoAndTheNeedleShows) {
    make();
    fl::ViewItemDisplay* needle = nullptr;
    build([&] {
        for (const char* side : {"Back", "Front"}) {
            GameObject* plain = element(std::string("Plain") + side, ui, {}, {200, 200});
            GameObject* chosen = element(std::string("Chosen") + side, ui, {}, {200, 200});
            fl::look::setAlpha(chosen, 0.0f);
            ctrl->cheLunOlds.emplace_back(plain);
            // Plain and chosen wheels are paired by index, with the back wheels at 0 and the front
            // ones at 1, so both lists are filled in the same pass.
            ctrl->cheLunNews.emplace_back(chosen);
        }
        needle = element("CiView", ui, {700, 0}, {240, 240})->addComponent<fl::ViewItemDisplay>();
        ctrl->ciView = needle;
    });
    frame();
    ctrl->Class2_3Finish();
    run(1.9f);
    EXPECT_FALSE(needle->isShowing());
    // Just before the change the plain wheels are still fully opaque, so there is no moment at
    // which the carriage stands without wheels. By 2.3 s the chosen ones have taken over.
    for (std::size_t i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(alphaOf(ctrl->cheLunOlds[i].get()), 1.0f);
    run(0.4f);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(alphaOf(ctrl->cheLunNews[i].get()), 1.0f);
        EXPECT_FLOAT_EQ(alphaOf(ctrl->cheLunOlds[i].get()), 0.0f);
    }
    EXPECT_TRUE(needle->isShowing());
}

TEST_F(PumpkinStepsTest, TheWindowsAreKnockedInWithAHammerASoundAndABurst) {
    make();
    GameObject* knockGo = nullptr;
    build([&] {
        knockGo = element("Knock", ui, {0, 24}, {10, 10});
        auto* k = knockGo->addComponent<fl::Lv3KnockAnim>();
        k->hammer = element("Hammer", knockGo, {60, 40}, {140, 140});
        k->burst = element("Burst", knockGo, {}, {160, 160});
        ctrl->knock = k;
        ctrl->cheChuang = element("Windows", ui, {}, {600, 480});
        fl::look::setAlpha(ctrl->cheChuang.get(), 0.0f);
    });
    frame();
    // Drops what was logged while building, so the checks below see this step's entries alone.
    fl::log::clear();
    ctrl->Class2_2Finish();
    // Called twice on purpose. The knock count below has to match a single round.
    ctrl->Class2_2Finish();
    // Caught in the middle of the knocking, while the hammer and the burst are both visible. After
    // a full Duration() both have to be gone again.
    run(0.4f);
    EXPECT_GT(alphaOf(ctrl->knock->hammer.get()), 0.9f);
    EXPECT_GT(alphaOf(ctrl->knock->burst.get()), 0.0f);
    run(fl::Lv3KnockAnim::Duration());
    EXPECT_EQ(soundCount(fl::Lv3KnockAnim::kKnockSound), fl::Lv3KnockAnim::kKnocks);
    EXPECT_FLOAT_EQ(alphaOf(ctrl->knock->hammer.get()), 0.0f);
    EXPECT_FLOAT_EQ(alphaOf(ctrl->knock->burst.get()), 0.0f);
    run(0.5f);
    // The windows were set transparent above, so full alpha shows that the knocking brought them
    // in.
    EXPECT_FLOAT_EQ(alphaOf(ctrl->cheChuang.get()), 1.0f);
    EXPECT_FALSE(fl::log::contains("敲打音效"));
    EXPECT_FALSE(fl::log::contains("敲打动画"));
}

TEST_F(PumpkinStepsTest, FinishStoresTheChosenCarriageOnceAndPassesTheLevel) {
    make();
    choose(ctrl->cheJiaParent.get(), 1);
    choose(ctrl->cheChuangParent.get(), 2);
    choose(ctrl->cheLunParent.get(), 0);
    ctrl->Finish();
    // The three names are joined with commas in a fixed order, CheJia, CheChuang, CheLun, each
    // being the child that choose() made visible: indexes 1, 2 and 0.
    EXPECT_EQ(fl::prefs().getString(fl::SaveData::nanGuaKey), "CheJia_Vine,CheChuang_Star,CheLun_Spoke");
    EXPECT_EQ(fl::SaveData::GetNanGuaUpdateMark(), 1);
    EXPECT_EQ(fl::PlayerSaveData::GetPassedLevel(), 2);
    run(1);
    EXPECT_EQ(soundCount(fl::VictoryView::kSound), 1);

    // The mark is put back to 0 and another style is made visible, so a second save would change
    // the mark or the stored text and be noticed.
    fl::SaveData::SetNanGuaUpdateMark(0);
    choose(ctrl->cheJiaParent.get(), 0);
    ctrl->Finish();
    // The same step is also asked for by name, because messages reach it on a different route from
    // a direct call.
    engine.sendMessage(&ctrl->gameObject(), "Finish");
    run(1);
    EXPECT_EQ(fl::SaveData::GetNanGuaUpdateMark(), 0);
    EXPECT_EQ(fl::prefs().getString(fl::SaveData::nanGuaKey), "CheJia_Vine,CheChuang_Star,CheLun_Spoke");
    EXPECT_EQ(soundCount(fl::VictoryView::kSound), 1);
}

TEST_F(PumpkinStepsTest, AReplayKeepsTheHigherProgress) {
    // Set before the controller is built, so the higher number is already stored when it starts.
    // Finishing this level alone would give 2, and 4 has to stay.
    fl::PlayerSaveData::SetPassedLevel(4);
    make();
    choose(ctrl->cheJiaParent.get(), 2);
    ctrl->Finish();
    EXPECT_EQ(fl::PlayerSaveData::GetPassedLevel(), 4);
    // A group with no visible style gives an empty part but keeps its comma, so the text still has
    // three fields.
    EXPECT_EQ(fl::prefs().getString(fl::SaveData::nanGuaKey), "CheJia_Silver,,");
}

}  // namespace
}  // namespace fltest
