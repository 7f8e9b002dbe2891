// The tools that snip, pinch, sew and open: when each moves, what it leaves
// behind and when it says so.
#include "tests/levels_tools/tools_fixture.h"

#include "engine/core/engine.h"
#include "engine/physics2d/physics2d.h"
#include "interaction/triggers/TriggerActivation.h"
#include "interaction/triggers/TriggerQuery.h"
#include "levels/tools/CutOpen.h"
#include "levels/tools/JianDaoCtrl.h"
#include "levels/tools/NieZiCtrl.h"
#include "levels/tools/ZhenXianDragCtrl.h"
#include "ui/tweens/UIMovePath.h"

#include <gtest/gtest.h>

namespace fltest {
namespace {

using namespace fl;

// Builds small scenes of scissors, tweezers, a needle and a shell, starts each tool by message,
// direct call or touch, and checks its timing. A scene is made inside build() and given a frame
// before the tool is used; mark() then sets the zero that until() and justBefore() count from.
// What the tools do is read back as blade and arm angles, copies under an export point, sounds
// played and "Done" messages reaching the level. The scissors tests share one builder and the
// shell tests one fixture, while the tweezers and needle are built in place.
struct Scissors {
    JianDaoCtrl* ctrl = nullptr;
    GameObject *blade1 = nullptr, *blade2 = nullptr, *out = nullptr, *snip = nullptr;
};

// Must run inside build(). The cut point starts with no children and the template hangs under the
// root instead, so the child count of `out` is exactly the number of cuts made.
Scissors makeScissors(GameObject* root, GameObject* level) {
    Scissors s;
    GameObject* body = GameTest::element("Scissors", root, {}, {100, 100});
    s.blade1 = GameTest::element("Blade1", body, {}, {20, 100});
    s.blade2 = GameTest::element("Blade2", body, {}, {20, 100});
    s.out = GameTest::element("Cut", root, {0, -100}, {10, 10});
    s.snip = GameTest::element("Snip", root, {}, {10, 10});
    // The template is switched off, so a copy has to be switched on to be seen; the first test
    // checks that on the first cut.
    s.snip->setActive(false);
    s.ctrl = body->addComponent<JianDaoCtrl>();
    s.ctrl->item1 = s.blade1;
    s.ctrl->item2 = s.blade2;
    s.ctrl->prefab = s.snip;
    s.ctrl->exportPos = s.out;
    s.ctrl->finMsg = MyMessage(level, "Done");
    return s;
}

// Three cuts start 0.5 s apart, at 0, 0.5 and 1.0 s, and the message follows when the third has
// had its own half second: 3 × 0.5 = 1.5 s.
TEST_F(ToolsTest, TheScissorsCutThreeTimesAndCloseAtTheEnd) {
    Scissors s;
    build([&] { s = makeScissors(root, level); });
    frame();
    Engine::instance().sendMessage(&s.ctrl->gameObject(), "AnimPlay");
    mark();
    // First cut, on the first frame: a snip, the sound, the blades opening.
    until(kStep);
    EXPECT_EQ(s.out->childCount(), 1);
    EXPECT_TRUE(s.out->child(0)->activeSelf());
    EXPECT_EQ(soundCount("剪子"), 1);
    until(0.3f);
    EXPECT_NEAR(zOf(s.blade1), -15, 0.5f);
    EXPECT_NEAR(zOf(s.blade2), 15, 0.5f);
    // Snapping shut past each other (to +5° and -5°) before the next cut.
    justBefore(0.5f);
    // The signs are swapped from the open pose (-15 and 15), which shows that the blades have
    // crossed and not merely closed.
    EXPECT_GT(zOf(s.blade1), 0);
    EXPECT_LT(zOf(s.blade2), 0);
    EXPECT_EQ(s.out->childCount(), 1);
    // One step past the half second, so that the frame in which the second cut falls due has run.
    until(0.5f + kStep);
    EXPECT_EQ(s.out->childCount(), 2);
    until(1.0f + kStep);
    EXPECT_EQ(s.out->childCount(), 3);
    EXPECT_EQ(soundCount("剪子"), 3);
    EXPECT_NEAR(whenHeard("level.Done", 3), 1.5f, 1e-4);
    // The message comes at 1.5 s, before this check; by a quarter second later the blades must
    // rest at 0, not crossed at 5 and -5.
    until(1.75f);
    EXPECT_NEAR(zOf(s.blade1), 0, 1e-3);
    EXPECT_NEAR(zOf(s.blade2), 0, 1e-3);
    // Running well past the end shows that no fourth cut follows and the message isn't repeated.
    until(4);
    EXPECT_EQ(s.out->childCount(), 3);
    EXPECT_EQ(heard("level.Done"), 1);
}

TEST_F(ToolsTest, TheScissorsTestPosesAreSetAtOnce) {
    Scissors s;
    build([&] { s = makeScissors(root, level); });
    frame();
    struct Pose {
        const char* op;
        float a, b;
    };
    // No frame runs between the message and the check, so a pose that was tweened would fail. The
    // second pose is set on top of the first, so the angles must be absolute: blade 1 goes from
    // -30 to 14, not to -16.
    for (const Pose& p : {Pose{"TestAnim1", -30, 30}, Pose{"TestAnim2", 14, -14}}) {
        Engine::instance().sendMessage(&s.ctrl->gameObject(), p.op);
        EXPECT_NEAR(zOf(s.blade1), p.a, 1e-3) << p.op;
        EXPECT_NEAR(zOf(s.blade2), p.b, 1e-3) << p.op;
    }
}

// With no blades, template or cut point set, the three sounds and the closing message must still
// keep the 1.5 s timetable, because a level waiting for the message would otherwise be stuck.
TEST_F(ToolsTest, ScissorsWithoutBladesOrTemplateStillCutInTime) {
    JianDaoCtrl* ctrl = nullptr;
    build([&] {
        ctrl = element("Scissors", root, {}, {100, 100})->addComponent<JianDaoCtrl>();
        ctrl->finMsg = MyMessage(level, "Done");
    });
    frame();
    ctrl->AnimPlay();
    mark();
    until(1.5f);
    EXPECT_EQ(soundCount("剪子"), 3);
    EXPECT_EQ(heard("level.Done"), 1);
}

TEST_F(ToolsTest, TheTweezersPinchAndOpen) {
    NieZiCtrl* tweezers = nullptr;
    GameObject *a = nullptr, *b = nullptr;
    build([&] {
        GameObject* t = element("Tweezers", root, {}, {100, 100});
        a = element("Arm0", t, {}, {20, 100});
        b = element("Arm1", t, {}, {20, 100});
        tweezers = t->addComponent<NieZiCtrl>();
        tweezers->n0 = a;
        tweezers->n1 = b;
        tweezers->time = 0.25f;
    });
    frame();
    Engine::instance().sendMessage(&tweezers->gameObject(), "AnimPlay");
    mark();
    until(0.125f);
    // Half-way through the 0.25 s pinch an even turn would be at -3.5; the wide bounds prove
    // movement without fixing the easing.
    EXPECT_LT(zOf(a), -1);
    EXPECT_GT(zOf(a), -6);
    until(0.25f);
    EXPECT_NEAR(zOf(a), -7, 1e-3);
    EXPECT_NEAR(zOf(b), 7, 1e-3);
    // Opened half-way through a pinch: straight back to 0, the pinch forgotten.
    Engine::instance().sendMessage(&tweezers->gameObject(), "AnimStop");
    // Stop and play come in the same frame, so the new pinch starts while the opening has had no
    // time to run.
    Engine::instance().sendMessage(&tweezers->gameObject(), "AnimPlay");
    mark();
    until(0.125f);
    Engine::instance().sendMessage(&tweezers->gameObject(), "AnimStop");
    // The clock restarts at the stop. The 0.5 s that follow are twice the pinch time, so a pinch
    // that had survived would show up as -7 and 7 instead of 0.
    mark();
    until(0.5f);
    EXPECT_NEAR(zOf(a), 0, 1e-3);
    EXPECT_NEAR(zOf(b), 0, 1e-3);
}

// The needle and its path are separate components on one object: the needle lays the stitch and
// sews, while the path moves it and tells the level. One AnimPlay message has to set both going.
TEST_F(ToolsTest, TheNeedleLaysAStitchSewsFourTimesAndRunsItsPath) {
    ZhenXianDragCtrl* needle = nullptr;
    GameObject *out = nullptr, *end = nullptr;
    build([&] {
        GameObject* n = element("Needle", root, {-200, 0}, {40, 120});
        out = element("Eye", n, {0, -60}, {10, 10});
        GameObject* stitch = element("Stitch", root, {}, {40, 8});
        stitch->setActive(false);
        end = element("End", root, {200, 0}, {10, 10});
        auto* path = n->addComponent<UIMovePath>();
        // One target with one time makes a single leg, from x -200 to 200 in 0.75 s, and the four
        // stitch sounds have to fit in it.
        path->posArray = {Handle<GameObject>(end)};
        path->timeArray = {0.75f};
        path->finMsg = MyMessage(level, "Done");
        needle = n->addComponent<ZhenXianDragCtrl>();
        needle->prefab = stitch;
        needle->exportPos = out;
        needle->movePath = path;
    });
    frame();
    Engine::instance().sendMessage(&needle->gameObject(), "AnimPlay");
    mark();
    // No time has been stepped since the message, so the stitch must be laid within the call
    // itself.
    ASSERT_EQ(out->childCount(), 1);
    EXPECT_EQ(out->child(0)->name(), "Stitch");
    EXPECT_TRUE(out->child(0)->activeSelf());
    until(0.375f);
    EXPECT_EQ(soundCount("针缝"), 2);
    justBefore(0.75f);
    EXPECT_EQ(heard("level.Done"), 0);
    until(0.75f);
    EXPECT_EQ(soundCount("针缝"), 4);
    EXPECT_EQ(heard("level.Done"), 1);
    EXPECT_NEAR(needle->transform().position().x, end->transform().position().x, 1e-3);
}

// A shell of two halves with a touchable seam as its child. CutOpen sits on the shell and is given
// the halves but not the seam, so a touch on the seam has to reach it from below.
struct ShellTest : ToolsTest {
    GameObject *shell = nullptr, *l = nullptr, *r = nullptr, *seam = nullptr;
    ShellTest() {
        physics2d::setQueriesHitTriggers(true);
        build([&] {
            shell = element("Shell", root, {}, {200, 200});
            l = element("Left", shell, {-50, 0}, {100, 200});
            r = element("Right", shell, {50, 0}, {100, 200});
            seam = element("Seam", shell, {}, {60, 60});
            TriggerActivation::EditorInit(seam);
            auto* open = shell->addComponent<CutOpen>();
            open->left = l;
            open->right = r;
            open->finishMessage = MyMessage(level, "Done");
        });
        frame();
    }
};

// Follows one touch through its whole course: a wait until 1.5 s, the turn until 2.0 s, the fade
// until 2.5 s, then the message.
TEST_F(ShellTest, TouchedOnceItOpensLaterAndSaysSoOnce) {
    seam->getComponent<TriggerActivation>()->Activation(root);
    mark();
    // The seam leaves play at the touch itself, 1.5 s before anything moves, so a second touch
    // can't start another opening meanwhile.
    EXPECT_FALSE(triggers::inPlay(seam));
    justBefore(1.5f);
    EXPECT_NEAR(zOf(l), 0, 1e-3);
    until(2.0f - frames(1));
    EXPECT_NEAR(l->transform().eulerAngles().z, 90, 0.5f);
    // Euler angles are read in the range 0 to 360, so a turn of -90 shows as 270: the halves swing
    // in opposite directions.
    EXPECT_NEAR(r->transform().eulerAngles().z, 270, 0.5f);
    EXPECT_GT(alphaOf(l), 0.8f);
    // Turned 1.5 s after the touch, faded 0.5 s later, done 0.5 s after that.
    EXPECT_NEAR(whenHeard("level.Done", 4), 2.5f, frames(2));
    EXPECT_NEAR(alphaOf(l), 0, 1e-3);
    EXPECT_NEAR(alphaOf(r), 0, 1e-3);
    // Open stays open.
    Engine::instance().sendMessage(shell, "AnimPlay");
    seam->getComponent<TriggerActivation>()->Activation(root);
    until(5);
    EXPECT_EQ(heard("level.Done"), 1);
}

// Play skips the 1.5 s wait that follows a touch: turn and fade take 0.5 s each, so the message is
// in by 1 s. The seam, which nobody touched, stays in play.
TEST_F(ShellTest, TheLevelCanOpenItWithoutATouch) {
    Engine::instance().sendMessage(shell, "Play");
    mark();
    until(1);
    EXPECT_EQ(heard("level.Done"), 1);
    EXPECT_TRUE(triggers::inPlay(seam));
}

}  // namespace
}  // namespace fltest
