// The moving steps: along a path (the sequence moves on exactly once) and
// off the screen (or in from it).
#include "touch_fixture.h"

#include "interaction/motion/MoveOutScreen.h"
#include "interaction/motion/PathAnimation.h"
#include "interaction/motion/PathMove.h"

using namespace fl;

namespace fltest {
namespace {

// A fresh tool per test, with the sequence on the tool itself and the steps as its children. Child
// order is step order, so currentIndex 0 is the step under test and 1 and 2 are the steps that
// wait.
struct MovingStepsTest : TouchTest {
    GameObject* tool = nullptr;
    UIInteractiveManager* sequence = nullptr;
    std::vector<HeldStep*> after;

    // A tool at `at` holding a sequence: the step under test, then two that wait.
    template <typename Step>
    Step* makeTool(Vec3 at, const std::function<void(Step&)>& setUp = {}) {
        // setUp runs last inside build(), when the tool, the sequence and all three steps exist,
        // so it may change the step's fields and use the `tool` member, as addPath does.
        Step* step = nullptr;
        build([&] {
            tool = node("Tool", nullptr, at);
            sequence = tool->addComponent<UIInteractiveManager>();
            // Without this the sequence would put a press listener on the tool and shake it on
            // taps; these tests are only about movement.
            sequence->ShakeWhenDisable2 = false;
            step = node("Step", tool)->addComponent<Step>();
            for (const char* tag : {"second", "third"}) {
                auto* s = node(tag, tool)->addComponent<HeldStep>();
                s->tag = tag;
                after.push_back(s);
            }
            if (setUp) setUp(*step);
        });
        // The first step is already playing after this frame, so each test starts its count one
        // frame (1/16 s) into the step.
        frame();
        return step;
    }
    // Needs `tool` to be set, so call it from setUp and not before makeTool. From the origin the
    // path has two legs of equal length: 2 to the right, then 2 up.
    PathAnimation* addPath(float seconds) {
        auto* path = tool->addComponent<PathAnimation>();
        path->waypoints = {{2, 0, 0}, {2, 2, 0}};
        path->duration = seconds;
        return path;
    }
};

// The path's own completion listener and the step's advance are watched together, to show that
// only the step's is left and that it fires once.
TEST_F(MovingStepsTest, APathStepRunsThePathFromItsStartAndAdvancesExactlyOnce) {
    PathAnimation* path = nullptr;
    int sceneListener = 0;
    makeTool<PathMove>({0, 0, 0}, [&](PathMove&) {
        path = addPath(1.0f);
        path->onComplete.addPersistentListener([&] { ++sceneListener; });
    });
    ASSERT_EQ(sequence->currentIndex, 0);
    auto* step = tool->find("Step")->getComponent<PathMove>();
    EXPECT_EQ(step->duration, 1.0f) << "a negative duration becomes the path's";
    // At an even pace one 1/16 s frame of a 1 s path 4 units long covers 0.25, which lies inside
    // the window of 0 to 0.5. Still being on the first leg means y has not moved.
    EXPECT_GT(tool->transform().position().x, 0.0f) << "on the first leg of the path";
    EXPECT_LT(tool->transform().position().x, 0.5f);
    EXPECT_EQ(tool->transform().position().y, 0.0f);

    run(0.5f);
    EXPECT_EQ(sequence->currentIndex, 0);
    // 0.0625 + 0.5 + 0.625 = 1.1875 s in all, just past the path's one second.
    run(0.625f);
    expectNear(tool->transform().position(), {2, 2, 0}, "at the end of the path");
    EXPECT_TRUE(log::contains("dopath finish"));
    EXPECT_EQ(sceneListener, 0) << "the path's own completion was replaced by the step's";
    EXPECT_EQ(sequence->currentIndex, 1) << "moved on once, to the second step";
    run(2.0f);
    EXPECT_EQ(sequence->currentIndex, 1) << "and not again";
    // HeldStep writes to the journal when it is played, so a second advance would have left
    // "third.Play" here as well.
    EXPECT_EQ(touchJournal(), (Journal{"second.Play"}));
}

TEST_F(MovingStepsTest, ThePathStepTakesItsOwnDurationAndRestartsThePathWhenPlayedAgain) {
    PathAnimation* path = nullptr;
    makeTool<PathMove>({0, 0, 0}, [&](PathMove& s) {
        s.duration = 0.5f;  // move on while the tool is still on its way
        path = addPath(2.0f);
    });
    // 0.6875 s after the start: past the step's 0.5 s but well short of the path's 2 s, so the
    // sequence has moved on while the path still plays.
    run(0.625f);
    EXPECT_EQ(sequence->currentIndex, 1);
    EXPECT_TRUE(path->isPlaying());
    // Takes the total to 2.6875 s, beyond the end of the path, so its arrival falls within this
    // run.
    run(2.0f);
    EXPECT_EQ(sequence->currentIndex, 1) << "the path arriving later does not push the sequence";

    // Playing again goes back to the first step, which must send the tool to the start of the path
    // rather than carry on from where it stood.
    sequence->Play();
    frame();
    EXPECT_LT(tool->transform().position().x, 0.5f) << "back at the start of the path";
    run(0.625f);
    EXPECT_EQ(sequence->currentIndex, 1);
}

TEST_F(MovingStepsTest, ARestartedSequenceDropsThePathStepsPendingAdvance) {
    makeTool<PathMove>({0, 0, 0}, [&](PathMove&) { addPath(1.0f); });
    run(0.5f);
    sequence->Play();  // the step starts over, half a second in
    // 1.3125 s after the first start but only about 0.75 s after the restart. An advance left over
    // from the first run would have come due by now.
    run(0.75f);
    EXPECT_EQ(sequence->currentIndex, 0) << "the first run's advance was dropped";
    run(0.375f);
    EXPECT_EQ(sequence->currentIndex, 1) << "a second after the restart";
}

TEST_F(MovingStepsTest, APathStepWithoutAPathSaysSoAndGoesOn) {
    // No addPath here, so nothing moves; the step's own 0.25 s still times the advance and the
    // sequence does not get stuck.
    makeTool<PathMove>({0, 0, 0}, [](PathMove& s) { s.duration = 0.25f; });
    EXPECT_TRUE(log::contains("has no path to follow"));
    run(0.375f);
    EXPECT_EQ(sequence->currentIndex, 1);
}

// Checks the end point twice for each direction: first as plain arithmetic through OffScreenPoint,
// then by playing a real step and seeing where the tool stops.
TEST_F(MovingStepsTest, MovingOutGoesOneAndAHalfScreenWidthsAway) {
    // A 1280-pixel screen: 1.5 x 1280 x 0.01 = 19.2 world units.
    struct Case {
        Direction direction;
        Vec3 end;
    };
    const Case cases[] = {
        {Direction::Left, {1 - 19.2f, 2, 0}},
        {Direction::Right, {1 + 19.2f, 2, 0}},
        {Direction::Up, {1, 2 - 19.2f, 0}},  // Up leaves downwards
        {Direction::Down, {1, 2 + 19.2f, 0}},
        {Direction::Null, {1, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        const Vec3 start{1, 2, 0};
        expectNear(MoveOutScreen::OffScreenPoint(start, c.direction, 1280), c.end);
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        // Cleared each round, so the "MoveOutScreen" line looked for below has to come from this
        // round's step.
        fl::log::clear();
        // The last round's waiting steps were destroyed with their tool; drop the pointers to them
        // before makeTool adds two more.
        after.clear();
        makeTool<MoveOutScreen>({1, 2, 0}, [&](MoveOutScreen& s) { s.direction = c.direction; });
        EXPECT_TRUE(log::contains("MoveOutScreen"));
        // Halfway check: 0.5625 s in, the move is still going, and at 1.1875 s it has ended.
        // Direction::Null takes its time too, although its end is its start.
        run(0.5f);
        EXPECT_EQ(sequence->currentIndex, 0) << "still leaving";
        run(0.625f);
        expectNear(tool->transform().position(), c.end);
        EXPECT_EQ(sequence->currentIndex, 1);
        destroy(tool);
        frame();
    }
    // One leaving sound for each of the five directions, Null included, and none of the sound for
    // coming in.
    EXPECT_EQ(soundCount("chuxian"), 5);
    EXPECT_EQ(soundCount("daojuchuxian"), 0);
}

TEST_F(MovingStepsTest, ComingInStartsOffTheScreenAndEndsWhereTheObjectWas) {
    // A narrower screen shows that the distance follows the screen's width: 1.5 x 800 x 0.01 = 12,
    // so the tool starts at x = 1 - 12 = -11.
    screen().setSize(800, 600);
    makeTool<MoveOutScreen>({1, 2, 0}, [](MoveOutScreen& s) {
        s.isOut = false;
        s.direction = Direction::Left;
    });
    EXPECT_EQ(sounds(), (std::vector<std::string>{"daojuchuxian"}));
    // Placed 12 units off to the left, and on its way back.
    EXPECT_LT(tool->transform().position().x, 1 - 9.0f);
    // Only x is displaced for Left. The bound of -8 above leaves 3 units for what the first frame
    // has already moved.
    EXPECT_EQ(tool->transform().position().y, 2.0f);
    run(1.125f);
    expectNear(tool->transform().position(), {1, 2, 0});
    EXPECT_EQ(sequence->currentIndex, 1);
}

// Two moves are in flight at the end, one from before Finish and one from the restart, and neither
// may advance a sequence that has already left the step.
TEST_F(MovingStepsTest, AMoveOutlivingItsStepDoesNotPushARestartedSequence) {
    makeTool<MoveOutScreen>({0, 0, 0});
    run(0.5f);
    sequence->Finish();
    sequence->Play();  // restarted: the step is current again, moving afresh
    sequence->PlayNext();  // ...and moved past by the level
    // Longer than a whole move, so both have had time to arrive; either one counted as a
    // completion would make the index 2.
    run(1.5f);
    EXPECT_EQ(sequence->currentIndex, 1) << "the old move's arrival is not a completion";
}

}  // namespace
}  // namespace fltest
