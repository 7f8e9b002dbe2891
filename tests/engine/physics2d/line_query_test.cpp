/*
 * Checks line queries against axis-aligned and turned boxes, circles, an ellipse and a U-shaped
 * polygon. lineHits() gives one entry per collider with the place where the line first meets it,
 * as a point and as a fraction of the line's length; lineQuery() gives the colliders in the same
 * order. A line without length has to agree with the point query.
 */
#include "physics_test.h"

using namespace fl;
using namespace fltest;

TEST_F(PhysicsTest, ZeroLengthLineAnswersAsThePointQuery) {
    auto* turned = box("turned", {0, 0}, {3, 1});
    turned->transform().setLocalEulerAngles({0, 0, 30});
    polygon("u", {-1.5f, -1.5f}, uShape());
    auto* oval = circle("oval", {1, 1}, 1);
    oval->transform().setLocalScale({2, 0.7f, 1});
    box("small", {-1, 1}, {0.5f, 0.5f});

    int empty = 0, crowded = 0;
    // Steps of 0.25 are exact in binary, so the grid includes 3 and lands exactly on some edges,
    // such as the left side of "small" at -1.25.
    for (float x = -3; x <= 3; x += 0.25f) {
        for (float y = -3; y <= 3; y += 0.25f) {
            Names point = namesAt({x, y});
            EXPECT_EQ(names(physics2d::lineQuery({x, y}, {x, y})), point) << "at (" << x << ", " << y << ")";
            empty += point.empty();
            crowded += point.size() >= 2;
        }
    }
    // The grid must cover both empty ground and places where shapes pile up.
    EXPECT_GT(empty, 0);
    EXPECT_GT(crowded, 0);
}

TEST_F(PhysicsTest, LineHitsComeNearestFirst) {
    circle("far", {8, 0}, 0.5f);
    box("middle", {5, 0}, {1, 1});
    box("near", {2, 0}, {1, 1});
    box("beside", {5, 3}, {1, 1});
    auto hits = physics2d::lineHits({0, 0}, {10, 0});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(names(physics2d::lineQuery({0, 0}, {10, 0})), (Names{"near", "middle", "far"}));
    EXPECT_NEAR(hits[0].fraction, 0.15f, 1e-5);
    EXPECT_NEAR(hits[0].point.x, 1.5f, 1e-4);
    EXPECT_NEAR(hits[1].fraction, 0.45f, 1e-5);
    EXPECT_NEAR(hits[2].fraction, 0.75f, 1e-5);
    // Going the other way reverses the order.
    EXPECT_EQ(names(physics2d::lineQuery({10, 0}, {0, 0})), (Names{"far", "middle", "near"}));
}

TEST_F(PhysicsTest, LineStartingInsideHitsAtItsStart) {
    box("room", {0, 0}, {4, 4});
    circle("ball", {0, 0}, 1);
    // The start lies inside both shapes, so both hits have fraction 0 and the start as their
    // point, not the place where the line leaves.
    auto hits = physics2d::lineHits({0.5f, 0}, {9, 0});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->name(), "room") << "equal places keep creation order";
    EXPECT_EQ(hits[1].collider->name(), "ball");
    EXPECT_EQ(hits[0].fraction, 0);
    EXPECT_EQ(hits[1].point, (Vec2{0.5f, 0}));
}

TEST_F(PhysicsTest, LineThroughShapesAndPastThem) {
    polygon("u", {0, 0}, uShape());
    auto* turned = box("turned", {10, 0}, {2, 2});
    turned->transform().setLocalEulerAngles({0, 0, 45});
    struct Case {
        const char* what;
        Vec2 a, b;
        Names hits;
        float fraction;
    };
    // The notch spans x 1 to 2 above a floor at y = 1, so going down from 3 to 0 meets it after 2
    // of 3 units. The turned box reaches 1.41421 from its centre; at y = 1.2 its half-width is
    // 0.21421, so the line enters 2 - 0.21421 along its 4 units. Crossing both arms of the U still
    // gives one hit.
    const Case cases[] = {
        {"down into the notch, stopping short of its floor", {1.5f, 3.5f}, {1.5f, 1.2f}, {}, 0},
        {"down the notch onto its floor", {1.5f, 3}, {1.5f, 0}, {"u"}, 2.0f / 3.0f},
        {"across the arms above the floor", {-1, 2}, {4, 2}, {"u"}, 0.2f},
        {"past the diamond's point", {8, 1.45f}, {12, 1.45f}, {}, 0},
        {"across the diamond below its point", {8, 1.2f}, {12, 1.2f}, {"turned"}, (2 - 0.21421f) / 4},
        {"into the diamond's point", {10, 3}, {10, 0}, {"turned"}, (3 - 1.41421f) / 3},
        {"ending before the diamond", {6, 0}, {8.5f, 0}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto hits = physics2d::lineHits(c.a, c.b);
        std::vector<Collider2D*> colliders;
        for (auto& h : hits) colliders.push_back(h.collider);
        EXPECT_EQ(names(colliders), c.hits);
        // Cases that expect no hit carry a fraction of 0 that is not compared.
        if (!hits.empty()) {
            EXPECT_NEAR(hits[0].fraction, c.fraction, 1e-4);
        }
    }
}
