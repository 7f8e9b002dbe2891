/*
 * Sets rotation by the shortest way against rotation by plain Euler angles, and checks relative,
 * nested and looping turns. The two need different comparisons: a shortest turn is judged by
 * orientation, since many angle triples describe the same pose, while a direct turn is judged by
 * its raw angles, as 720° and 0° look alike but are different tweens. Angles are in degrees, and
 * most turns are about z to keep the sums simple.
 */
#include "tween_fixture.h"

using namespace fl;
using namespace fl::tween;
using namespace fltest;

namespace {

// Gives the angle between two orientations, so 360° and 0° count as equal. That makes it unfit for
// counting whole turns; tests that need those read localEulerAngles() instead.
float angleBetween(Quat q, Vec3 euler) { return Quat::angle(q, Quat::euler(euler)); }

}  // namespace

TEST_F(TweenTest, ShortestWayTurnsTwentyDegreesWhereDirectTurnsThreeHundredForty) {
    GameObject* shortest = object("shortest");
    GameObject* direct = object("direct");
    for (GameObject* o : {shortest, direct}) o->transform().setLocalEulerAngles({0, 0, 350});
    // From 350 the short way to 10 is +20, so a quarter of it reaches 355 and half reaches 0.
    localRotateTo(shortest, {0, 0, 10}, 1, RotateMode::Shortest).setEase(Ease::Linear);
    // The direct way is 10 − 350 = −340, so a quarter of it reaches 350 − 85 = 265 and half
    // reaches 180.
    localRotateTo(direct, {0, 0, 10}, 1, RotateMode::Direct).setEase(Ease::Linear);
    run(0.25f);
    EXPECT_NEAR(angleBetween(shortest->transform().localRotation(), {0, 0, 355}), 0, 0.05f);
    EXPECT_NEAR(direct->transform().localEulerAngles().z, 265, 1e-3f);
    run(0.25f);
    EXPECT_NEAR(angleBetween(shortest->transform().localRotation(), {0, 0, 0}), 0, 0.05f) << "through 0°";
    EXPECT_NEAR(direct->transform().localEulerAngles().z, 180, 1e-3f) << "through 180°";
    run(0.5f);
    EXPECT_NEAR(angleBetween(shortest->transform().localRotation(), {0, 0, 10}), 0, 0.05f);
    EXPECT_EQ(direct->transform().localEulerAngles(), Vec3(0, 0, 10));
}

TEST_F(TweenTest, DirectRotationsAsGameElementsUseThem) {
    struct Case {
        const char* name;
        Vec3 start;
        Tween (*make)(GameObject*);
        Vec3 halfway;
        Vec3 end;
    };
    const Case cases[] = {
        // A card flipped over about x.
        {"flip about x", {0, 0, 0}, [](GameObject* o) { return localRotateTo(o, {180, 0, 0}, 1, RotateMode::Direct); },
         {90, 0, 0}, {180, 0, 0}},
        // A relative half turn about y from wherever it is.
        {"half turn about y", {0, 30, 0}, [](GameObject* o) { return localRotateBy(o, {0, 180, 0}, 1); },
         {0, 120, 0}, {0, 210, 0}},
        // Two whole turns, which the short way would not move at all.
        {"two turns", {0, 0, 0}, [](GameObject* o) { return localRotateTo(o, {0, 0, 720}, 1, RotateMode::Direct); },
         {0, 0, 360}, {0, 0, 720}},
    };
    for (const Case& c : cases) {
        GameObject* o = object(c.name);
        o->transform().setLocalEulerAngles(c.start);
        c.make(o).setEase(Ease::Linear);
        run(0.5f);
        // Raw angles are compared because the two turns would pass any orientation check without
        // moving: 360 and 720 are the same pose as 0.
        expectNear(o->transform().localEulerAngles(), c.halfway, 1e-3f);
        run(0.5f);
        EXPECT_EQ(o->transform().localEulerAngles(), c.end) << c.name;
    }
}

TEST_F(TweenTest, RelativeStepsEachStartWhereTheLastEnded) {
    GameObject* o = object("o");
    auto s = sequence();
    // All four are created while z is 0. They add up to 360 only because each reads its start when
    // the sequence reaches it; starts read here would leave z at 90.
    for (int i = 0; i < 4; ++i) s.append(localRotateBy(o, {0, 0, 90}, 0.25f));
    run(0.25f);
    EXPECT_NEAR(o->transform().localEulerAngles().z, 90, 1e-3f);
    run(0.75f);
    EXPECT_NEAR(o->transform().localEulerAngles().z, 360, 1e-3f) << "four quarter turns";
}

TEST_F(TweenTest, WorldRotationAccountsForTheParent) {
    GameObject* parent = object("parent");
    parent->transform().setLocalEulerAngles({0, 0, 90});
    GameObject* child = GameObject::create("child", parent);
    // The parent already contributes 90, so a world angle of 180 leaves 90 for the child's local
    // rotation.
    rotateTo(child, {0, 0, 180}, 1);
    run(1);
    EXPECT_NEAR(angleBetween(child->transform().rotation(), {0, 0, 180}), 0, 0.05f);
    EXPECT_NEAR(angleBetween(child->transform().localRotation(), {0, 0, 90}), 0, 0.05f);
    EXPECT_EQ(tweenCount(child), 0);

    // Starts from the world angle of 180 the first turn left behind, and so ends at 225.
    rotateBy(child, {0, 0, 45}, 1).setEase(Ease::Linear);
    EXPECT_EQ(tweenCount(child, Channel::Rotation), 1);
    run(1);
    EXPECT_NEAR(angleBetween(child->transform().rotation(), {0, 0, 225}), 0, 0.05f);
}

TEST_F(TweenTest, ShortestRotationFromAGivenStartAndIncrementally) {
    GameObject* o = object("o");
    o->transform().setLocalEulerAngles({0, 0, 200});
    // from() replaces the object's own 200, and each loop then adds 90 to the last: 45 after half
    // a loop, 90 + 45 = 135 after one and a half, and 270 after three.
    localRotateTo(o, {0, 0, 90}, 1).from(Vec3{0, 0, 0}).setEase(Ease::Linear).setLoops(3, LoopType::Incremental);
    run(0.5f);
    EXPECT_NEAR(angleBetween(o->transform().localRotation(), {0, 0, 45}), 0, 0.05f) << "from the given start";
    run(1);
    EXPECT_NEAR(angleBetween(o->transform().localRotation(), {0, 0, 135}), 0, 0.05f) << "the second loop goes on";
    run(1.5f);
    EXPECT_NEAR(angleBetween(o->transform().localRotation(), {0, 0, 270}), 0, 0.05f);
}
