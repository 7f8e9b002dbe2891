// Playing animation descriptions on one element: the presets' start states,
// where moves come from, which tween a composite playback hands back, and
// the instant and State forms.
#include "ui/views/DefaultUIAnim.h"
#include "ui/views/ItemInfo.h"
#include "ui/views/UIAnimatorSample.h"
#include "views_fixture.h"

using namespace fl;
using fltest::expectNear;
using fltest::ViewsTest;

namespace {

// Plays animation descriptions on a single element and compares its position, rotation, scale and
// alpha with worked numbers. Each test records the resting state in an ItemInfo first;
// UIAnimatorSample::Play() takes that record, a description, an instant flag and a start delay,
// and gives back the tween that ends last or nothing. The order counts, because animations start
// from or return to what the ItemInfo recorded, not to what the element shows at the moment. The
// optional last argument collects the tweens started, in the order in which the parts are played.
struct AnimatorTest : ViewsTest {
    GameObject* root = nullptr;
    GameObject* item = nullptr;

    // A 100 x 100 element resting at (30, 40, 5) in a 1920 x 1080 canvas.
    AnimatorTest() {
        build([&] {
            root = canvas();
            item = element("Item", root, {30, 40}, {100, 100});
            // The depth is set apart because element() is given x and y only. A value other than 0
            // shows whether a move keeps it.
            Vec3 p = item->transform().anchoredPosition3D();
            p.z = 5;
            item->transform().setAnchoredPosition3D(p);
        });
    }
    // Read in anchored coordinates, the same ones in which the move targets are worked out.
    Vec3 position() const { return item->transform().anchoredPosition3D(); }
    Vec3 rotation() const { return item->transform().localEulerAngles(); }
    Vec3 scale() const { return item->transform().localScale(); }
};

}  // namespace

TEST_F(AnimatorTest, AMoveInFromTheLeftStartsPastTheCanvasEdgeAndArrivesAtRest) {
    const ItemInfo info(item);
    auto t = UIAnimatorSample::Play(info, DefaultUIAnim::MoveInAnim2(), false, 0);
    ASSERT_TRUE(t);
    // 1920 + 100 x 0.5: the element is just out of sight.
    expectNear(position(), {-1970, 40, 5});
    run(0.375f);
    EXPECT_GT(position().x, -1970);
    // The upper bound lies past the resting x of 30, because the ease may overshoot before it
    // settles.
    EXPECT_LT(position().x, 30 + 200);
    run(0.375f);
    expectNear(position(), {30, 40, 5});
}

// A target is measured from the canvas and not from the resting place: Left gives x = -1970
// although the element rests at x = 30. The offset past the edge is size x pivot, 200 x 0.25 = 50
// across and 100 x 0.75 = 75 upwards, and the same X and Y serve both signs.
TEST_F(AnimatorTest, TargetsOfEveryDirectionFollowTheCanvasTheElementsSizeAndPivot) {
    // 200 x 100 with pivot (0.25, 0.75): X = 1920 + 50, Y = 1080 + 75.
    item->transform().setSizeDelta({200, 100});
    item->transform().setPivot({0.25f, 0.75f});
    const Vec3 s{30, 40, 5};
    const float X = 1970, Y = 1155;
    struct Case {
        MoveDirection dir;
        Vec3 want;
    };
    // The four plain directions change one axis and keep the other from s, while the nine named
    // places set both, with 0 for a centre. All of these keep the z of s; CustomPosition is taken
    // as it is, z included.
    const Case cases[] = {
        {MoveDirection::Left, {-X, s.y, s.z}},       {MoveDirection::Right, {X, s.y, s.z}},
        {MoveDirection::Top, {s.x, Y, s.z}},         {MoveDirection::Bottom, {s.x, -Y, s.z}},
        {MoveDirection::TopLeft, {-X, Y, s.z}},      {MoveDirection::TopCenter, {0, Y, s.z}},
        {MoveDirection::TopRight, {X, Y, s.z}},      {MoveDirection::MiddleLeft, {-X, 0, s.z}},
        {MoveDirection::MiddleCenter, {0, 0, s.z}},  {MoveDirection::MiddleRight, {X, 0, s.z}},
        {MoveDirection::BottomLeft, {-X, -Y, s.z}},  {MoveDirection::BottomCenter, {0, -Y, s.z}},
        {MoveDirection::BottomRight, {X, -Y, s.z}},  {MoveDirection::CustomPosition, {7, 8, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.dir));
        ViewAnim a(ViewAnim::Phase::In);
        a.move.moveDirection = c.dir;
        // Set for every direction, so one that wrongly read the custom position would end up at
        // (7, 8, 9).
        a.move.customPosition = {7, 8, 9};
        expectNear(UIAnimatorSample::GetTargetPosition(item, a, s), c.want);
    }
}

TEST_F(AnimatorTest, TheTurningMoveInStartsUpsideDownAndHandsBackTheLongerTurn) {
    const ItemInfo info(item);
    std::vector<tween::Tween> started;
    auto t = UIAnimatorSample::Play(info, DefaultUIAnim::MoveInAnim(), false, 0.25f, &started);
    ASSERT_TRUE(t);
    ASSERT_EQ(started.size(), 2u);  // the slide, then the turn
    EXPECT_TRUE(*t == started[1]);
    // The full duration includes the delay, 0.25 s, on top of the turn's own 1.4 s.
    EXPECT_FLOAT_EQ(t->fullDuration(), 0.25f + 1.4f);
    // The start states are applied at once, although the tweens wait out the delay; otherwise the
    // element would show at rest for a quarter of a second first.
    expectNear(rotation(), {180, 0, 0});
    expectNear(position(), {-1970, 40, 5});

    run(0.25f + 0.75f);  // the slide is over, the turn is not
    expectNear(position(), {30, 40, 5});
    // One second has passed, 0.25 s of it delay, so the turn is 0.75 / 1.4, about 0.54, of its
    // way. The angle goes from 180 down to 0, hence 1 minus the eased value.
    const float mid = 0.75f / 1.4f;
    EXPECT_NEAR(rotation().x, 180.0f * (1.0f - tween::evaluate(tween::Ease::OutBack, mid)), 1e-2f);
    // 1.0 + 0.6875 = 1.6875 s in all, just past the 1.65 s at which the turn ends.
    run(0.6875f);
    expectNear(rotation(), {0, 0, 0});
    EXPECT_FALSE(t->isActive());
}

TEST_F(AnimatorTest, AnInstantFadeInDropsToZeroAndReturnsAZeroLengthTweenBackToRest) {
    // A resting alpha other than 1 shows that the fade returns to the recorded value and not to
    // fully opaque.
    item->addComponent<ui::CanvasGroup>()->alpha = 0.8f;
    const ItemInfo info(item);
    EXPECT_FLOAT_EQ(info.startAlpha, 0.8f);
    auto t = UIAnimatorSample::Play(info, DefaultUIAnim::FadeFastInAnim(), false, 0);
    ASSERT_TRUE(t);
    EXPECT_FLOAT_EQ(t->duration(), 0.0f);
    // A length of zero still needs a frame: the alpha is 0 right after the call and reaches 0.8
    // when the tween is next updated.
    EXPECT_FLOAT_EQ(alphaOf(item), 0.0f);
    frame();
    EXPECT_FLOAT_EQ(alphaOf(item), 0.8f);
    EXPECT_FALSE(t->isActive());
}

TEST_F(AnimatorTest, ADescriptionWithNoEnabledPartMakesNoTweenAndLeavesTheElementAlone) {
    const ItemInfo info(item);
    // Changed after the record was made, so a playback that put the element back to rest without
    // being asked would show as a scale of 1.
    item->transform().setLocalScale({2, 2, 2});
    for (ViewAnim::Phase phase : {ViewAnim::Phase::In, ViewAnim::Phase::Out, ViewAnim::Phase::State}) {
        std::vector<tween::Tween> started;
        EXPECT_FALSE(UIAnimatorSample::Play(info, ViewAnim(phase), false, 0.5f, &started));
        EXPECT_TRUE(started.empty());
    }
    expectNear(scale(), {2, 2, 2});
    expectNear(position(), {30, 40, 5});
    EXPECT_EQ(tween::runningCount(), 0);
}

TEST_F(AnimatorTest, InstantPlaybackJumpsToTheEndAndMakesNoTween) {
    const ItemInfo info(item);
    struct Case {
        const ViewAnim* anim;
        Vec3 position, scale;
        float alpha;
    };
    // The rows run one after another on the same element, so their order matters: each exit is
    // followed by its entrance, which brings the element back to rest. The moved x of -1970 would
    // otherwise still be there when the scale row checks the position.
    const Case cases[] = {
        {&DefaultUIAnim::MoveOutAnim2(), {-1970, 40, 5}, {1, 1, 1}, 1},
        {&DefaultUIAnim::MoveInAnim2(), {30, 40, 5}, {1, 1, 1}, 1},
        {&DefaultUIAnim::ScaleOutAnim(), {30, 40, 5}, {0, 0, 0}, 1},
        {&DefaultUIAnim::ScaleInAnim(), {30, 40, 5}, {1, 1, 1}, 1},
        {&DefaultUIAnim::FadeOutAnim(), {30, 40, 5}, {1, 1, 1}, 0},
        {&DefaultUIAnim::FadeInAnim(), {30, 40, 5}, {1, 1, 1}, 1},
    };
    for (const Case& c : cases) {
        // The delay of 0.3 s has no effect here, as the end values are checked without a frame in
        // between.
        EXPECT_FALSE(UIAnimatorSample::Play(info, *c.anim, true, 0.3f));
        expectNear(position(), c.position);
        expectNear(scale(), c.scale);
        EXPECT_FLOAT_EQ(alphaOf(item), c.alpha);
    }
    EXPECT_EQ(tween::runningCount(), 0);
}

TEST_F(AnimatorTest, ExitsLeaveFromRestAndAFadeOutTakesTheElementOutOfPlay) {
    const ItemInfo info(item);
    item->transform().setLocalScale({0.5f, 0.5f, 0.5f});  // moved by someone else since
    // Playing the exit first puts the scale back to the recorded 1, so the shrink runs from 1 to 0
    // and not from the 0.5 found on the element.
    EXPECT_TRUE(UIAnimatorSample::Play(info, DefaultUIAnim::ScaleOutAnim(), false, 0));
    expectNear(scale(), {1, 1, 1});
    run(0.75f);
    expectNear(scale(), {0, 0, 0});

    auto f = UIAnimatorSample::Play(info, DefaultUIAnim::FadeOutAnim(), false, 0);
    ASSERT_TRUE(f);
    // The element stops taking input as soon as the fade out starts, not when it has become
    // invisible.
    EXPECT_FALSE(item->getComponent<ui::CanvasGroup>()->interactable);
    run(0.375f);
    // The fade is linear over 0.7 s: after 0.375 s the alpha is 1 - 0.536, about 0.464.
    EXPECT_NEAR(alphaOf(item), 1.0f - 0.375f / 0.7f, 1e-3f);
    run(0.375f);
    EXPECT_FLOAT_EQ(alphaOf(item), 0.0f);

    UIAnimatorSample::Play(info, DefaultUIAnim::FadeInAnim(), false, 0);
    // Input is given back when the fade in starts, while the element is still transparent.
    EXPECT_TRUE(item->getComponent<ui::CanvasGroup>()->interactable);
}

TEST_F(AnimatorTest, TheStatePhaseGoesFromRestByTheOffsets) {
    const ItemInfo info(item);
    ViewAnim a(ViewAnim::Phase::State);
    // All four parts run together here, and each one's result is checked on its own below.
    a.move.enabled = a.rotate.enabled = a.scale.enabled = a.fade.enabled = true;
    a.move.customPosition = {100, -20, 0};
    a.rotate.rotation = {0, 0, 90};
    a.scale.scale = {0.5f, 0.5f, 0};
    a.fade.alpha = 0.25f;
    // Turned away from the recorded angles after the ItemInfo was made, to tell a start from rest
    // apart from a start from the present state.
    item->transform().setLocalEulerAngles({0, 0, 45});
    auto t = UIAnimatorSample::Play(info, a, false, 0);
    ASSERT_TRUE(t);
    // The turn starts from the resting angles.
    expectNear(rotation(), {0, 0, 0});
    run(0.5f);
    // The offset is added to rest: 30 + 100, 40 - 20 and 5 + 0. Scale adds in the same way, 1 +
    // 0.5 on two axes and 1 + 0 on z, but the alpha of 0.25 is the value itself and not an
    // addition to 1.
    expectNear(position(), {130, 20, 5});
    expectNear(rotation(), {0, 0, 90});
    expectNear(scale(), {1.5f, 1.5f, 1});
    EXPECT_FLOAT_EQ(alphaOf(item), 0.25f);
}

TEST_F(AnimatorTest, TheTweenThatEndsLastIsHandedBackAndTiesGoToTheEarlierPart) {
    const ItemInfo info(item);
    {
        // Move and scale end together: the move (played first) wins.
        ViewAnim a = DefaultUIAnim::MoveInAnim2();
        // The scale part is borrowed from another preset, so one description now has two parts
        // that end at the same moment.
        a.scale = DefaultUIAnim::ScaleInAnim().scale;
        std::vector<tween::Tween> started;
        auto t = UIAnimatorSample::Play(info, a, false, 0, &started);
        ASSERT_EQ(started.size(), 2u);
        EXPECT_TRUE(*t == started[0]);
    }
    {
        // A later start delay makes the shorter scale end last.
        ViewAnim a(ViewAnim::Phase::In);
        a.move.enabled = true;
        a.move.duration = 1.0f;
        a.scale.enabled = true;
        a.scale.duration = 0.5f;
        // Counted with the common delay of 0.5 s, the scale ends at 0.5 + 0.8 + 0.5 = 1.8 s and
        // the move at 0.5 + 1.0 = 1.5 s. The comparison therefore has to include each part's own
        // delay, not just its duration.
        a.scale.startDelay = 0.8f;
        std::vector<tween::Tween> started;
        auto t = UIAnimatorSample::Play(info, a, false, 0.5f, &started);
        ASSERT_EQ(started.size(), 2u);
        EXPECT_TRUE(*t == started[1]);
        EXPECT_FLOAT_EQ(t->fullDuration(), 0.5f + 0.8f + 0.5f);
        EXPECT_FLOAT_EQ(started[0].fullDuration(), 0.5f + 1.0f);
    }
}

TEST_F(AnimatorTest, ACustomCurveReplacesTheNamedEase) {
    const ItemInfo info(item);
    ViewAnim a = DefaultUIAnim::ScaleInAnim();
    // This curve stays at 0 until the very end and then jumps to 1, which no gradual ease does; a
    // scale of 0 after 0.625 s proves that the curve is the one in use.
    a.scale.customEase = [](float t) { return t < 1.0f ? 0.0f : 1.0f; };
    UIAnimatorSample::Play(info, a, false, 0);
    run(0.625f);
    expectNear(scale(), {0, 0, 0});
    run(0.125f);
    expectNear(scale(), {1, 1, 1});
}

TEST_F(AnimatorTest, AMissingElementIsLoggedAndMakesNoTween) {
    const ItemInfo info(item);
    // The record still exists but its element is gone. Playing from it has to give no tween, the
    // same as a direct call to Scale() with null.
    engine.destroy(item);
    EXPECT_FALSE(UIAnimatorSample::Play(info, DefaultUIAnim::ScaleInAnim(), false, 0));
    EXPECT_FALSE(UIAnimatorSample::Scale(nullptr, {1, 1, 1}, DefaultUIAnim::ScaleInAnim(), false));
    EXPECT_TRUE(log::contains("UIAnimatorSample.Scale: no element to animate"));
}

TEST_F(AnimatorTest, TheRestingStateIsRecordedWithARectangleAndACanvasGroupAdded) {
    // Made without a rectangle or a canvas group, both of which a playback relies on. Creating the
    // ItemInfo adds them to the object as a side effect.
    GameObject* plain = GameObject::create("Plain", root);
    plain->transform().setLocalScale({2, 3, 1});
    plain->transform().setLocalEulerAngles({0, 0, 30});
    const ItemInfo info(plain);
    EXPECT_TRUE(plain->transform().isRect());
    ASSERT_NE(plain->getComponent<ui::CanvasGroup>(), nullptr);
    expectNear(info.startScale, {2, 3, 1});
    expectNear(info.startRotation, {0, 0, 30});
    // The group added here starts out opaque, so the recorded alpha is 1, and the scale and angles
    // set before are recorded unchanged.
    EXPECT_FLOAT_EQ(info.startAlpha, 1.0f);
    EXPECT_TRUE(info.go == plain);
}
