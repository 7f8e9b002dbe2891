// The animation steps of a step sequence: back to the resting place, fading
// out, showing; and the scripted-animation base.
#include "results_fixture.h"

#include "runtime/steps/UIInteractiveManager.h"
#include "ui/tweens/UIAnimBase.h"
#include "ui/tweens/UIItemFade.h"
#include "ui/tweens/UIItemScale.h"
#include "ui/tweens/UIPosReset.h"

namespace fltest {

// Writes its Init and Play into the journal.
class RtScriptedAnim : public fl::UIAnimBase {
    FL_COMPONENT(RtScriptedAnim, fl::UIAnimBase)
    void Init() override { resultsJournal().push_back("Init"); }
    void Play() override { resultsJournal().push_back("Play"); }
};

FL_REGISTER_COMPONENT(RtScriptedAnim) {}

namespace {

using namespace fl;

// Each test builds a tool with two steps and reads the outcome from three places: the tool's own
// position or alpha, the sequence's currentIndex, and how often the hold step has played. The hold
// step does not complete by itself, so the sequence stays there and a push too many would show.
struct StepsTest : ResultsTest {
    GameObject* tool = nullptr;
    UIInteractiveManager* sequence = nullptr;
    RtHoldStep* hold = nullptr;

    // A tool on a canvas holding a sequence: the step under test (on a child
    // of the tool, so it acts on the tool), then a step that holds.
    template <typename Step>
    Step* makeTool(bool autoPlay = true, bool holdFirst = false) {
        // Each call overwrites tool, sequence and hold, so a test that calls this in a loop has to
        // destroy the old canvas before the next round.
        Step* step = nullptr;
        build([&] {
            GameObject* table = node("Table", canvas());
            tool = node("Tool", table, {120, -80});
            sequence = tool->addComponent<UIInteractiveManager>();
            sequence->AutoPlayFirst = autoPlay;
            sequence->ShakeWhenDisable2 = false;
            // The order in which the children are created is the order of the steps: normally the
            // step under test has index 0 and the hold step index 1, and holdFirst swaps them.
            if (holdFirst) {
                hold = node("Hold", tool)->addComponent<RtHoldStep>();
                step = node("Step", tool)->addComponent<Step>();
            } else {
                step = node("Step", tool)->addComponent<Step>();
                hold = node("Hold", tool)->addComponent<RtHoldStep>();
            }
        });
        return step;
    }
    Vec3 toolPlace() const { return tool->transform().localPosition(); }
};

// ---- UIPosReset

TEST_F(StepsTest, PosResetGlidesTheItemHomeThenTheSequenceGoesOn) {
    makeTool<UIPosReset>();
    const Vec3 from = toolPlace();
    // The sequence starts by itself on this frame, because AutoPlayFirst is set.
    frame();
    EXPECT_EQ(sequence->currentIndex, 0);
    run(0.1f);
    const Vec3 mid = toolPlace();
    // Home is the origin of the parent, not the place where the tool was built, so the distance to
    // (0, 0, 0) shrinks from about 144 to 0.
    EXPECT_LT(mid.length(), from.length());
    EXPECT_GT(mid.length(), 0.0f);
    EXPECT_EQ(hold->plays, 0);
    run(0.2f);
    expectNear(toolPlace(), {0, 0, 0}, 1e-4f);
    EXPECT_EQ(sequence->currentIndex, 1);
    EXPECT_EQ(hold->plays, 1);
}

TEST_F(StepsTest, PosResetSwitchedOffStopsWhereItIs) {
    auto* step = makeTool<UIPosReset>();
    frame();
    run(0.1f);
    // Switching the step off leaves the glide unfinished: the tool keeps its place and the hold
    // step does not get its turn. UIItemFade does the opposite and jumps to its end.
    step->setEnabled(false);
    const Vec3 at = toolPlace();
    run(1.0f);
    expectNear(toolPlace(), at, 1e-5f);
    EXPECT_EQ(sequence->currentIndex, 0) << "a stopped glide does not complete the step";
    EXPECT_EQ(hold->plays, 0);
}

TEST_F(StepsTest, PosResetDoesNothingBeforeItsTurn) {
    // With AutoPlayFirst off nothing starts the sequence, so a second passes without a move.
    makeTool<UIPosReset>(false);
    const Vec3 from = toolPlace();
    run(1.0f);
    expectNear(toolPlace(), from, 1e-5f);
}

// ---- UIItemFade

TEST_F(StepsTest, ItemFadeFadesTheItemOutThenTheSequenceGoesOn) {
    makeTool<UIItemFade>();
    frame();
    run(0.1f);
    // 0.1 s falls inside the fade and 0.3 s past its end, so the first pair of checks needs a
    // partly faded item.
    EXPECT_GT(alphaOf(tool), 0.0f);
    EXPECT_LT(alphaOf(tool), 1.0f);
    EXPECT_EQ(hold->plays, 0);
    run(0.2f);
    EXPECT_FLOAT_EQ(alphaOf(tool), 0.0f);
    EXPECT_EQ(sequence->currentIndex, 1);
    EXPECT_EQ(hold->plays, 1);
}

TEST_F(StepsTest, ItemFadeSwitchedOffFinishesTheFadeAtOnceAndCompletesTheStep) {
    struct Case {
        // Named so that a failure tells which way of switching off it came from; both have to give
        // the same result.
        const char* what;
        std::function<void(UIItemFade*)> switchOff;
    };
    const std::vector<Case> cases{
        {"the component disabled", [](UIItemFade* s) { s->setEnabled(false); }},
        {"its object hidden", [](UIItemFade* s) { s->gameObject().setActive(false); }},
    };
    for (const Case& c : cases) {
        auto* step = makeTool<UIItemFade>();
        frame();
        run(0.0625f);
        // Asserted, since a fade that had already ended would make the check after switchOff pass
        // for nothing.
        ASSERT_GT(alphaOf(tool), 0.0f) << c.what;
        c.switchOff(step);
        EXPECT_FLOAT_EQ(alphaOf(tool), 0.0f) << c.what << ": the fade is at its end at once";
        // The alpha is final within the switching-off call itself, but the sequence is given a
        // frame before its index is checked.
        frame();
        EXPECT_EQ(sequence->currentIndex, 1) << c.what;
        EXPECT_EQ(hold->plays, 1) << c.what << ": the step completed once";
        // Well past the fade's natural end: the completion must not come a second time from the
        // tween that was cut short.
        run(0.5f);
        EXPECT_EQ(hold->plays, 1) << c.what;
        // The tool's grandparent is the canvas, so this removes the whole setup before the next
        // case builds its own.
        engine.destroy(tool->parent()->parent());
        frame();
    }
}

TEST_F(StepsTest, ItemFadeSwitchedOffByItsSequenceDoesNotPushItOn) {
    auto* step = makeTool<UIItemFade>();
    frame();
    run(0.0625f);
    sequence->Play();  // the level restarts the tool's sequence midway through the fade
    EXPECT_EQ(sequence->currentIndex, 0);
    EXPECT_TRUE(step->enabled());
    // Two frames give a completion held over from the interrupted fade time to arrive. It would
    // wrongly move the sequence on to index 1.
    frame(2);
    EXPECT_EQ(hold->plays, 0) << "the restart does not skip the hold step";
    EXPECT_EQ(sequence->currentIndex, 0);
    run(0.3f);
    EXPECT_EQ(sequence->currentIndex, 1) << "the new fade completes the step";
    EXPECT_EQ(hold->plays, 1);

    // Moved on from outside while fading: the fade ends, the sequence is not pushed a second time.
    sequence->Play();
    frame();
    // PlayNext() moves from the fade to the hold step and thereby ends the fade. If that end also
    // completed the step, the sequence would be pushed past index 1. The hold step's count of 2 is
    // one play from the first round and one from this.
    sequence->PlayNext();
    EXPECT_FLOAT_EQ(alphaOf(tool), 0.0f);
    frame(3);
    EXPECT_EQ(sequence->currentIndex, 1);
    EXPECT_EQ(hold->plays, 2);
}

TEST_F(StepsTest, ItemFadeWaitsForItsTurn) {
    makeTool<UIItemFade>(true, true);
    run(1.0f);
    EXPECT_FLOAT_EQ(alphaOf(tool), 1.0f) << "the item is not faded while an earlier step runs";
    // Completes the hold step by hand. The fade is the last step in this order, so its end
    // finishes the sequence too.
    hold->NextStep();
    run(0.3f);
    EXPECT_FLOAT_EQ(alphaOf(tool), 0.0f);
    EXPECT_TRUE(sequence->isFinish);
}

TEST_F(StepsTest, ItemFadeTornDownWithItsSceneMovesNothing) {
    makeTool<UIItemFade>();
    frame();
    run(0.0625f);
    engine.destroy(tool->parent()->parent());
    frame(3);
    // The hold step was destroyed with its canvas, so its plays count can't be read any more; the
    // journal outlives it and is asked instead.
    EXPECT_EQ(resultsJournal(), std::vector<std::string>{}) << "the hold step never played";
}

// ---- UIItemScale

TEST_F(StepsTest, ItemScaleShowsTheItemAndCompletesAtOnce) {
    auto* step = makeTool<UIItemScale>(false);
    frame();
    // The item is swapped after the first frame and before Play(), so the step has to act on this
    // hidden object and not on the tool.
    step->InteractiveItem = node("Hidden", tool->parent());
    step->InteractiveItem->setActive(false);
    const Vec3 scale = step->InteractiveItem->transform().localScale();
    sequence->Play();
    EXPECT_TRUE(step->InteractiveItem->activeSelf());
    // No frame has run since Play(): showing the item and completing the step both happen inside
    // that call.
    EXPECT_EQ(sequence->currentIndex, 1);
    EXPECT_EQ(hold->plays, 1);
    run(0.5f);
    // Half a second later the scale is still the one recorded before Play(), so no tween was left
    // running on it.
    expectNear(step->InteractiveItem->transform().localScale(), scale, 1e-6f, "not scaled");
}

// ---- UIAnimBase

TEST_F(StepsTest, ScriptedAnimationsInitAndPlayWhenTheyStart) {
    struct Case {
        bool autoStart;
        std::vector<std::string> expected;
    };
    // Init runs in both cases and Play only with autoStart. The object from the first case is
    // still there during the second, so it must not write to the journal again.
    for (const Case& c : {Case{true, {"Init", "Play"}}, Case{false, {"Init"}}}) {
        resultsJournal().clear();
        build([&] { object("Anim")->addComponent<RtScriptedAnim>()->autoStart = c.autoStart; });
        EXPECT_TRUE(resultsJournal().empty()) << "nothing before the object starts";
        frame();
        EXPECT_EQ(resultsJournal(), c.expected);
    }
}

}  // namespace
}  // namespace fltest
