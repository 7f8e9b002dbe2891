// A step sequence hears taps on its object through its PointerDown: while
// it is not playing a tap shakes the object with the error sound ("not
// now"); while it plays, taps are left to its steps.
#include "touch_fixture.h"

#include "runtime/touch/PointerDown.h"

using namespace fl;

namespace fltest {
namespace {

// One tool on a canvas, so that it can be tapped, with a sequence and a single step that never
// completes by itself. Once started, the sequence therefore plays on until Finish is called.
struct SequenceTapsTest : TouchTest {
    GameObject* tool = nullptr;
    UIInteractiveManager* sequence = nullptr;

    // `shake` decides whether the sequence listens for taps at all, `autoPlay` whether it is
    // already playing when the test begins.
    void makeTool(bool shake, bool autoPlay) {
        build([&] {
            GameObject* root = canvas();
            tool = element("Tool", root);
            sequence = tool->addComponent<UIInteractiveManager>();
            sequence->ShakeWhenDisable2 = shake;
            sequence->AutoPlayFirst = autoPlay;
            fl::GameObject::createUI("Step", tool)->addComponent<HeldStep>();
        });
        frame();
    }
    // Reads the tween handle the sequence keeps for its shake; it is inactive before the first
    // shake and again once a shake has ended.
    bool shaking() const { return sequence->tweener.isActive(); }
};

TEST_F(SequenceTapsTest, ATapWhileIdleShakesTheObject) {
    makeTool(true, false);
    ASSERT_NE(tool->getComponent<PointerDown>(), nullptr) << "the sequence listens for presses";
    EXPECT_TRUE(blocks(tool));
    EXPECT_FALSE(shaking());

    press(onScreen(tool));
    EXPECT_TRUE(shaking()) << "shaken on the press";
    EXPECT_EQ(sounds(), (std::vector<std::string>{"错误音"}));
    run(0.25f);
    EXPECT_NE(tool->transform().localEulerAngles().z, 0.0f) << "it turns back and forth";
    release(onScreen(tool));
    run(1.5f);
    EXPECT_FALSE(shaking()) << "the shake ends by itself";
    // Wrapped to the range around zero first, because a rest angle read back as 359.9999 is as
    // good as 0.
    EXPECT_NEAR(wrapAngle180(tool->transform().localEulerAngles().z), 0.0f, 1e-3f);
}

// Shaking is switched on here, so it is the playing sequence alone that keeps the tap from having
// an effect.
TEST_F(SequenceTapsTest, TapsWhilePlayingAreLeftToTheSteps) {
    makeTool(true, true);
    ASSERT_TRUE(sequence->isPlaying());
    tap(tool);
    run(0.25f);
    EXPECT_FALSE(shaking());
    EXPECT_EQ(tool->transform().localEulerAngles().z, 0.0f);
    EXPECT_EQ(soundCount("错误音"), 0);
}

TEST_F(SequenceTapsTest, AFinishedSequenceShakesAgainAndARepeatedTapRestartsTheShake) {
    makeTool(true, true);
    // Finishing makes the sequence idle again, the same state as one that was never started.
    sequence->Finish();
    tap(tool);
    EXPECT_TRUE(shaking());
    // A copy of the handle, so the first shake can still be asked about after the sequence has put
    // a new one in its place.
    const tween::Tween first = sequence->tweener;
    // Short enough that the first shake is still running at the second tap.
    run(0.5f);
    tap(tool);
    EXPECT_TRUE(shaking());
    EXPECT_FALSE(first.isActive()) << "the running shake was ended for the new one";
    EXPECT_FALSE(first == sequence->tweener);
    EXPECT_EQ(soundCount("错误音"), 2);
}

TEST_F(SequenceTapsTest, WithoutShakeWhenDisable2TapsAreNotHeard) {
    makeTool(false, false);
    // With the option off the sequence does not even add the listener, so there is nothing to hear
    // the tap.
    EXPECT_EQ(tool->getComponent<PointerDown>(), nullptr);
    tap(tool);
    EXPECT_FALSE(shaking());
    EXPECT_TRUE(sounds().empty());
}

TEST_F(SequenceTapsTest, AnObjectThatAlreadyHasAPointerDownKeepsItsOwnListeners) {
    int own = 0;
    build([&] {
        GameObject* root = canvas();
        tool = element("Tool", root);
        // The listener is there before the sequence arrives, which has to join this PointerDown
        // rather than add a second or replace its listeners.
        tool->addComponent<PointerDown>()->trigger.addListener([&] { ++own; });
        sequence = tool->addComponent<UIInteractiveManager>();
        sequence->AutoPlayFirst = false;
    });
    frame();
    EXPECT_EQ(tool->getComponents<PointerDown>().size(), 1u);
    tap(tool);
    EXPECT_EQ(own, 1);
    // ShakeWhenDisable2 was left alone here, so this also shows that it is on by default.
    EXPECT_TRUE(shaking());
}

}  // namespace
}  // namespace fltest
