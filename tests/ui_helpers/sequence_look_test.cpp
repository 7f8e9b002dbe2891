// How a step sequence looks and takes touches: its canvas group at start-up,
// on playing and finishing, the fade-in when finished, and the "not now"
// shake with its stop.
#include "helpers_fixture.h"

#include "runtime/steps/UIInteractiveManager.h"
#include "ui/helpers/MyUGUI.h"

using namespace fl;
using fltest::HelpersTest;

namespace {

// A step that waits until the test moves the sequence on.
class HeldStep : public UIInteractiveItem {
    FL_COMPONENT(HeldStep, UIInteractiveItem)
};

}  // namespace

FL_REGISTER_COMPONENT(HeldStep) {}

namespace {

struct SequenceLookTest : HelpersTest {
    GameObject* tool = nullptr;
    UIInteractiveManager* sequence = nullptr;

    // The flags and steps are set up inside the build scope, before the caller's first frame(),
    // whose start-up reads them. Calling frame() stays with the caller so that further fields,
    // such as ShowWhenFinish, can be set first.
    void makeTool(bool autoPlay, bool hide, bool shakeWhenIdle, int steps = 1) {
        Engine::BuildScope scope;
        tool = GameObject::create("Tool");
        sequence = tool->addComponent<UIInteractiveManager>();
        sequence->AutoPlayFirst = autoPlay;
        sequence->HideWhenStart = hide;
        sequence->ShakeWhenDisable2 = shakeWhenIdle;
        for (int i = 0; i < steps; ++i) GameObject::create("Step" + std::to_string(i), tool)->addComponent<HeldStep>();
    }
    // Maps the angle to the half turn either side of zero, so a swing just below rest reads as -2
    // rather than 358 and can be compared with 0.
    float z() const { return wrapAngle180(tool->transform().localEulerAngles().z); }
};

}  // namespace

TEST_F(SequenceLookTest, StartUpHidesWhenAskedAndLetsTouchesThroughUntilShaking) {
    struct Case {
        bool hide, shakeWhenIdle;
        float alpha;
        bool blocks;
    };
    const Case cases[] = {
        {true, false, 0.0f, false},
        {false, false, 1.0f, false},
        {true, true, 0.0f, true},  // taps must reach it to shake it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hide " << c.hide << ", shake " << c.shakeWhenIdle);
        makeTool(false, c.hide, c.shakeWhenIdle);
        frame();
        ASSERT_NE(tool->getComponent<ui::CanvasGroup>(), nullptr) << "added at start-up";
        EXPECT_FLOAT_EQ(alpha(tool), c.alpha);
        EXPECT_EQ(blocks(tool), c.blocks);
        destroy(tool);
    }
}

// Both flags are set, and playing wins: the opacity that hiding would have set to 0 is already 1
// after the first frame.
TEST_F(SequenceLookTest, HiddenAtStartButPlayedAtOnceIsOpaqueAtOnce) {
    makeTool(true, true, false);
    frame();
    EXPECT_TRUE(sequence->isPlaying());
    EXPECT_FLOAT_EQ(alpha(tool), 1.0f);
    EXPECT_TRUE(blocks(tool)) << "playing takes touches";
}

TEST_F(SequenceLookTest, PlayMakesItOpaqueAndTouchableAndFinishKeepsTouches) {
    makeTool(false, true, false);
    frame();
    ASSERT_FALSE(blocks(tool));
    sequence->Play();
    EXPECT_FLOAT_EQ(alpha(tool), 1.0f);
    EXPECT_TRUE(blocks(tool));

    // Play has left the object opaque. Hiding it by hand lets the checks below tell a look that
    // finishing keeps from one it shows.
    MyUGUI::DisplayTran(tool, false);
    sequence->PlayNext();  // past the only step
    ASSERT_TRUE(sequence->isFinish);
    EXPECT_TRUE(blocks(tool)) << "finishing blocks touches";
    EXPECT_FLOAT_EQ(alpha(tool), 0.0f) << "without ShowWhenFinish the look stays";
    // Twice the half-second fade of ShowWhenFinish, so a fade begun by mistake would show by now.
    run(1.0f);
    EXPECT_FLOAT_EQ(alpha(tool), 0.0f);
}

TEST_F(SequenceLookTest, ShowWhenFinishFadesInOverHalfASecond) {
    makeTool(false, true, false);
    sequence->ShowWhenFinish = true;
    frame();
    // Finish is called without Play, which would have made the object opaque and left nothing to
    // fade.
    sequence->Finish();
    EXPECT_FLOAT_EQ(alpha(tool), 0.0f) << "a fade, not a jump";
    run(0.25f);
    EXPECT_GT(alpha(tool), 0.0f);
    EXPECT_LT(alpha(tool), 1.0f);
    run(0.25f + kStep);
    EXPECT_FLOAT_EQ(alpha(tool), 1.0f);
}

TEST_F(SequenceLookTest, TapsWhileIdleShakeTheObjectAndStopEndsTheShake) {
    makeTool(false, false, true);
    frame();
    sequence->OnTap();
    ASSERT_TRUE(sequence->tweener.isActive()) << "the shake is kept";
    run(0.1f);
    EXPECT_GT(std::abs(z()), 1.0f) << "shaking";

    // Stop completes the shake instead of freezing it, so the angle is back at rest within the
    // call, without another frame.
    sequence->Stop();
    EXPECT_FALSE(sequence->tweener.isActive());
    EXPECT_NEAR(z(), 0.0f, 1e-3f) << "completed: back where it was";
    run(0.2f);
    EXPECT_NEAR(z(), 0.0f, 1e-3f);
    sequence->Stop();  // nothing running: nothing happens
}

TEST_F(SequenceLookTest, ANewShakeEndsTheOneBeforeAndPlayingTapsDoNothing) {
    makeTool(false, false, true, 2);
    frame();
    sequence->OnTap();
    // Keeps a handle to the first shake, since Punch replaces the one in tweener.
    tween::Tween first = sequence->tweener;
    run(0.1f);
    sequence->Punch(0);
    EXPECT_FALSE(first.isActive());
    EXPECT_TRUE(sequence->tweener.isActive());
    EXPECT_FALSE(sequence->tweener == first) << "a fresh shake";
    run(2.0f);
    EXPECT_NEAR(z(), 0.0f, 1e-3f);
    EXPECT_FALSE(sequence->tweener.isActive()) << "a shake ends by itself";

    sequence->Play();
    // The earlier shake has ended by itself, so an active tweener here could come only from this
    // tap.
    sequence->OnTap();
    EXPECT_FALSE(sequence->tweener.isActive()) << "no shake while playing";
    EXPECT_FALSE(tween::isTweening(tool));

    sequence->Finish();
    sequence->OnTap();
    EXPECT_TRUE(sequence->tweener.isActive()) << "finished sequences shake again";
}

TEST_F(SequenceLookTest, StopIsCallableByName) {
    makeTool(false, false, true);
    frame();
    sequence->OnTap();
    run(0.1f);
    // The method is found by its name as text, so a rename would not be caught by the compiler.
    EXPECT_EQ(engine.sendMessage(tool, "Stop"), 1);
    EXPECT_FALSE(sequence->tweener.isActive());
    EXPECT_NEAR(z(), 0.0f, 1e-3f);
}

TEST_F(SequenceLookTest, ACopyDoesNotStopTheOriginalsShake) {
    makeTool(false, false, true);
    frame();
    sequence->OnTap();
    // Copied in mid-shake on purpose: if the copy took over the running handle, its Stop would end
    // the original's shake.
    GameObject* copy = engine.instantiate(tool);
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->getComponent<UIInteractiveManager>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copied->tweener.isActive());
    copied->Stop();
    EXPECT_TRUE(sequence->tweener.isActive());
}
