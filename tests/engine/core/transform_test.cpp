/*
 * Checks the rotation math and the transform tree with small cases that can be worked out by hand.
 * The engine tests build objects under scaled, rotated or resized parents, change one thing and
 * compare world and local values. Much of it concerns what a change of parent must preserve and
 * what it may recompute.
 */
#include <gtest/gtest.h>

#include "recorder.h"

using namespace fl;
using namespace fltest;

namespace {
// Compares component by component within eps, because rotations go through float math and rarely
// land on exact values.
void expectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(MathTest, EulerRoundTripsAndAppliesZThenXThenY) {
    struct Case {
        Vec3 euler;
        Vec3 in;
        Vec3 out;
    };
    // In the last case the z turn takes (1, 0, 0) to (0, 1, 0) and the x turn then takes that to
    // (0, 0, 1). The opposite order would leave (0, 1, 0), so this case pins the order.
    const Case cases[] = {
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
        {{180, 0, 0}, {0, 1, 0}, {0, -1, 0}},  // a flip about x turns a picture upside down
        {{0, 180, 0}, {1, 0, 0}, {-1, 0, 0}},  // a flip about y mirrors it
        {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},   // z first, then x
    };
    for (const Case& c : cases) {
        expectNear(Quat::euler(c.euler).rotate(c.in), c.out);
        Quat q = Quat::euler(c.euler);
        Quat back = Quat::euler(q.toEuler());
        // The rotations are compared, not the angles, since different Euler triples can mean the
        // same rotation: (180, 0, 0) equals (0, 180, 180).
        EXPECT_NEAR(Quat::angle(q, back), 0, 0.05f);
    }
    EXPECT_NEAR(wrapAngle180(270), -90, 1e-4);
    EXPECT_NEAR(wrapAngle360(-30), 330, 1e-4);
}

TEST_F(EngineTest, WorldAndLocalThroughScaledRotatedParents) {
    GameObject* p = GameObject::create("p");
    p->transform().setLocalPosition({10, 0, 0});
    p->transform().setLocalEulerAngles({0, 0, 90});
    p->transform().setLocalScale({2, 2, 1});
    GameObject* c = GameObject::create("c", p);
    c->transform().setLocalPosition({1, 0, 0});
    // Scale, then rotation, then offset: (1, 0, 0) doubles to (2, 0, 0), turns to (0, 2, 0) and
    // moves by 10 along x.
    expectNear(c->transform().position(), {10, 2, 0});
    c->transform().setPosition({10, 4, 0});
    // The same steps undone: (10, 4, 0) less the parent's place is (0, 4, 0), turned back (4, 0,
    // 0), halved (2, 0, 0).
    expectNear(c->transform().localPosition(), {2, 0, 0});
    expectNear(c->transform().inverseTransformPoint({10, 4, 0}), {0, 0, 0});
    expectNear(c->transform().eulerAngles(), {0, 0, 90});
}

TEST_F(EngineTest, ReparentKeepsWorldPlaceByDefault) {
    GameObject* a = GameObject::create("a");
    a->transform().setLocalPosition({5, 5, 0});
    GameObject* b = GameObject::create("b");
    b->transform().setLocalPosition({-3, 1, 0});
    b->transform().setLocalEulerAngles({0, 0, 30});
    GameObject* c = GameObject::create("c", a);
    c->transform().setLocalPosition({1, 1, 0});
    c->transform().setParent(b);
    expectNear(c->transform().position(), {6, 6, 0});
    expectNear(c->transform().eulerAngles(), {0, 0, 0});
    // World rotation stays 0 under a parent turned by 30, so the local angle is -30, reported as
    // 330.
    expectNear(c->transform().localEulerAngles(), {0, 0, 330});
    // With false the local values are kept instead, so the world place follows the new parent.
    c->transform().setParent(a, false);
    expectNear(c->transform().position(), a->transform().transformPoint(c->transform().localPosition()));
    EXPECT_EQ(engine.activeScene()->roots().size(), 2u);
    c->transform().setParent(nullptr);
    EXPECT_EQ(engine.activeScene()->roots().size(), 3u);
}

TEST_F(EngineTest, SiblingOrder) {
    GameObject* p = GameObject::create("p");
    GameObject* a = GameObject::create("a", p);
    GameObject* b = GameObject::create("b", p);
    GameObject* c = GameObject::create("c", p);
    // The order goes from a, b, c to b, c, a here, and to c, b, a after the next move.
    a->transform().setAsLastSibling();
    EXPECT_EQ(p->child(0), b);
    EXPECT_EQ(p->child(2), a);
    c->transform().setAsFirstSibling();
    EXPECT_EQ(c->transform().siblingIndex(), 0);
    EXPECT_EQ(a->transform().siblingIndex(), 2);
}

TEST_F(EngineTest, RectAnchorsPivotAndStretch) {
    GameObject* canvas = GameObject::createUI("canvas");
    canvas->transform().setSizeDelta({1920, 1080});
    GameObject* e = GameObject::createUI("e", canvas);
    e->transform().setSizeDelta({100, 50});
    // Anchored to the lower-left corner with its pivot at its own lower-left.
    e->transform().setAnchors({0, 0}, {0, 0});
    e->transform().setPivot({0, 0});
    e->transform().setAnchoredPosition({10, 20});
    // The canvas origin is at its centre, so its lower-left corner is (-960, -540), half of 1920
    // by 1080.
    expectNear(e->transform().localPosition(), {-960 + 10, -540 + 20, 0});
    auto corners = e->transform().worldCorners();
    expectNear(corners[0], {-950, -520, 0});
    // Corner 2 is opposite corner 0: (-950 + 100, -520 + 50).
    expectNear(corners[2], {-850, -470, 0});
    // Stretched across the parent: the size follows the parent's.
    GameObject* full = GameObject::createUI("full", canvas);
    GameObject* inner = GameObject::createUI("inner", full);
    inner->transform().setLocalPosition({7, 8, 0});
    Vec3 innerWorld = inner->transform().position();
    full->transform().stretchToParent();
    EXPECT_FLOAT_EQ(full->transform().width(), 1920);
    EXPECT_FLOAT_EQ(full->transform().height(), 1080);
    // Stretching a parent changes its rectangle but must not move its children in the world.
    expectNear(inner->transform().position(), innerWorld);
    canvas->transform().setSizeDelta({1000, 500});
    EXPECT_FLOAT_EQ(full->transform().width(), 1000);
}

TEST_F(EngineTest, UiRectangleKeepsItsSizeWhenReparented) {
    GameObject* a = GameObject::createUI("a");
    a->transform().setSizeDelta({400, 400});
    GameObject* b = GameObject::createUI("b");
    b->transform().setSizeDelta({200, 200});
    b->transform().setLocalPosition({300, 0, 0});
    GameObject* e = GameObject::createUI("e", a);
    e->transform().setAnchors({0, 0}, {1, 1});
    e->transform().setSizeDelta({-100, -100});
    EXPECT_FLOAT_EQ(e->transform().width(), 300);
    // The width is 400 - 100 = 300 under a. Keeping the size delta with the same anchors under b
    // would give 200 - 100 = 100, so the reparenting has to make up for the smaller parent.
    e->transform().setParent(b);
    EXPECT_FLOAT_EQ(e->transform().width(), 300);
    expectNear(e->transform().position(), {0, 0, 0});
}
