/*
 * Checks that colliders enter and leave the physics queries at the moment their state changes,
 * without waiting for a frame. A collider is hit while it is enabled, its object and parents are
 * active and nothing has marked it for destruction. hasCollider2D() is looser and ignores whether
 * the object is active. The last test runs two engines in turn to show that colliders do not carry
 * over.
 */
#include "physics_test.h"

#include <functional>

using namespace fl;
using namespace fltest;

TEST_F(PhysicsTest, SwitchedOffCollidersAreGoneForTheVeryNextQuery) {
    struct Case {
        const char* what;
        std::function<void(Collider2D&, GameObject& parent)> act;
    };
    // destroy() leaves the actual removal for later while destroyImmediate() does it on the spot,
    // yet both must hide the collider from the next query.
    const Case cases[] = {
        {"collider disabled", [](Collider2D& c, GameObject&) { c.setEnabled(false); }},
        {"collider destroyed", [](Collider2D& c, GameObject&) { destroy(&c); }},
        {"collider destroyed now", [](Collider2D& c, GameObject&) { Engine::instance().destroyImmediate(&c); }},
        {"object destroyed", [](Collider2D& c, GameObject&) { destroy(&c.gameObject()); }},
        {"object deactivated", [](Collider2D& c, GameObject&) { c.gameObject().setActive(false); }},
        {"parent deactivated", [](Collider2D&, GameObject& p) { p.setActive(false); }},
        {"parent destroyed", [](Collider2D&, GameObject& p) { destroy(&p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* parent = at("parent", {0, 0});
        auto* keep = box("keep", {0, 0}, {2, 2});
        auto* gone = circle("gone", {0, 0}, 1, parent);
        frame();
        ASSERT_EQ(namesAt({0, 0}), (Names{"keep", "gone"}));
        c.act(*gone, *parent);
        // No frame in between.
        EXPECT_EQ(namesAt({0, 0}), Names{"keep"});
        EXPECT_EQ(physics2d::lineQuery({0, 0}, {0, 0}), std::vector<Collider2D*>{keep});
        // This point lies within the circle of radius 1 as well as the box, so "gone" would still
        // be a candidate here if it were in play.
        EXPECT_EQ(physics2d::overlapPoint({0.9f, 0}), keep);
        // Taken before the frame, because in the last case the frame removes the parent and a
        // plain pointer would dangle. In the other cases the handle still holds, and destroying
        // the parent clears what is left below it.
        Handle<GameObject> parentHandle(parent);
        frame();
        EXPECT_EQ(namesAt({0, 0}), Names{"keep"});
        if (parentHandle) engine.destroyImmediate(parentHandle.get());
        engine.destroyImmediate(&keep->gameObject());
    }
}

TEST_F(PhysicsTest, ColliderComesBackWhenSwitchedOnAgain) {
    GameObject* parent = at("parent", {0, 0});
    auto* c = circle("c", {0, 0}, 1, parent);
    c->setEnabled(false);
    parent->setActive(false);
    // The flag is set while the parent is inactive, so the change must be remembered and take
    // effect when the parent returns.
    c->setEnabled(true);
    EXPECT_EQ(namesAt({0, 0}), Names{}) << "enabled, but its object is still inactive";
    parent->setActive(true);
    EXPECT_EQ(namesAt({0, 0}), Names{"c"});
}

TEST_F(PhysicsTest, ColliderOnAnObjectThatWasNeverActiveIsNotHit) {
    GameObject* hidden = at("hidden", {0, 0});
    // Switched off before the collider is added, so the collider's first activation is the one
    // that must bring it into play.
    hidden->setActive(false);
    hidden->addComponent<BoxCollider2D>();
    EXPECT_EQ(namesAt({0, 0}), Names{});
    hidden->setActive(true);
    EXPECT_EQ(namesAt({0, 0}), Names{"hidden"});
}

TEST_F(PhysicsTest, PresenceTestLooksAtTheCollidersOwnFlag) {
    GameObject* o = at("o", {0, 0});
    EXPECT_FALSE(physics2d::hasCollider2D(o));
    auto* a = o->addComponent<BoxCollider2D>();
    auto* b = o->addComponent<CircleCollider2D>();
    EXPECT_TRUE(physics2d::hasCollider2D(o));
    a->setEnabled(false);
    EXPECT_TRUE(physics2d::hasCollider2D(o)) << "the circle is still on";
    // Still no frame, so a component marked for destruction no longer counts.
    destroy(b);
    EXPECT_FALSE(physics2d::hasCollider2D(o)) << "only a switched-off box is left";
    a->setEnabled(true);
    EXPECT_TRUE(physics2d::hasCollider2D(o));
    o->setActive(false);
    EXPECT_TRUE(physics2d::hasCollider2D(o)) << "an inactive object still has its collider";
    destroy(o);
    // The object is marked but not yet removed, so the pointer can still be passed in.
    EXPECT_FALSE(physics2d::hasCollider2D(o));
    EXPECT_FALSE(physics2d::hasCollider2D(nullptr));
}

TEST_F(PhysicsTest, NoCollidersNoHits) {
    EXPECT_TRUE(physics2d::pointQuery({0, 0}).empty());
    EXPECT_TRUE(physics2d::lineHits({0, 0}, {1, 1}).empty());
    EXPECT_EQ(physics2d::overlapPoint({0, 0}), nullptr);
}

// A plain TEST, because it has to decide itself when each engine begins and ends; the first is
// gone before the second is built.
TEST(PhysicsEngines, EachEngineHasItsOwnColliders) {
    {
        Engine first;
        PhysicsTest::box("old", {0, 0}, {1, 1});
        first.step(1.0f / 60);
        ASSERT_EQ(PhysicsTest::namesAt({0, 0}), Names{"old"});
    }
    // A fresh engine starts with no colliders and tracks overlaps again.
    Engine second;
    EXPECT_EQ(PhysicsTest::namesAt({0, 0}), Names{});
    // The overlap system is absent even after a query and appears with the first collider.
    EXPECT_FALSE(second.hasSystem("physics2d.overlaps"));
    PhysicsTest::box("new", {0, 0}, {1, 1});
    EXPECT_EQ(PhysicsTest::namesAt({0, 0}), Names{"new"});
    EXPECT_TRUE(second.hasSystem("physics2d.overlaps"));
}
