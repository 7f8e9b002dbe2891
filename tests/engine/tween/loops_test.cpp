/*
 * Checks how loop types combine a tween's value, its loop count and its callbacks over time.
 * Restart repeats the same change, Yoyo turns every second loop round, and Incremental builds each
 * loop on the end of the one before. The tests stop both inside loops and on their boundaries, and
 * also cut loops short with complete(), where the final value depends on type and count.
 */
#include "tween_fixture.h"

#include <cmath>
#include <limits>

using namespace fl;
using namespace fl::tween;
using namespace fltest;

TEST_F(TweenTest, RestartLoopsJumpBackToTheStart) {
    GameObject* o = object("o");
    int loopsSeen = 0;
    Tween t = moveXTo(o, 4, 1).setEase(Ease::Linear).setLoops(3, LoopType::Restart).onLoop([&] { ++loopsSeen; });
    EXPECT_FLOAT_EQ(t.fullDuration(), 3);
    run(1.25f);
    EXPECT_NEAR(o->transform().position().x, 1, 1e-4f) << "a quarter into the second loop";
    EXPECT_EQ(loopsSeen, 1);
    EXPECT_EQ(t.completedLoops(), 1);
    run(1.75f);
    // The last loop ends at 4 rather than wrapping to 0: the jump back happens only when another
    // loop follows.
    EXPECT_EQ(o->transform().position().x, 4);
    EXPECT_EQ(loopsSeen, 3) << "each loop's end is told, the last one included";
    EXPECT_FALSE(t.isActive());
}

TEST_F(TweenTest, YoyoLoopsPlayEveryOtherLoopBackwards) {
    GameObject* o = object("o");
    moveXTo(o, 4, 1).setEase(Ease::InQuad).setLoops(2, LoopType::Yoyo);
    run(1);
    EXPECT_EQ(o->transform().position().x, 4);
    // Restarting InQuad for the way back would give 4 · (1 − 0.0625) = 3.75 here; the mirrored
    // ease gives 2.25.
    run(0.25f);
    // Backwards the ease is mirrored: at 3/4 of its time, InQuad is at 9/16 of the way.
    EXPECT_NEAR(o->transform().position().x, 4 * 0.5625f, 1e-4f);
    run(0.75f);
    EXPECT_EQ(o->transform().position().x, 0) << "an even number of yoyo loops ends at the start";
    EXPECT_EQ(runningCount(), 0);
}

TEST_F(TweenTest, IncrementalLoopsAddTheChangeAgain) {
    GameObject* o = object("o", {1, 0, 0});
    moveBy(o, {2, 0, 0}, 1).setEase(Ease::Linear).setLoops(3, LoopType::Incremental);
    // One whole loop and half of the next: 1 + 2 + 1 = 4. After three loops it is 1 + 3 · 2 = 7.
    run(1.5f);
    EXPECT_NEAR(o->transform().position().x, 4, 1e-4f);
    run(1.5f);
    EXPECT_EQ(o->transform().position().x, 7);
}

TEST_F(TweenTest, EndlessIncrementalRotationKeepsTurning) {
    GameObject* wheel = object("wheel");
    Tween t = localRotateBy(wheel, {0, 0, 90}, 0.25f).setEase(Ease::Linear).setLoops(-1, LoopType::Incremental);
    EXPECT_TRUE(std::isinf(t.fullDuration()));
    run(100 * 0.25f);  // a hundred loops
    EXPECT_TRUE(t.isActive());
    // The run stops right on the boundary after loop 100, so a count of 99 is accepted as well.
    EXPECT_GE(t.completedLoops(), 99);
    // Eight frames span two loops, so a hitch at the seam between loops would show up as a wrong
    // step.
    for (int i = 0; i < 8; ++i) {
        Quat before = wheel->transform().localRotation();
        run(kStep);
        // 90° every quarter second: 22.5° a frame, always the same way round.
        EXPECT_NEAR(Quat::angle(before, wheel->transform().localRotation()), 22.5f, 0.05f);
        // The angle alone cannot tell which way the wheel turned; rotating the earlier pose by
        // +22.5° about z can.
        Quat expected = Quat::axisAngle({0, 0, 1}, 22.5f) * before;
        EXPECT_NEAR(Quat::angle(expected, wheel->transform().localRotation()), 0, 0.05f);
    }
    // Simply adding up would have reached 100 · 90 + 8 · 22.5 = 9180°, where floats are coarser
    // and precision suffers.
    float z = wheel->transform().localEulerAngles().z;
    EXPECT_LT(std::fabs(z), 720) << "whole turns are not piled up";
}

TEST_F(TweenTest, CompletingWithLoopsEndsAtTheLastLoop) {
    struct Case {
        LoopType type;
        int loops;
        float expectedX;
    };
    const Case cases[] = {
        {LoopType::Restart, 3, 2},
        {LoopType::Yoyo, 2, 0},
        {LoopType::Yoyo, 3, 2},
        {LoopType::Incremental, 3, 6},
    };
    for (const Case& c : cases) {
        GameObject* o = object("o");
        int completes = 0;
        Tween t = moveXBy(o, 2, 1).setLoops(c.loops, c.type).onComplete([&] { ++completes; });
        run(0.5f);
        // Called half way through the first loop, this has to skip the remaining loops: two yoyo
        // loops end at 0, three at 2, and three incremental ones at 3 · 2 = 6.
        t.complete();
        EXPECT_EQ(o->transform().position().x, c.expectedX) << static_cast<int>(c.type) << " × " << c.loops;
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(t.isActive());
    }
}

TEST_F(TweenTest, CompletingEndlessLoopsEndsTheCurrentLoop) {
    GameObject* o = object("o");
    int completes = 0;
    Tween t = moveXBy(o, 1, 1).setLoops(-1, LoopType::Incremental).onComplete([&] { ++completes; });
    run(2.5f);
    // Without a last loop to jump to, the end of the running one counts: two loops are done and
    // the third is half way, so x goes to 3.
    t.complete();
    EXPECT_EQ(o->transform().position().x, 3) << "the third loop finished";
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(runningCount(), 0);
}

TEST_F(TweenTest, DelayComesOnceBeforeAllLoops) {
    GameObject* o = object("o");
    Tween t = moveXTo(o, 1, 1).setDelay(0.5f).setLoops(2);
    // 0.5 + 2 · 1 = 2.5; a delay before each loop would make it 3. elapsed() below counts the
    // delay too.
    EXPECT_FLOAT_EQ(t.fullDuration(), 2.5f);
    run(2.25f);
    EXPECT_TRUE(t.isActive());
    EXPECT_FLOAT_EQ(t.elapsed(), 2.25f);
    run(0.25f);
    EXPECT_FALSE(t.isActive());
}
