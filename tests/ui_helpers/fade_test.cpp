// Fades, touch blocking and showing through the object's canvas group.
#include "helpers_fixture.h"

#include "ui/helpers/MyUGUI.h"

#include <limits>

using namespace fl;
using fltest::HelpersTest;

namespace {

// One call of FadeWithRay with what it should lead to. blocksAfter is whether the object takes
// touches afterwards; atOnce is whether the alpha jumps to value without a tween.
struct FadeWithRayCase {
    float value;
    float duration;
    bool blocksAfter;
    bool atOnce;
};

// The target alpha alone decides the blocking: 0.49 switches it off, 0.5 switches it on. The
// duration alone decides between jump and tween: 0.009 s and less jump, 0.3 s and more are
// tweened.
const FadeWithRayCase kFadeWithRayCases[] = {
    {0.49f, 0.0f, false, true},    // just below the touch threshold, at once
    {0.5f, 0.3f, true, false},     // the threshold itself, over 0.3 s
    {1.0f, 0.009f, true, true},    // too short to be worth a tween
    {0.2f, -0.005f, false, true},  // a tiny negative duration counts as none
    {0.0f, 0.5f, false, false},
};

}  // namespace

TEST_F(HelpersTest, FadeWithRaySwitchesBlockingAtOnceAndFadesOrJumps) {
    for (const FadeWithRayCase& c : kFadeWithRayCases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value << " over " << c.duration);
        GameObject* o = object("Panel");
        ui::CanvasGroup* group = MyUGUI::Group(o);
        // 0.7 is none of the targets in the table, so an alpha that never moved cannot pass for a
        // finished fade.
        group->alpha = 0.7f;
        // Starts as the opposite of what is expected, so the check proves that the call switched
        // it.
        group->blocksRaycasts = !c.blocksAfter;

        tween::Tween t = MyUGUI::FadeWithRay(o, c.value, c.duration);
        EXPECT_EQ(group->blocksRaycasts, c.blocksAfter) << "blocking changes before any frame";
        if (c.atOnce) {
            EXPECT_FLOAT_EQ(group->alpha, c.value);
            EXPECT_FALSE(t.isActive()) << "nothing left running";
        } else {
            EXPECT_FLOAT_EQ(group->alpha, 0.7f) << "not yet";
            run(c.duration / 2);
            EXPECT_GT(std::abs(group->alpha - 0.7f), 0.01f) << "under way";
            EXPECT_GT(std::abs(group->alpha - c.value), 0.01f) << "not there yet";
            // One step more than the second half, so that rounding in the frame times cannot leave
            // the tween just short of its end.
            run(c.duration / 2 + kStep);
            EXPECT_FLOAT_EQ(group->alpha, c.value);
        }
        // Time for a forgotten tween to show itself by moving the alpha again.
        run(0.5f);
        EXPECT_FLOAT_EQ(group->alpha, c.value) << "and it stays";
        destroy(o);
    }
}

// Whichever of the two is passed, the fade lands on the canvas group of its object. The values lie
// on either side of the 0.5 threshold, so blocking goes off and then on.
TEST_F(HelpersTest, FadeWithRayTakesAComponentOrATransform) {
    GameObject* o = object("Panel");
    auto* image = o->addComponent<ui::Image>();
    MyUGUI::FadeWithRay(image, 0.25f, 0);
    EXPECT_FLOAT_EQ(alpha(o), 0.25f);
    EXPECT_FALSE(blocks(o));
    MyUGUI::FadeWithRay(&o->transform(), 0.75f, 0);
    EXPECT_FLOAT_EQ(alpha(o), 0.75f);
    EXPECT_TRUE(blocks(o));
}

// The group is added by the call itself, not by the first frame of the fade, so callers need not
// prepare the object.
TEST_F(HelpersTest, FadeAddsTheCanvasGroupAndReachesTheValue) {
    GameObject* o = object("Panel");
    ASSERT_EQ(o->getComponent<ui::CanvasGroup>(), nullptr);
    bool done = false;
    MyUGUI::Fade(o, 0.0f, 1.0f).onComplete([&] { done = true; });
    ASSERT_NE(o->getComponent<ui::CanvasGroup>(), nullptr) << "added on first use";
    run(0.5f);
    EXPECT_GT(alpha(o), 0.0f);
    EXPECT_LT(alpha(o), 1.0f);
    run(0.5f + kStep);
    EXPECT_FLOAT_EQ(alpha(o), 0.0f);
    EXPECT_TRUE(done);
}

TEST_F(HelpersTest, FadeSwitchesOnADisabledCanvasGroup) {
    GameObject* o = object("Panel");
    auto* group = o->addComponent<ui::CanvasGroup>();
    group->setEnabled(false);
    MyUGUI::FadeImmediate(o, 0.3f);
    EXPECT_TRUE(group->enabled()) << "a switched-off group would not show the fade";
    // Reads the alpha in effect for the object; the group's own field would hold 0.3 even if the
    // group had stayed off.
    EXPECT_FLOAT_EQ(ui::groupAlpha(*o), 0.3f);
}

// Starting a fade completes the one still running: its alpha jumps to the end value and its
// onComplete runs inside the new call. The new fade then starts from there, here from 0 towards
// 0.5, and not from the half-faded value on screen.
TEST_F(HelpersTest, ANewFadeFinishesThePreviousOneFirst) {
    GameObject* o = object("Panel");
    int firstDone = 0;
    MyUGUI::Fade(o, 0.0f, 1.0f).onComplete([&] { ++firstDone; });
    run(0.25f);
    ASSERT_GT(alpha(o), 0.0f);

    tween::Tween second = MyUGUI::Fade(o, 0.5f, 1.0f);
    EXPECT_FLOAT_EQ(alpha(o), 0.0f) << "the first fade jumped to its end";
    EXPECT_EQ(firstDone, 1) << "and completed";
    run(0.5f);
    EXPECT_GT(alpha(o), 0.0f);
    EXPECT_LT(alpha(o), 0.5f);
    run(0.5f + kStep);
    EXPECT_FLOAT_EQ(alpha(o), 0.5f);
    EXPECT_FALSE(second.isActive());
}

// A fade may finish only earlier fades, not other tweens on the same object. The move is halfway,
// at 2 of 4; had any of the three fades completed it, x would be 4.
TEST_F(HelpersTest, FadesLeaveTheObjectsOwnTweensAlone) {
    GameObject* o = object("Panel");
    tween::Tween move = tween::moveTo(o, {4, 0, 0}, 1.0f).setEase(tween::Ease::Linear);
    run(0.5f);
    MyUGUI::Fade(o, 0.0f, 1.0f);
    MyUGUI::Fade(o, 1.0f, 1.0f);
    MyUGUI::FadeImmediate(o, 0.5f);
    EXPECT_TRUE(move.isActive()) << "the move is not finished by fades";
    EXPECT_NEAR(o->transform().position().x, 2.0f, 1e-4f);
}

TEST_F(HelpersTest, FadeImmediateIsNotUndoneByARunningFade) {
    GameObject* o = object("Panel");
    MyUGUI::Fade(o, 0.0f, 1.0f);
    run(0.25f);
    MyUGUI::FadeImmediate(o, 0.8f);
    EXPECT_FLOAT_EQ(alpha(o), 0.8f);
    // The first fade had 0.75 s left, so if it were still alive it would have pulled the alpha
    // down to 0 by now.
    run(1.0f);
    EXPECT_FLOAT_EQ(alpha(o), 0.8f);
}

// The second argument has two meanings: a bool asks for shown (1) or hidden (0), a number is the
// alpha itself.
TEST_F(HelpersTest, FadeByShowingGoesToOneOrZero) {
    GameObject* o = object("Panel");
    MyUGUI::FadeImmediate(o, 0.4f);
    MyUGUI::Fade(o, true, 0.5f);
    run(0.5f + kStep);
    EXPECT_FLOAT_EQ(alpha(o), 1.0f);
    MyUGUI::Fade(&o->transform(), false, 0.5f);
    run(0.5f + kStep);
    EXPECT_FLOAT_EQ(alpha(o), 0.0f);
    // A number is an alpha, whatever its type.
    MyUGUI::Fade(o, 0.5, 0.0f);
    run(kStep);
    // Taken as a bool, 0.5 would count as true and the alpha would end at 1.
    EXPECT_FLOAT_EQ(alpha(o), 0.5f);
}

// Ray() switches only the blocking and takes effect at once even when given a duration.
// DisplayTran() sets alpha and blocking together, also at once.
TEST_F(HelpersTest, RayDisplayTranAndIsDisplay) {
    GameObject* o = object("Panel");
    MyUGUI::Ray(o, false, 0.5f);
    EXPECT_FALSE(blocks(o)) << "at once, whatever the duration";
    EXPECT_FLOAT_EQ(alpha(o), 1.0f) << "alpha untouched";
    MyUGUI::Ray(&o->transform(), true, 3.0f);
    EXPECT_TRUE(blocks(o));

    MyUGUI::DisplayTran(o, false);
    EXPECT_FLOAT_EQ(alpha(o), 0.0f);
    EXPECT_FALSE(blocks(o));
    EXPECT_FALSE(MyUGUI::IsDisplay(o));
    MyUGUI::DisplayTran(&o->transform(), true);
    EXPECT_FLOAT_EQ(alpha(o), 1.0f);
    EXPECT_TRUE(blocks(o));
    EXPECT_TRUE(MyUGUI::IsDisplay(o));

    // IsDisplay() needs more than 0.5, whereas FadeWithRay() already turns touches on at exactly
    // 0.5, so an object at that alpha can take touches without counting as displayed.
    const std::pair<float, bool> shown[] = {{0.5f, false}, {0.51f, true}, {0.0f, false}, {1.0f, true}};
    for (auto [a, expected] : shown) {
        MyUGUI::FadeImmediate(o, a);
        EXPECT_EQ(MyUGUI::IsDisplay(o), expected) << "alpha " << a;
    }
}

// The arguments are the starting scale and the time to grow. The fade keeps its own half second,
// so after 0.5 s the item is opaque but still growing.
TEST_F(HelpersTest, ShowItemFadesInAndGrowsToFullSize) {
    GameObject* o = object("Star");
    MyUGUI::ShowItem(o, 0.2f, 1.0f);
    EXPECT_FLOAT_EQ(alpha(o), 0.0f);
    fltest::expectNear(o->transform().localScale(), {0.2f, 0.2f, 0.2f});
    run(0.5f + kStep);
    EXPECT_FLOAT_EQ(alpha(o), 1.0f) << "the fade takes half a second";
    const float halfway = o->transform().localScale().x;
    EXPECT_GT(halfway, 0.2f);
    EXPECT_LT(halfway, 1.0f);
    run(0.5f);
    fltest::expectNear(o->transform().localScale(), {1, 1, 1});
}

// With no pointer held, the distance is the largest float, so even a radius of a million does not
// count as a touch.
TEST_F(HelpersTest, TouchDistanceFollowsTheHeldPointer) {
    GameObject* o = object("Target", {3, 4, 7});
    EXPECT_EQ(MyUGUI::GetTouchDistance(o), std::numeric_limits<float>::max()) << "no pointer held";
    EXPECT_FALSE(MyUGUI::IsTouch(o, 1e6f));

    // The middle of the default screen is the world's origin.
    input().pointerDown(640, 360);
    frame();
    // 3 and 4 across the screen make 5; with the depth of 7 it would be about 8.6. In UI units
    // that is 500, which the limits of 501 and 499 enclose.
    EXPECT_NEAR(MyUGUI::GetTouchDistance(o), 5.0f, 1e-4f) << "in the screen plane: depth does not count";
    EXPECT_TRUE(MyUGUI::IsTouch(o, 501)) << "distances are in UI units";
    EXPECT_FALSE(MyUGUI::IsTouch(o, 499));

    input().pointerUp(640, 360);
    frame();
    EXPECT_EQ(MyUGUI::GetTouchDistance(&o->transform()), std::numeric_limits<float>::max());
    EXPECT_FALSE(MyUGUI::IsTouch(o, 1e6f));
}

// Helpers accept a null object, transform or component and do nothing. Those that return a tween
// give back an inactive one, and the queries answer "not shown" or "infinitely far".
TEST_F(HelpersTest, MissingObjectsAreAcceptedAndNothingHappens) {
    GameObject* none = nullptr;
    Transform* noTran = nullptr;
    EXPECT_FALSE(MyUGUI::Fade(none, 1.0f, 1.0f).isActive());
    EXPECT_FALSE(MyUGUI::Fade(noTran, true, 1.0f).isActive());
    MyUGUI::FadeImmediate(none, 1);
    EXPECT_FALSE(MyUGUI::FadeWithRay(none, 1, 1).isActive());
    // The cast names the overload: a bare nullptr would fit several pointer types.
    EXPECT_FALSE(MyUGUI::FadeWithRay(static_cast<Component*>(nullptr), 1, 1).isActive());
    MyUGUI::Ray(none, true);
    MyUGUI::DisplayTran(noTran, true);
    EXPECT_FALSE(MyUGUI::IsDisplay(none));
    MyUGUI::ShowItem(none, 0.5f, 1);
    EXPECT_EQ(MyUGUI::GetTouchDistance(none), std::numeric_limits<float>::max());
    EXPECT_FALSE(MyUGUI::IsTouch(none, 100));
    MyUGUI::ToTop(none);
    MyUGUI::ToTop2(noTran);
    MyUGUI::ToNormal(none, true);
    MyUGUI::RectScale(none, 10, 10);
    MyUGUI::RectScaleWithWidth(none, 10);
    MyUGUI::RectScaleWithHeight(noTran, 10);
    MyUGUI::ToFullScreen(none);
    MyUGUI::ToFullScreen2(noTran);
    MyUGUI::LookAt(none, Vec3{1, 1, 0});
    // Here both the object and its target are missing.
    MyUGUI::LookAt(none, static_cast<GameObject*>(nullptr));
    EXPECT_FALSE(MyUGUI::MoveToCenter(none, 1).isActive());
    EXPECT_FALSE(MyUGUI::MoveToOutScreen(none, 1, true).isActive());
    EXPECT_FALSE(MyUGUI::AnchorMoveTo(none, {1, 1}, 1).isActive());
    EXPECT_FALSE(MyUGUI::AnchorMoveToWithFade(none, {1, 1}, 1).isActive());
    EXPECT_FALSE(MyUGUI::AnchorMoveToWithDisplay(noTran, {1, 1}, 1, true).isActive());
    EXPECT_FALSE(MyUGUI::Rotate(none, {0, 0, 90}, 1).isActive());
    EXPECT_FALSE(MyUGUI::RotateAdd(noTran, {0, 0, 90}, 1).isActive());
    EXPECT_FALSE(MyUGUI::PunchRotation(none).isActive());
    EXPECT_FALSE(MyUGUI::Spring(none, 0.2f).isActive());
    EXPECT_FALSE(MyUGUI::YinZhang(none, 2, 1, 1).isActive());
    EXPECT_FALSE(MyUGUI::ScaleAndFade(none, true, 1, tween::Ease::OutBack).isActive());
    EXPECT_FALSE(MyUGUI::ScaleFadeWithSpring(noTran, false).isActive());
    run(1.0f);
    // Catches a tween started behind the scenes by the calls whose result is not checked above, if
    // it is still running after a second.
    EXPECT_EQ(tween::runningCount(), 0);
}
