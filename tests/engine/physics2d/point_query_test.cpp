#include "physics_test.h"

#include <cmath>

using namespace fl;
using namespace fltest;

namespace {

struct PointCase {
    Vec2 p;
    bool inside;
};

void expectCases(const Collider2D& c, const std::vector<PointCase>& cases) {
    for (const PointCase& pc : cases)
        EXPECT_EQ(c.containsPoint(pc.p), pc.inside) << "at (" << pc.p.x << ", " << pc.p.y << ")";
}

}  // namespace

TEST_F(PhysicsTest, RotatedBoxIsHitInsideItsTurnedCornersOnly) {
    // A 2x2 box turned 45 degrees about (5, -2) is a diamond reaching sqrt(2) along each axis.
    auto* b = box("diamond", {5, -2}, {2, 2});
    b->transform().setLocalEulerAngles({0, 0, 45});
    expectCases(*b, {
                        {{5 + 1.40f, -2}, true},
                        {{5 + 1.43f, -2}, false},
                        {{5, -2 + 1.40f}, true},
                        {{5, -2 - 1.43f}, false},
                        {{5 + 0.70f, -2 + 0.70f}, true},
                        {{5 + 0.72f, -2 + 0.72f}, false},
                        {{5 + 0.95f, -2 + 0.95f}, false},  // a corner of the box before it turned
                        {{5 - 0.95f, -2 + 0.40f}, true},
                    });
    EXPECT_EQ(namesAt({5 + 0.95f, -2 + 0.95f}), Names{});
    EXPECT_EQ(namesAt({5.5f, -2}), Names{"diamond"});
}

TEST_F(PhysicsTest, ConcavePolygonLeavesItsNotchOutside) {
    auto* u = polygon("u", {10, 0}, uShape());
    expectCases(*u, {
                        {{10.5f, 2.0f}, true},   // left arm
                        {{12.5f, 2.5f}, true},   // right arm
                        {{11.5f, 0.5f}, true},   // the base under the notch
                        {{11.5f, 2.0f}, false},  // the notch
                        {{11.5f, 1.05f}, false}, // just above the notch floor
                        {{11.5f, 1.0f}, true},   // on the notch floor: edges count
                        {{13.5f, 1.0f}, false},
                        {{10.5f, 3.2f}, false},
                    });
}

TEST_F(PhysicsTest, FlippedObjectsMirrorTheirPolygon) {
    // An L: a tall arm over x 0..1 and a foot along y 0..1 reaching x = 3.
    const std::vector<Vec2> ell{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
    struct Case {
        Vec3 euler;
        Vec2 offset;
        std::vector<PointCase> points;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0}, {{{0.5f, 2}, true}, {{2, 2}, false}, {{2.5f, 0.5f}, true}, {{-0.5f, 2}, false}}},
        // A half turn about y mirrors it left to right.
        {{0, 180, 0}, {0, 0}, {{{-0.5f, 2}, true}, {{0.5f, 2}, false}, {{-2.5f, 0.5f}, true}, {{2.5f, 0.5f}, false}}},
        // A half turn about x turns it upside down.
        {{180, 0, 0}, {0, 0}, {{{0.5f, -2}, true}, {{0.5f, 2}, false}, {{2.5f, -0.5f}, true}, {{-2, -2}, false}}},
        // The offset moves the shape inside the object, so it is mirrored too.
        {{0, 180, 0}, {1, 0}, {{{-1.5f, 2}, true}, {{-0.5f, 2}, false}, {{-3.5f, 0.5f}, true}, {{0.5f, 0.5f}, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.euler.x << "," << c.euler.y << " offset " << c.offset.x);
        auto* l = polygon("l", {0, 0}, ell);
        l->offset = c.offset;
        l->transform().setLocalEulerAngles(c.euler);
        expectCases(*l, c.points);
        engine.destroy(&l->gameObject());
    }
}

TEST_F(PhysicsTest, CircleFollowsTheScaleOfItsObjectAndParents) {
    GameObject* parent = at("parent", {2, 0});
    parent->transform().setLocalScale({3, 3, 1});
    auto* even = circle("even", {0, 0}, 1, parent);  // radius 3 in the world, around (2, 0)
    auto* wide = circle("wide", {20, 0}, 1);
    wide->transform().setLocalScale({2, 0.5f, 1});  // an ellipse 2 wide, 0.5 tall
    auto* shifted = circle("shifted", {0, 10}, 1);
    shifted->offset = {1, 0};
    shifted->transform().setLocalScale({2, 2, 1});  // the offset scales too: centre at (2, 10)
    expectCases(*even, {{{4.9f, 0}, true}, {{5.1f, 0}, false}, {{2, 2.9f}, true}, {{2, -3.1f}, false}});
    expectCases(*wide, {{{21.9f, 0}, true}, {{22.1f, 0}, false}, {{20, 0.45f}, true}, {{20, 0.55f}, false}});
    expectCases(*shifted, {{{3.9f, 10}, true}, {{0.1f, 10}, true}, {{-0.1f, 10}, false}, {{2, 11.9f}, true}});
}

TEST_F(PhysicsTest, UIRectangleThroughAHundredthScaledCanvas) {
    GameObject* canvas = GameObject::createUI("Canvas");
    canvas->transform().setLocalScale({0.01f, 0.01f, 0.01f});
    GameObject* button = GameObject::createUI("button", canvas);
    button->transform().setSize({100, 100});
    button->transform().setAnchoredPosition({200, 0});
    auto* b = button->addComponent<BoxCollider2D>();
    ASSERT_TRUE(b->fitToRect());
    // 100 UI units are one world unit, centred at (2, 0).
    expectCases(*b, {{{2.45f, 0.45f}, true}, {{1.55f, -0.45f}, true}, {{2.55f, 0}, false}, {{2, 0.55f}, false}});

    GameObject* corner = GameObject::createUI("corner", canvas);
    corner->transform().setPivot({0, 0});
    corner->transform().setSize({50, 200});
    corner->transform().setAnchoredPosition({-300, 0});
    auto* c = corner->addComponent<BoxCollider2D>();
    ASSERT_TRUE(c->fitToRect());
    // Pivot at the lower-left corner: the rectangle spans x -3..-2.5 and y 0..2.
    expectCases(*c, {{{-2.9f, 0.1f}, true}, {{-2.6f, 1.9f}, true}, {{-2.9f, -0.1f}, false}, {{-3.1f, 1}, false}});
}

TEST_F(PhysicsTest, FittingABoxNeedsAUIRectangle) {
    auto* b = box("plain", {0, 0}, {3, 4});
    log::clear();
    EXPECT_FALSE(b->fitToRect());
    EXPECT_TRUE(log::contains("no UI rectangle"));
    EXPECT_EQ(b->size, (Vec2{3, 4}));
}

TEST_F(PhysicsTest, ShapeSeenEdgeOnIsHitByNothing) {
    auto* b = box("edge-on", {0, 0}, {2, 2});
    b->transform().setLocalEulerAngles({0, 90, 0});
    EXPECT_EQ(namesAt({0, 0}), Names{});
    EXPECT_FALSE(b->segmentEntry({-5, 0}, {5, 0}).has_value());
}

TEST_F(PhysicsTest, HitsComeInCreationOrder) {
    box("first", {0, 0}, {4, 4});
    auto* second = circle("second", {0, 0}, 1);
    polygon("third", {0, 0}, {{-1, -1}, {1, -1}, {0, 1}});
    EXPECT_EQ(namesAt({0, 0}), (Names{"first", "second", "third"}));
    // Switching one off and on again does not move it to the back.
    second->setEnabled(false);
    EXPECT_EQ(namesAt({0, 0}), (Names{"first", "third"}));
    second->setEnabled(true);
    EXPECT_EQ(namesAt({0, 0}), (Names{"first", "second", "third"}));
    EXPECT_EQ(physics2d::overlapPoint({0, 0})->name(), "first");
    EXPECT_EQ(physics2d::overlapPoint({3, 3}), nullptr);
}

TEST_F(PhysicsTest, CopiedObjectsCollideWhereTheyAre) {
    auto* original = box("original", {0, 0}, {1, 1});
    GameObject* copy = engine.instantiate(&original->gameObject());
    ASSERT_NE(copy, nullptr);
    copy->setName("copy");
    copy->transform().setLocalPosition({5, 0, 0});
    EXPECT_EQ(namesAt({0, 0}), Names{"original"});
    EXPECT_EQ(namesAt({5, 0}), Names{"copy"});
}

TEST_F(PhysicsTest, PolygonWithTooFewPointsCoversNothingAndSaysSo) {
    log::clear();
    polygon("line", {0, 0}, {{-1, 0}, {1, 0}});
    frame();
    EXPECT_EQ(namesAt({0, 0}), Names{});
    EXPECT_TRUE(log::contains("PolygonCollider2D on \"line\" has 2 points"));
}

TEST_F(PhysicsTest, CollidersAreCreatableByTypeName) {
    GameObject* o = at("named", {0, 0});
    for (const char* type : {"BoxCollider2D", "CircleCollider2D", "PolygonCollider2D"}) {
        Component* c = o->addComponentByName(type);
        ASSERT_NE(c, nullptr) << type;
        EXPECT_TRUE(c->is<Collider2D>()) << type;
        EXPECT_NE(o->getComponentByName("Collider2D"), nullptr);
    }
    EXPECT_EQ(o->addComponentByName("Collider2D"), nullptr) << "the base is no collider of its own";
    // The box and circle defaults cover the centre; an empty polygon covers nothing.
    EXPECT_EQ(namesAt({0, 0}), (Names{"named", "named"}));
}
