// Canned moves, turns, punches and scale effects.
#include "helpers_fixture.h"

#include "ui/helpers/MyUGUI.h"

#include <cmath>

using namespace fl;
using fltest::HelpersTest;
using fltest::expectNear;

// The target is the root's x, with the object's own y kept. From world x 8 to 2, half way is (8 +
// 2) / 2 = 5.
TEST_F(HelpersTest, MoveToCenterGoesToTheRootsXInAStraightLine) {
    GameObject* root = object("Root", {2, 5, 0});
    GameObject* o = object("Tool", {6, 1, 0}, root);  // world (8, 6)
    tween::Tween t = MyUGUI::MoveToCenter(&o->transform(), 1.0f);
    run(0.5f);
    expectNear(o->transform().position(), {5, 6, 0}, "Linear: half way at half time");
    // The extra step carries time past the end, so the tween has finished and is no longer active
    // when it is checked.
    run(0.5f + kStep);
    expectNear(o->transform().position(), {2, 6, 0}, "only x changes");
    EXPECT_FALSE(t.isActive());

    // Local (3, 0, 0) under the root is world (5, 5, 0). With a duration of 0 the move is done
    // inside the call and the tween returned is not active.
    o->transform().setLocalPosition({3, 0, 0});
    EXPECT_FALSE(MyUGUI::MoveToCenter(o, 0).isActive());
    expectNear(o->transform().position(), {2, 5, 0}, "at once without a duration");
}

// The distance is the scaler's reference width, here 1000 UI units or 10 world units, to either
// side of the root. The start at 100 UI units is world x 1.
TEST_F(HelpersTest, MoveToOutScreenUsesTheReferenceWidthOfTheRootsScaler) {
    GameObject* root = canvas();
    root->getComponent<ui::CanvasScaler>()->referenceResolution = {1000, 1080};
    GameObject* o = panel("Tool", root, {100, 200});
    const float rootX = root->transform().position().x;
    for (bool left : {false, true}) {
        // Both directions begin from the same spot, since the first pass leaves the object off to
        // one side.
        o->transform().setAnchoredPosition({100, 200});
        const float y = o->transform().position().y;
        MyUGUI::MoveToOutScreen(o, 1.0f, left);
        run(0.5f);
        // Half way between the start at 1 and the end: with the root at x 0 that is 5.5 to the
        // right or -4.5 to the left.
        EXPECT_NEAR(o->transform().position().x, (1 + rootX + (left ? -10.0f : 10.0f)) / 2, 1e-3f) << "Linear";
        run(0.5f + kStep);
        EXPECT_NEAR(o->transform().position().x, rootX + (left ? -10.0f : 10.0f), 1e-3f) << "1000 UI units";
        EXPECT_NEAR(o->transform().position().y, y, 1e-4f);
    }
}

// Without a scaler there is no width to measure the move by, so the call logs this, returns an
// inactive tween and leaves the object in place.
TEST_F(HelpersTest, MoveToOutScreenWithoutACanvasScalerStays) {
    GameObject* root = object("Root");
    GameObject* o = object("Tool", {1, 0, 0}, root);
    EXPECT_FALSE(MyUGUI::MoveToOutScreen(o, 1.0f, false).isActive());
    run(1.0f);
    EXPECT_NEAR(o->transform().position().x, 1.0f, 1e-5f);
    EXPECT_TRUE(log::contains("has no canvas scaler"));
}

// The vector is an offset, not a target: (10, 0) plus (100, 50) ends at (110, 50) and passes (60,
// 25) half way.
TEST_F(HelpersTest, AnchorMoveToAddsTheDirection) {
    GameObject* root = canvas();
    GameObject* o = panel("Card", root, {10, 0});
    MyUGUI::AnchorMoveTo(o, {100, 50}, 1.0f);
    run(0.5f);
    expectNear(o->transform().anchoredPosition(), {60, 25});
    run(0.5f + kStep);
    expectNear(o->transform().anchoredPosition(), {110, 50});

    // The offset starts from where the first move ended: (110, 50) plus (-10, -10) is (100, 40).
    EXPECT_FALSE(MyUGUI::AnchorMoveTo(&o->transform(), {-10, -10}, 0).isActive());
    expectNear(o->transform().anchoredPosition(), {100, 40}, "at once");
}

// For a move of 1 s the fade covers the time from 0.75 s to 1 s.
TEST_F(HelpersTest, AnchorMoveToWithFadeFadesOutInTheLastQuarter) {
    GameObject* root = canvas();
    GameObject* o = panel("Hint", root);
    MyUGUI::AnchorMoveToWithFade(o, {70, 0}, 1.0f);
    // Stops at 0.6875 s, one step before the fade begins.
    run(0.75f - kStep);
    // Asks the engine for the alpha because the fixture's alpha() gives -1 while the object has no
    // canvas group.
    EXPECT_FLOAT_EQ(ui::groupAlpha(*o), 1.0f) << "still fully there";
    // Two steps lead to 0.8125 s, a quarter into the fade. The checks accept any value between 0
    // and 1, so they do not depend on the ease.
    run(2 * kStep);
    EXPECT_GT(alpha(o), 0.0f);
    EXPECT_LT(alpha(o), 1.0f);
    run(0.25f);
    EXPECT_FLOAT_EQ(alpha(o), 0.0f);
    expectNear(o->transform().anchoredPosition(), {70, 0});
}

// With going back, the card first jumps to (50, 50) - (0, 100) = (50, -50) and then travels home.
// Without it, the card sets off from where it stands.
TEST_F(HelpersTest, AnchorMoveToWithDisplayArrivesWhereItWasAndFadesIn) {
    GameObject* root = canvas();
    GameObject* o = panel("Card", root, {50, 50});
    MyUGUI::FadeImmediate(o, 0);
    MyUGUI::AnchorMoveToWithDisplay(o, {0, 100}, 1.0f, true);
    expectNear(o->transform().anchoredPosition(), {50, -50}, "jumped back first");
    // The fade in takes the first 0.25 s of the 1 s move, so at 0.125 s it is half done.
    run(0.125f);
    EXPECT_NEAR(alpha(o), 0.5f, 1e-3f) << "Linear fade over a quarter of the move";
    run(0.125f + kStep);
    EXPECT_FLOAT_EQ(alpha(o), 1.0f);
    run(0.75f);
    expectNear(o->transform().anchoredPosition(), {50, 50});

    MyUGUI::AnchorMoveToWithDisplay(&o->transform(), {0, 100}, 1.0f, false);
    run(1.0f + kStep);
    expectNear(o->transform().anchoredPosition(), {50, 150}, "without going back: on from here");
}

namespace {

// One turn with its start and end angles, its whole duration and the z angles expected on the way.
struct RotateCase {
    const char* what;
    Vec3 from;
    Vec3 to;
    float time;
    // (seconds from the start, z angle then)
    std::vector<std::pair<float, float>> marks;
};

}  // namespace

// The largest angle divided by 170 and rounded up gives the number of steps. From 300 to 20 is
// -280, so two steps of -140, and after the first of the 2 s the angle is 160.
TEST_F(HelpersTest, RotateTurnsInEqualStepsOfAtMost170Degrees) {
    const RotateCase cases[] = {
        // Three steps of 116.67: the long way round, as asked, not the short -10.
        {"0 to 350", {0, 0, 0}, {0, 0, 350}, 3.0f, {{0.5f, 350.0f / 6}, {1.0f, 350.0f / 3}, {2.0f, 700.0f / 3}}},
        {"0 to 100 in one step", {0, 0, 0}, {0, 0, 100}, 1.0f, {{0.25f, 25}, {0.5f, 50}}},
        {"back from 300 to 20", {0, 0, 300}, {0, 0, 20}, 2.0f, {{1.0f, 160}}},
    };
    for (const RotateCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* o = object("Wheel");
        o->transform().setLocalEulerAngles(c.from);
        tween::Sequence s = MyUGUI::Rotate(o, c.to, c.time);
        EXPECT_FLOAT_EQ(s.fullDuration(), c.time);
        // Marks count from the start, while run() adds to the time already passed, so the last
        // mark is taken off each time.
        float at = 0;
        for (auto [when, z] : c.marks) {
            run(when - at);
            at = when;
            EXPECT_NEAR(o->transform().localEulerAngles().z, z, 1e-2f) << "at " << when << " s";
        }
        run(c.time - at + kStep);
        // The end angle is expected as it was asked for, 350 and not the equivalent -10.
        expectNear(o->transform().localEulerAngles(), c.to, 1e-2f);
        EXPECT_FALSE(s.isActive());
        destroy(o);
    }
}

// A turn of zero would divide into zero steps. At least one is kept, so the sequence lasts as long
// as asked and code waiting for its end is not called early.
TEST_F(HelpersTest, RotateToTheCurrentAnglesIsOneStepOfNoTurn) {
    GameObject* o = object("Wheel");
    o->transform().setLocalEulerAngles({10, 20, 30});
    tween::Sequence s = MyUGUI::Rotate(&o->transform(), {10, 20, 30}, 1.0f);
    EXPECT_FLOAT_EQ(s.fullDuration(), 1.0f);
    run(0.5f);
    EXPECT_TRUE(s.isActive()) << "it still takes its time";
    expectNear(o->transform().localEulerAngles(), {10, 20, 30});
    run(0.5f + kStep);
    EXPECT_FALSE(s.isActive());
    expectNear(o->transform().localEulerAngles(), {10, 20, 30});
}

// The linear move is half way, at x 2, when RotateAdd stops it. It stays there and its completion
// does not run.
TEST_F(HelpersTest, RotateAddTurnsByTheAngleAndStopsOtherTweensWhereTheyAre) {
    GameObject* o = object("Wheel");
    o->transform().setLocalEulerAngles({0, 0, 30});
    bool moveDone = false;
    tween::moveTo(o, {4, 0, 0}, 1.0f).setEase(tween::Ease::Linear).onComplete([&] { moveDone = true; });
    run(0.5f);
    MyUGUI::RotateAdd(o, {0, 0, 400}, 3.0f);  // 3 steps of 133.33
    EXPECT_NEAR(o->transform().position().x, 2.0f, 1e-4f) << "the move was stopped, not finished";
    run(1.0f);
    // After one of three steps the angle is 30 + 133.33 = 163.33. The end at 430 is not wrapped
    // into a single turn.
    EXPECT_NEAR(o->transform().localEulerAngles().z, 30 + 400.0f / 3, 1e-2f);
    run(2.0f + kStep);
    EXPECT_NEAR(o->transform().localEulerAngles().z, 430, 1e-2f);
    EXPECT_NEAR(o->transform().position().x, 2.0f, 1e-4f);
    EXPECT_FALSE(moveDone);
}

// An infinite or undefined angle gives no usable number of steps, so both calls return an inactive
// sequence and leave the angles alone.
TEST_F(HelpersTest, RotateAnEndlessAngleIsRefused) {
    GameObject* o = object("Wheel");
    EXPECT_FALSE(MyUGUI::RotateAdd(o, {0, 0, INFINITY}, 1.0f).isActive());
    EXPECT_FALSE(MyUGUI::Rotate(o, {NAN, 0, 0}, 1.0f).isActive());
    run(1.0f);
    expectNear(o->transform().localEulerAngles(), {0, 0, 0});
    EXPECT_TRUE(log::contains("cannot turn by an endless angle"));
}

// PunchRotation first completes the running tweens: the move jumps to its end at x 4 and its
// callback runs before the shake begins.
TEST_F(HelpersTest, PunchRotationFinishesOtherTweensThenShakesAndSettles) {
    GameObject* o = object("Tool");
    bool moveDone = false;
    tween::moveTo(o, {4, 0, 0}, 1.0f).onComplete([&] { moveDone = true; });
    run(0.25f);
    tween::Tween shake = MyUGUI::PunchRotation(o);
    EXPECT_TRUE(moveDone) << "finished, not stopped";
    expectNear(o->transform().position(), {4, 0, 0});
    EXPECT_FLOAT_EQ(shake.duration(), 1.5f);

    float widest = 0;
    // 90 steps of 1/60 s cover the 1.5 s of the shake. 1/60 is not exact in binary, so a little
    // more time is run before the end is checked.
    for (int i = 0; i < 90; ++i) {
        engine.step(1.0f / 60);
        // Wrapping to a half turn on either side measures the swing from zero, so 350 would count
        // as 10.
        widest = std::max(widest, std::abs(wrapAngle180(o->transform().localEulerAngles().z)));
    }
    EXPECT_GT(widest, 20.0f) << "a real shake";
    EXPECT_LE(widest, 50.0f + 1e-3f);
    run(0.1f);
    EXPECT_FALSE(shake.isActive());
    EXPECT_NEAR(wrapAngle180(o->transform().localEulerAngles().z), 0, 1e-3f) << "back where it started";
}

// The spring pulses around the scale it finds. The running tween is completed first, which makes
// that scale 1 and not a value part of the way down from 2.
TEST_F(HelpersTest, SpringPulsesTheScaleAndEndsWhereItWas) {
    GameObject* o = object("Button");
    o->transform().setLocalScale({2, 2, 2});
    tween::Tween grow = tween::scaleTo(o, 1.0f, 1.0f);
    run(0.25f);
    tween::Tween spring = MyUGUI::Spring(&o->transform(), 0.3f);
    expectNear(o->transform().localScale(), {1, 1, 1}, "the running scale was finished");
    EXPECT_FALSE(grow.isActive());
    float widest = 0;
    for (int i = 0; i < 30; ++i) {
        engine.step(1.0f / 60);
        widest = std::max(widest, std::abs(o->transform().localScale().x - 1));
    }
    EXPECT_GT(widest, 0.05f);
    // The second argument limits the swing: with 0.3 the scale stays within 0.3 of the resting
    // size.
    EXPECT_LE(widest, 0.3f + 1e-4f);
    run(0.1f);
    EXPECT_FALSE(spring.isActive());
    expectNear(o->transform().localScale(), {1, 1, 1});
}

// The arguments are the start scale, the end scale and the time: 3 down to 1 in 0.5 s. The checks
// half way leave the ease open.
TEST_F(HelpersTest, YinZhangStampsFromTheStartScale) {
    GameObject* o = object("Stamp");
    tween::moveTo(o, {4, 0, 0}, 1.0f).setEase(tween::Ease::Linear);
    run(0.5f);
    MyUGUI::YinZhang(o, 3.0f, 1.0f, 0.5f);
    expectNear(o->transform().localScale(), {3, 3, 3}, "at once");
    run(0.25f);
    EXPECT_LT(o->transform().localScale().x, 3.0f);
    EXPECT_GT(o->transform().localScale().x, 1.0f);
    run(0.25f + kStep);
    expectNear(o->transform().localScale(), {1, 1, 1});
    EXPECT_NEAR(o->transform().position().x, 2.0f, 1e-4f) << "the move was stopped where it was";
}

// The old scale of 5 is dropped. Showing runs from 0.1 to 1, so a linear half way is 0.1 + 0.9 *
// 0.5 = 0.55.
TEST_F(HelpersTest, ScaleAndFadeShowsFromSmallWithTheGivenEase) {
    GameObject* o = object("Card");
    MyUGUI::FadeImmediate(o, 0);
    o->transform().setLocalScale({5, 5, 5});
    tween::Sequence s = MyUGUI::ScaleAndFade(o, true, 1.0f, tween::Ease::Linear);
    EXPECT_FLOAT_EQ(alpha(o), 1.0f) << "visible at once";
    expectNear(o->transform().localScale(), {0.1f, 0.1f, 0.1f});
    run(0.5f);
    EXPECT_NEAR(o->transform().localScale().x, 0.55f, 1e-3f) << "Linear, as given";
    run(0.5f + kStep);
    expectNear(o->transform().localScale(), {1, 1, 1});
    EXPECT_FALSE(s.isActive());

    // Showing again restarts from small although the card is already at full size; by 0.75 s
    // OutBack has carried it past 1.
    MyUGUI::ScaleAndFade(&o->transform(), true, 1.0f, tween::Ease::OutBack);
    run(0.75f);
    EXPECT_GT(o->transform().localScale().x, 1.0f) << "OutBack overshoots";
}

// Hiding shrinks from 1 to 0.1 with the default ease and turns the card invisible at the end, not
// gradually.
TEST_F(HelpersTest, ScaleAndFadeHidesWithTheDefaultEaseThenTurnsInvisible) {
    GameObject* o = object("Card");
    bool done = false;
    // The caller's onComplete must not take the place of the step that hides the card, so both the
    // alpha and the flag are checked at the end.
    MyUGUI::ScaleAndFade(o, false, 1.0f, tween::Ease::Linear).onComplete([&] { done = true; });
    run(0.5f);
    const float expected = 1.0f - 0.9f * tween::evaluate(tween::defaultEase(), 0.5f);
    EXPECT_NEAR(o->transform().localScale().x, expected, 1e-3f) << "the given ease is for showing only";
    EXPECT_FLOAT_EQ(ui::groupAlpha(*o), 1.0f) << "visible while it shrinks";
    run(0.5f + kStep);
    expectNear(o->transform().localScale(), {0.1f, 0.1f, 0.1f});
    EXPECT_FLOAT_EQ(alpha(o), 0.0f);
    EXPECT_TRUE(done) << "a caller's completion still runs";
}

// The whole sequence counts as one tween of its object, and killing it also drops the hiding step
// that was due at the end.
TEST_F(HelpersTest, ScaleAndFadeIsStoppedWithTheObjectsTweens) {
    GameObject* o = object("Card");
    MyUGUI::ScaleAndFade(o, false, 1.0f, tween::Ease::Linear);
    run(0.5f);
    EXPECT_EQ(tween::kill(o), 1) << "found by its object";
    run(1.0f);
    EXPECT_FLOAT_EQ(ui::groupAlpha(*o), 1.0f) << "stopped: never hidden";
}

// Showing takes 1 s in three parts: linear growth to 1 until 0.5 s, a swell to 1.3 until 0.8 s,
// then back to 1.
TEST_F(HelpersTest, ScaleFadeWithSpringShowsWithABounce) {
    GameObject* o = object("Card");
    MyUGUI::FadeImmediate(o, 0);
    tween::Sequence s = MyUGUI::ScaleFadeWithSpring(o, true);
    EXPECT_FLOAT_EQ(alpha(o), 1.0f);
    expectNear(o->transform().localScale(), {0.1f, 0.1f, 0.1f});
    EXPECT_FLOAT_EQ(s.fullDuration(), 1.0f);
    run(0.25f);
    EXPECT_NEAR(o->transform().localScale().x, 0.55f, 1e-3f) << "Linear to full size first";
    run(0.5f);  // 0.75 s: a quarter second into the swell of 0.3 s
    // At 0.75 s the swell is 0.25 of 0.3 s along, so the default ease is read at that fraction and
    // applied to the extra 0.3.
    EXPECT_NEAR(o->transform().localScale().x, 1 + 0.3f * tween::evaluate(tween::defaultEase(), 0.25f / 0.3f), 1e-3f);
    run(0.25f + kStep);
    expectNear(o->transform().localScale(), {1, 1, 1});
    EXPECT_FALSE(s.isActive());
}

// Hiding swells to 1.3 in the first half second and then shrinks to 0.1. The card stays fully
// visible at the peak and is invisible by the end.
TEST_F(HelpersTest, ScaleFadeWithSpringHidesAfterSwelling) {
    GameObject* o = object("Card");
    tween::Tween move = tween::moveTo(o, {4, 0, 0}, 1.0f);
    run(0.25f);
    tween::Sequence s = MyUGUI::ScaleFadeWithSpring(&o->transform(), false);
    EXPECT_FALSE(move.isActive()) << "running tweens are stopped";
    run(0.5f);
    EXPECT_NEAR(o->transform().localScale().x, 1.3f, 1e-3f);
    EXPECT_FLOAT_EQ(ui::groupAlpha(*o), 1.0f);
    run(0.5f + kStep);
    expectNear(o->transform().localScale(), {0.1f, 0.1f, 0.1f});
    EXPECT_FLOAT_EQ(alpha(o), 0.0f);
    EXPECT_FALSE(s.isActive());
}
