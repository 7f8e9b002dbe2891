/*
 * Drives the effect tweens (punch, shake, jump, path) through the fixture's simulated time and
 * checks their motion on the way as well as at the end. Wave and path shapes are also checked as
 * plain functions, without an object or a running tween. The motion tests set Ease::Linear where a
 * position is tied to a moment, so elapsed time maps directly to progress. Way points are compared
 * with a tolerance, but end values with EXPECT_EQ, because an effect must leave no rounding drift
 * behind.
 */
#include "tween_fixture.h"

#include <algorithm>
#include <cmath>

using namespace fl;
using namespace fl::tween;
using namespace fltest;

namespace {
// A power of two, so adding it up in float stays exact: 64 steps make precisely 0.5 s and 128 make
// 1 s.
constexpr float kFine = 1.0f / 128;
}

TEST(Punch, WaveShape) {
    struct Case {
        float t;
        int vibrato;
        float elasticity;
        float expected;
    };
    const Case cases[] = {
        {0, 10, 1, 0},
        {1, 10, 1, 0},
        {0.125f, 2, 1, 0.875f},    // the first swing out, near full strength
        {0.375f, 2, 1, -0.625f},   // swinging back past the start as far as out
        {0.375f, 2, 0.5f, -0.3125f},
        {0.375f, 2, 0, 0},         // no elasticity: never past the start
        {0.5f, 2, 1, 0},           // back through the start between swings
    };
    for (const Case& c : cases)
        EXPECT_NEAR(punchWave(c.t, c.vibrato, c.elasticity), c.expected, 1e-5f)
            << "t " << c.t << " vibrato " << c.vibrato << " elasticity " << c.elasticity;
}

TEST_F(TweenTest, PunchSwingsAndEndsExactlyAtTheStart) {
    GameObject* o = object("o", {3, 1, 0});
    // With vibrato 4 the first peak falls at t 1/16: 3 + 2 · 15/16 = 4.875. The first swing back
    // bottoms out at 3/16: 3 − 2 · 0.5 · 13/16 = 2.1875. Both moments lie on a 1/128 step, so the
    // limits below are met with room to spare.
    Tween t = punchPosition(o, {2, 0, 0}, 1, 4, 0.5f).setEase(Ease::Linear);
    float most = 3, least = 3;
    while (t.isActive()) {
        run(kFine, kFine);
        most = std::max(most, o->transform().position().x);
        least = std::min(least, o->transform().position().x);
        EXPECT_EQ(o->transform().position().y, 1);
    }
    EXPECT_GT(most, 4.5f);
    EXPECT_LT(least, 2.5f) << "swings back past the start";
    EXPECT_GT(least, 3 - 2 * 0.5f - 1e-3f) << "but no further than elasticity allows";
    EXPECT_EQ(o->transform().localPosition(), Vec3(3, 1, 0));
}

TEST_F(TweenTest, PunchOfRotationAndScaleEndAtTheStart) {
    GameObject* o = object("o");
    o->transform().setLocalEulerAngles({0, 0, 15});
    o->transform().setLocalScale({1, 2, 1});
    punchRotation(o, {0, 0, 30}, 0.5f);
    punchScale(o, {0.5f, 0.5f, 0}, 0.5f, 6, 0);
    float widest = 0;
    // 64 fine steps cover exactly the 0.5 s of both punches; the cap also keeps a tween that never
    // ends from hanging the test.
    for (int i = 0; i < 64 && runningCount() > 0; ++i) {
        run(kFine, kFine);
        widest = std::max(widest, o->transform().localScale().x);
        EXPECT_GE(o->transform().localScale().x, 1 - 1e-5f) << "no elasticity: it never shrinks below the start";
    }
    EXPECT_GT(widest, 1.3f);
    EXPECT_EQ(o->transform().localEulerAngles(), Vec3(0, 0, 15));
    EXPECT_EQ(o->transform().localScale(), Vec3(1, 2, 1));
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthDiesDownAndEndsAtTheStart) {
    GameObject* o = object("o", {3, 3, 0});
    Tween t = shakePosition(o, 1, {1, 1, 0}, 10, 90).setEase(Ease::Linear);
    float earlyMost = 0, lateMost = 0;
    while (t.isActive()) {
        run(kFine, kFine);
        Vec3 off = o->transform().localPosition() - Vec3(3, 3, 0);
        EXPECT_LE(std::fabs(off.x), 1 + 1e-4f);
        EXPECT_LE(std::fabs(off.y), 1 + 1e-4f);
        EXPECT_EQ(off.z, 0) << "no strength in z, no shake in z";
        // On the last pass the tween has already ended, but the offset is zero by then, so neither
        // maximum can change whichever window this time falls in.
        float e = t.elapsed();
        if (e <= 0.3f) earlyMost = std::max(earlyMost, off.length());
        if (e >= 0.85f) lateMost = std::max(lateMost, off.length());
    }
    EXPECT_GT(earlyMost, 0.75f);
    EXPECT_LT(lateMost, 0.25f) << "the jolts die down";
    EXPECT_EQ(o->transform().localPosition(), Vec3(3, 3, 0));
}

TEST_F(TweenTest, ShakeOfRotationEndsAtTheStart) {
    GameObject* o = object("o");
    o->transform().setLocalEulerAngles({0, 0, 40});
    shakeRotation(o, 0.5f, {0, 0, 20}, 8, 45, false);
    bool moved = false;
    for (int i = 0; i < 8; ++i) {
        run(kStep);
        // The result is latched, since the last of the eight frames puts the angle back at 40 and
        // would otherwise hide the shaking.
        moved = moved || std::fabs(o->transform().localEulerAngles().z - 40) > 1;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(o->transform().localEulerAngles(), Vec3(0, 0, 40));
}

TEST_F(TweenTest, JumpHopsAndLandsExactlyOnTheTarget) {
    GameObject* o = object("frog", {0, 0, 0});
    localJumpTo(o, {4, 0, 1}, 2, 2, 1).setEase(Ease::Linear).onComplete(note("landed"));
    run(0.25f);
    expectNear(o->transform().localPosition(), {1, 2, 0.25f});  // top of the first hop
    run(0.25f);
    expectNear(o->transform().localPosition(), {2, 0, 0.5f});  // down between hops
    run(0.125f);
    // At 0.625 s the second hop is a quarter done. A parabola of height 2 would be at 4 · 2 · 0.25
    // · 0.75 = 1.5; the looser limit leaves the exact arc open.
    EXPECT_GT(o->transform().localPosition().y, 1);
    run(0.375f);
    EXPECT_EQ(o->transform().localPosition(), Vec3(4, 0, 1));
    EXPECT_EQ(journal, (std::vector<std::string>{"landed"}));
}

TEST_F(TweenTest, WorldJumpUnderAParent) {
    GameObject* parent = object("parent", {10, 0, 0});
    GameObject* o = GameObject::create("o", parent);
    // The target is in world space: x 12 under a parent at x 10 must end as local x 2.
    EXPECT_EQ(jumpTo(o, {12, 3, 0}, 1, 1, 0.5f).isActive(), true);
    EXPECT_EQ(tweenCount(o, Channel::Position), 1);
    run(0.5f);
    EXPECT_EQ(o->transform().localPosition(), Vec3(2, 3, 0));
}

TEST(Path, PointsAlongLinearAndCurvedPaths) {
    const std::vector<Vec3> corner{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    struct Case {
        PathKind kind;
        float t;
        Vec3 expected;
    };
    // The path is 2 long, so t 0.25 means 0.5 travelled: t measures distance, not waypoint index.
    const Case cases[] = {
        {PathKind::Linear, 0, {0, 0, 0}},
        {PathKind::Linear, 0.25f, {0.5f, 0, 0}},
        {PathKind::Linear, 0.5f, {1, 0, 0}},  // half the length: the corner
        {PathKind::Linear, 0.75f, {1, 0.5f, 0}},
        {PathKind::Linear, 1, {1, 1, 0}},
        {PathKind::Curve, 0, {0, 0, 0}},
        {PathKind::Curve, 0.5f, {1, 0, 0}},  // the curve passes through every point
        {PathKind::Curve, 1, {1, 1, 0}},
    };
    for (const Case& c : cases) expectNear(pathPoint(corner, c.kind, c.t), c.expected, 1e-3f);
    // Rounding the corner, the curve leaves the straight line.
    EXPECT_LT(pathPoint(corner, PathKind::Curve, 0.25f).y, -0.01f);
}

TEST_F(TweenTest, PathFollowsItsWaypointsAndEndsOnTheLast) {
    GameObject* o = object("bee", {0, 0, 0});
    // The object's own position is the first point, so the route is 1 + 1 + 2 = 4 long and is
    // covered at 2 units a second. Equal time per leg would miss (1, 0, 0) at 0.5 s.
    pathTo(o, {{1, 0, 0}, {1, 1, 0}, {3, 1, 0}}, 2).setEase(Ease::Linear);
    run(0.5f);
    expectNear(o->transform().position(), {1, 0, 0});
    run(0.5f);
    expectNear(o->transform().position(), {1, 1, 0});
    run(1);
    EXPECT_EQ(o->transform().position(), Vec3(3, 1, 0));

    GameObject* b = object("butterfly", {5, 5, 0});
    Vec3 last{5, 9, 0};
    localPathTo(b, {{7, 7, 0}, {5, 9, 0}}, 1, PathKind::Curve).setEase(Ease::Linear);
    float nearest = 100;
    // Only the butterfly is still running here. Its two legs mirror each other, so the middle
    // waypoint comes at half time, which a 1/128 step hits.
    while (runningCount() > 0) {
        run(kFine, kFine);
        nearest = std::min(nearest, Vec3::distance(b->transform().localPosition(), {7, 7, 0}));
    }
    EXPECT_LT(nearest, 0.05f) << "passes the middle waypoint";
    EXPECT_EQ(b->transform().localPosition(), last);
}
