/*
 * Covers the basic life of a tween: created by a call, started on an update, driven to its end
 * value and then dropped from the running ones. Moves in world, local and anchored space and
 * scaling are checked for where they read their start and what they leave untouched. Timing
 * matters throughout: a tween reads its start value after its delay, so several tests change the
 * object between creation and start. Bad input must yield a log message and a handle that can
 * still be called.
 */
#include "tween_fixture.h"

using namespace fl;
using namespace fl::tween;
using namespace fltest;

TEST_F(TweenTest, MoveGoesFromWhereItIsToTheEnd) {
    GameObject* o = object("star", {1, 1, 0});
    Tween t = moveTo(o, {5, 3, 2}, 1).setEase(Ease::Linear);
    EXPECT_TRUE(t.isActive());
    run(0.5f);
    expectNear(o->transform().position(), {3, 2, 1});
    run(0.5f);
    // Half way is compared with a tolerance, but the end must be the given value exactly, not an
    // interpolated one.
    EXPECT_EQ(o->transform().position(), Vec3(5, 3, 2));
    EXPECT_FALSE(t.isActive()) << "a finished tween is gone";
    EXPECT_EQ(runningCount(), 0);
}

TEST_F(TweenTest, EveryKindOfMoveReachesItsEnd) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        Tween (*start)(GameObject*);
        Vec3 expectedLocal;
    };
    // Each object starts at (1, 2, 3) under a parent at (10, 0, 0).
    const Case cases[] = {
        {"moveTo", [](GameObject* o) { return moveTo(o, {12, 5, 3}, 1); }, {2, 5, 3}},
        {"moveBy", [](GameObject* o) { return moveBy(o, {1, 1, 1}, 1); }, {2, 3, 4}},
        {"moveXTo", [](GameObject* o) { return moveXTo(o, 14, 1); }, {4, 2, 3}},
        {"moveXBy", [](GameObject* o) { return moveXBy(o, -2, 1); }, {-1, 2, 3}},
        {"moveYTo", [](GameObject* o) { return moveYTo(o, 7, 1); }, {1, 7, 3}},
        {"moveYBy", [](GameObject* o) { return moveYBy(o, 3, 1); }, {1, 5, 3}},
        {"localMoveTo", [](GameObject* o) { return localMoveTo(o, {0, 0, 0}, 1); }, {0, 0, 0}},
        {"localMoveBy", [](GameObject* o) { return localMoveBy(o, {-1, -2, -3}, 1); }, {0, 0, 0}},
        {"localMoveXTo", [](GameObject* o) { return localMoveXTo(o, 6, 1); }, {6, 2, 3}},
        {"localMoveXBy", [](GameObject* o) { return localMoveXBy(o, 6, 1); }, {7, 2, 3}},
        {"localMoveYTo", [](GameObject* o) { return localMoveYTo(o, -6, 1); }, {1, -6, 3}},
        {"localMoveYBy", [](GameObject* o) { return localMoveYBy(o, -6, 1); }, {1, -4, 3}},
    };
    // The offset parent tells the two spaces apart: moveTo x 12 must end at local 2, while
    // localMoveXTo 6 stays 6. Relative moves give the same result either way, as the parent is
    // neither turned nor scaled.
    GameObject* parent = object("parent", {10, 0, 0});
    for (const Case& c : cases) {
        GameObject* o = GameObject::create(c.name, parent);
        o->transform().setLocalPosition({1, 2, 3});
        c.start(o);
        run(1);
        expectNear(o->transform().localPosition(), c.expectedLocal);
        // Nothing may still run here, or it would carry on into the next case.
        EXPECT_EQ(runningCount(), 0) << c.name;
    }
}

TEST_F(TweenTest, AnchoredMovesDriveTheUiRectangle) {
    GameObject* panel = GameObject::createUI("panel");
    panel->transform().setAnchoredPosition3D({10, 20, 5});
    anchorMoveTo(panel, {110, -20}, 1).setEase(Ease::Linear);
    run(0.5f);
    EXPECT_EQ(panel->transform().anchoredPosition(), Vec2(60, 0));
    run(0.5f);
    EXPECT_EQ(panel->transform().anchoredPosition3D(), Vec3(110, -20, 5)) << "the 2D move keeps z";

    // Each move from here on starts where the last one ended: 110 − 10 = 100 and −20 + 20 = 0.
    anchorMoveBy(panel, {-10, 20}, 1);
    run(1);
    EXPECT_EQ(panel->transform().anchoredPosition(), Vec2(100, 0));
    anchorMove3DTo(panel, {0, 0, -1}, 1);
    run(1);
    EXPECT_EQ(panel->transform().anchoredPosition3D(), Vec3(0, 0, -1));
    anchorMove3DBy(panel, {1, 2, 3}, 1);
    run(1);
    EXPECT_EQ(panel->transform().anchoredPosition3D(), Vec3(1, 2, 2));
    EXPECT_EQ(tweenCount(panel, Channel::AnchoredPosition), 0);
}

TEST_F(TweenTest, RelativeMoveAddsToWhereTheObjectIsWhenItStarts) {
    GameObject* o = object("o", {1, 0, 0});
    moveBy(o, {2, 0, 0}, 1).setDelay(0.5f).setEase(Ease::Linear);
    run(0.25f);
    o->transform().setPosition({5, 0, 0});  // moved by something else during the delay
    // This brings the time to 1.5 s, the delay plus the duration. The end is 5 + 2 = 7; a start
    // read at creation would give 3.
    run(1.25f);
    EXPECT_EQ(o->transform().position(), Vec3(7, 0, 0));
}

TEST_F(TweenTest, StartValueIsReadAfterTheDelayUnlessGiven) {
    GameObject* read = object("read");
    GameObject* given = object("given");
    moveXTo(read, 10, 1).setDelay(0.5f).setEase(Ease::Linear);
    // from() fixes the start at 4, so later changes to the object do not matter to it. It is not
    // applied early either: x is still 0 during the delay.
    moveXTo(given, 10, 1).setDelay(0.5f).setEase(Ease::Linear).from(4.0f);
    run(0.25f);
    EXPECT_EQ(given->transform().position().x, 0) << "nothing moves during the delay";
    read->transform().setPosition({2, 0, 0});
    given->transform().setPosition({2, 0, 0});
    // At 1 s in all, half a second of each move has passed. One goes from 2 to 10 and is at 6, the
    // other from 4 to 10 and is at 7.
    run(0.75f);  // half way through both
    EXPECT_NEAR(read->transform().position().x, 6, 1e-4f);
    EXPECT_NEAR(given->transform().position().x, 7, 1e-4f);
}

TEST_F(TweenTest, XAndYMovesRunSideBySide) {
    GameObject* o = object("o");
    // Each move must write only its own axis. If this one wrote the whole position, it would drag
    // y back after the shorter move has ended.
    moveXTo(o, 4, 1);
    moveYTo(o, -2, 0.5f);
    run(1);
    EXPECT_EQ(o->transform().position(), Vec3(4, -2, 0));
}

TEST_F(TweenTest, TheTweenUpdatedLastWins) {
    GameObject* o = object("o");
    moveXTo(o, 10, 1).setEase(Ease::Linear);
    // Both write x in each frame, and the one created later is updated later. Half way the first
    // sets 5 and the second then overwrites it with −5.
    moveXTo(o, -10, 1).setEase(Ease::Linear);
    run(0.5f);
    EXPECT_LT(o->transform().position().x, 0);
    run(0.5f);
    EXPECT_EQ(o->transform().position().x, -10);
}

TEST_F(TweenTest, TweensRunOnInactiveObjects) {
    GameObject* o = object("hidden");
    o->setActive(false);
    scaleTo(o, 3, 1);
    run(1);
    EXPECT_EQ(o->transform().localScale(), Vec3(3, 3, 3));
}

TEST_F(TweenTest, ScaleUniformVectorAndRelative) {
    GameObject* o = object("o");
    scaleTo(o, {2, 3, 1}, 1);
    run(1);
    EXPECT_EQ(o->transform().localScale(), Vec3(2, 3, 1));
    // scaleBy adds rather than multiplies: a factor of 1 would change nothing, but here 2, 3, 1
    // grows to 3, 4, 2.
    scaleBy(o, {1, 1, 1}, 1).setEase(Ease::Linear);
    run(0.5f);
    expectNear(o->transform().localScale(), {2.5f, 3.5f, 1.5f});
    run(0.5f);
    EXPECT_EQ(o->transform().localScale(), Vec3(3, 4, 2));
    scaleTo(o, 0.5f, 0.5f).from(0.0f);
    run(0.5f);
    EXPECT_EQ(o->transform().localScale(), Vec3(0.5f, 0.5f, 0.5f));
}

TEST_F(TweenTest, ZeroLengthTweenCompletesOnItsFirstUpdate) {
    GameObject* o = object("o");
    Tween t = moveTo(o, {5, 0, 0}, 0).onStart(note("start")).onUpdate(note("update")).onComplete(note("complete"));
    // Even with no duration, creating the tween must not touch the object; the caller can still
    // chain settings and callbacks before the first update.
    EXPECT_EQ(o->transform().position(), Vec3(0, 0, 0)) << "nothing happens before the frame";
    EXPECT_FLOAT_EQ(t.fullDuration(), 0);
    // A single update has to pass through the whole life, so the three callbacks arrive in this
    // one frame, in order.
    run(kStep);
    EXPECT_EQ(o->transform().position(), Vec3(5, 0, 0));
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "update", "complete"}));
    EXPECT_FALSE(t.isActive());
}

TEST_F(TweenTest, BadArgumentsAreLoggedAndNothingBreaks) {
    Tween none = moveTo(nullptr, {1, 1, 1}, 1);
    EXPECT_TRUE(log::contains("moveTo got no object"));
    EXPECT_FALSE(none.isActive());
    // A refused call still returns a handle, and chaining on it must do nothing. That "never" was
    // not noted is checked by the empty journal at the end.
    none.setDelay(1).setLoops(2).onComplete(note("never"));
    none.complete();
    none.kill();
    EXPECT_EQ(none.fullDuration(), 0);

    GameObject* gone = object("gone");
    engine.destroy(gone);
    EXPECT_FALSE(scaleTo(gone, 2, 1).isActive());
    EXPECT_TRUE(log::contains("already destroyed"));

    GameObject* o = object("o");
    // The negative duration is handled like zero, so one step is enough to reach the end.
    Tween quick = moveTo(o, {1, 0, 0}, -3);
    EXPECT_TRUE(log::contains("duration -3"));
    run(kStep);
    EXPECT_EQ(o->transform().position(), Vec3(1, 0, 0)) << "a bad duration completes at once";
    EXPECT_FALSE(quick.isActive());

    Tween t = moveTo(o, {2, 0, 0}, 1);
    t.setDelay(-1).setLoops(-7);
    EXPECT_TRUE(log::contains("delay -1 refused"));
    EXPECT_TRUE(log::contains("-7 loops refused"));
    // Exactly 1 shows that neither refused setting was applied: no delay, and a single loop.
    EXPECT_FLOAT_EQ(t.fullDuration(), 1);
    EXPECT_FALSE(pathTo(o, {}, 1).isActive());
    EXPECT_TRUE(log::contains("no waypoints"));
    EXPECT_FALSE(floatTo(nullptr, [](float) {}, 1, 1).isActive());
    EXPECT_TRUE(log::contains("needs both a getter and a setter"));
    // Rotations take their start as a Vec3 of angles, so a single float is refused.
    rotateTo(o, {0, 0, 10}, 1).from(2.0f);
    EXPECT_TRUE(log::contains("takes no start value of that type"));
    EXPECT_TRUE(journal.empty());
}
