/*
 * Checks the exact overlap test between two colliders, then the begin and end notices that
 * listeners on their objects receive. Moving shapes are compared when a frame runs, so a begin, or
 * an end by moving apart, needs a frame. An end caused by destroying or switching off the other
 * side arrives inside that very call. Watcher keeps the notices in order, and the tests compare
 * the whole list, so a repeated or missing notice fails too.
 */
#include "physics_test.h"

#include "engine/physics2d/overlap_listener.h"

#include <functional>

using namespace fl;
using namespace fltest;

namespace {

// Writes every notice it hears as "begin:other" or "end:other".
class Watcher : public Component, public OverlapListener {
    FL_COMPONENT(Watcher, Component)
    std::vector<std::string> heard;
    // Optional. It runs after the begin has been written down, so a callback that destroys the
    // other collider still leaves begin ahead of end in the list.
    std::function<void(Collider2D&)> onBegin;
    void onOverlapBegin(Collider2D& other) override {
        heard.push_back("begin:" + other.name());
        if (onBegin) onBegin(other);
    }
    void onOverlapEnd(Collider2D& other) override { heard.push_back("end:" + other.name()); }
};

FL_REGISTER_COMPONENT(Watcher) {}

// All three kinds are one unit wide and high around their position, so the same coordinates give
// the same gaps along the x axis. Any kind other than "box" or "circle" becomes the polygon.
Collider2D* make(const std::string& kind, const std::string& name, Vec2 pos) {
    if (kind == "box") return PhysicsTest::box(name, pos, {1, 1});
    if (kind == "circle") return PhysicsTest::circle(name, pos, 0.5f);
    return PhysicsTest::polygon(name, pos, {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
}

}  // namespace

TEST_F(PhysicsTest, ShapesOverlapByTheirTrueOutline) {
    auto* u = polygon("u", {0, 0}, uShape());
    struct Case {
        const char* what;
        std::function<Collider2D*()> make;
        bool overlaps;
    };
    // The U covers x 0 to 3, with its notch from 1 to 2 above y = 1. Touching counts as overlap: a
    // unit box at 3.5 begins exactly at 3, while at 3.52 it leaves a gap of 0.02. In the cases
    // wholly inside an arm or holding the whole U no outlines cross, so containment must be tested
    // too.
    const Case cases[] = {
        {"small box in the notch", [] { return box("b", {1.5f, 2}, {0.8f, 0.8f}); }, false},
        {"box across an arm", [] { return box("b", {1, 2}, {0.8f, 0.8f}); }, true},
        {"box wholly inside an arm", [] { return box("b", {0.5f, 2}, {0.4f, 0.4f}); }, true},
        {"box holding the whole U", [] { return box("b", {1.5f, 1.5f}, {10, 10}); }, true},
        {"box touching the outer side", [] { return box("b", {3.5f, 1}, {1, 1}); }, true},
        {"box just off the outer side", [] { return box("b", {3.52f, 1}, {1, 1}); }, false},
        {"circle in the notch", [] { return circle("c", {1.5f, 2.2f}, 0.45f); }, false},
        {"circle reaching the notch floor", [] { return circle("c", {1.5f, 1.4f}, 0.45f); }, true},
        {"circle inside the base", [] { return circle("c", {1.5f, 0.5f}, 0.2f); }, true},
        {"turned box poking into the notch corner", [] {
             // Turned by 20 degrees it reaches 0.6 cos 20 + 0.1 sin 20, about 0.60, to each side
             // of the notch's middle, where there is room for 0.5. The shorter box below reaches
             // about 0.46 and stays clear.
             auto* b = box("b", {1.5f, 2.5f}, {1.2f, 0.2f});
             b->transform().setLocalEulerAngles({0, 0, 20});
             return b;
         }, true},
        {"turned box lying in the notch", [] {
             auto* b = box("b", {1.5f, 2.5f}, {0.9f, 0.2f});
             b->transform().setLocalEulerAngles({0, 0, 20});
             return b;
         }, false},
        {"ellipse squeezed into the notch", [] {
             auto* c = circle("c", {1.5f, 2}, 1);
             // The scale gives half-axes of 0.45 and 0.9: inside the half-width of 0.5, and ending
             // at y = 1.1, just above the floor. With 0.55 in the next case it cuts into both
             // arms.
             c->transform().setLocalScale({0.45f, 0.9f, 1});
             return c;
         }, false},
        {"ellipse wider than the notch", [] {
             auto* c = circle("c", {1.5f, 2}, 1);
             c->transform().setLocalScale({0.55f, 0.9f, 1});
             return c;
         }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Collider2D* other = c.make();
        EXPECT_EQ(physics2d::overlaps(*u, *other), c.overlaps);
        // Asked both ways round, since the answer must not depend on which shape comes first.
        EXPECT_EQ(physics2d::overlaps(*other, *u), c.overlaps);
        engine.destroyImmediate(&other->gameObject());
    }
}

TEST_F(PhysicsTest, CirclesOverlapBySumOfRadii) {
    auto* a = circle("a", {0, 0}, 1);
    auto* b = circle("b", {1.9f, 0}, 1);
    EXPECT_TRUE(physics2d::overlaps(*a, *b));
    // The radii add up to 2, so 1.9 overlaps and 2.1 does not. Doubling b's scale raises the sum
    // to 3, and the same distance overlaps again.
    b->transform().setLocalPosition({2.1f, 0, 0});
    EXPECT_FALSE(physics2d::overlaps(*a, *b));
    b->transform().setLocalScale({2, 2, 1});  // radius 2 now
    EXPECT_TRUE(physics2d::overlaps(*a, *b));
    b->setEnabled(false);
    EXPECT_FALSE(physics2d::overlaps(*a, *b)) << "a collider out of play overlaps nothing";
}

TEST_F(PhysicsTest, OverlapBeginsOnceAndEndsWhenApart) {
    for (const std::string kind : {"box", "circle", "polygon"}) {
        SCOPED_TRACE(kind);
        Collider2D* basket = make("box", "basket", {0, 0});
        auto* w = basket->gameObject().addComponent<Watcher>();
        Collider2D* apple = make(kind, "apple", {3, 0});
        frame();
        EXPECT_TRUE(w->heard.empty());
        // The apple now begins at x = 0.3 and the basket ends at 0.5. Three frames in this
        // position must still give a single begin.
        apple->transform().setLocalPosition({0.8f, 0, 0});
        frame(3);
        EXPECT_EQ(w->heard, (Names{"begin:apple"}));
        apple->transform().setLocalPosition({3, 0, 0});
        frame();
        EXPECT_EQ(w->heard, (Names{"begin:apple", "end:apple"}));
        engine.destroyImmediate(&basket->gameObject());
        engine.destroyImmediate(&apple->gameObject());
    }
}

TEST_F(PhysicsTest, BothListeningSidesHearEachOther) {
    Collider2D* a = make("box", "a", {0, 0});
    Collider2D* b = make("circle", "b", {0.5f, 0});
    auto* wa = a->gameObject().addComponent<Watcher>();
    auto* wb = b->gameObject().addComponent<Watcher>();
    frame();
    EXPECT_EQ(wa->heard, (Names{"begin:b"}));
    EXPECT_EQ(wb->heard, (Names{"begin:a"}));
}

TEST_F(PhysicsTest, OverlapEndsAtOnceWhenTheOtherGoes) {
    struct Case {
        const char* what;
        std::function<void(Collider2D&)> act;
    };
    const Case cases[] = {
        {"other destroyed", [](Collider2D& c) { destroy(&c); }},
        {"other's object destroyed now", [](Collider2D& c) { Engine::instance().destroyImmediate(&c.gameObject()); }},
        {"other disabled", [](Collider2D& c) { c.setEnabled(false); }},
        {"other's object deactivated", [](Collider2D& c) { c.gameObject().setActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Collider2D* basket = make("box", "basket", {0, 0});
        auto* w = basket->gameObject().addComponent<Watcher>();
        Collider2D* apple = make("circle", "apple", {0.2f, 0});
        frame();
        ASSERT_EQ(w->heard, (Names{"begin:apple"}));
        // The notice must come from within this call. The two frames further down then check that
        // the end is not repeated.
        c.act(*apple);
        EXPECT_EQ(w->heard, (Names{"begin:apple", "end:apple"})) << "heard before the next frame";
        frame(2);
        EXPECT_EQ(w->heard, (Names{"begin:apple", "end:apple"}));
        engine.destroyImmediate(&basket->gameObject());
        // Some cases have already destroyed the collider, and one the whole object, so what
        // remains is looked up by name instead of through the old pointer.
        if (GameObject* o = engine.findByName("apple", true)) engine.destroyImmediate(o);
    }
}

TEST_F(PhysicsTest, SwitchedOnAgainTheOverlapBeginsAgain) {
    Collider2D* basket = make("box", "basket", {0, 0});
    auto* w = basket->gameObject().addComponent<Watcher>();
    Collider2D* apple = make("circle", "apple", {0.2f, 0});
    frame();
    apple->setEnabled(false);
    frame();
    apple->setEnabled(true);
    frame();
    // Switching off closed the pair, so the apple's return counts as a new overlap although it
    // never moved.
    EXPECT_EQ(w->heard, (Names{"begin:apple", "end:apple", "begin:apple"}));
}

TEST_F(PhysicsTest, ListenersHearOnlyWhileEnabled) {
    Collider2D* basket = make("box", "basket", {0, 0});
    auto* w = basket->gameObject().addComponent<Watcher>();
    w->setEnabled(false);
    Collider2D* apple = make("circle", "apple", {0.2f, 0});
    frame(2);
    EXPECT_TRUE(w->heard.empty());
    // The shapes have overlapped for two frames by now, so whether a begin is due depends on what
    // this listener has heard, not just on when the shapes met.
    w->setEnabled(true);
    frame();
    EXPECT_EQ(w->heard, (Names{"begin:apple"})) << "an overlap under way is announced once it listens";
    destroy(apple);
    EXPECT_EQ(w->heard, (Names{"begin:apple", "end:apple"}));
}

TEST_F(PhysicsTest, OwnObjectsCollidersDoNotPairAndSeveralPairsAreKeptApart) {
    Collider2D* basket = make("box", "basket", {0, 0});
    basket->gameObject().addComponent<CircleCollider2D>()->radius = 1;
    auto* w = basket->gameObject().addComponent<Watcher>();
    Collider2D* apple = make("circle", "apple", {0.2f, 0});
    // It begins at x = 0.7, beyond the box's edge at 0.5 but within the circle's radius of 1.
    make("circle", "pear", {1.2f, 0});  // only the basket's big circle reaches it
    frame();
    // The apple meets both of the basket's colliders; the pear only the circle.
    EXPECT_EQ(w->heard, (Names{"begin:apple", "begin:apple", "begin:pear"}));
    w->heard.clear();
    destroy(apple);
    EXPECT_EQ(w->heard, (Names{"end:apple", "end:apple"}));
}

TEST_F(PhysicsTest, ListenerDestroyingTheOtherOnBeginHearsItsEnd) {
    Collider2D* basket = make("box", "basket", {0, 0});
    auto* w = basket->gameObject().addComponent<Watcher>();
    w->onBegin = [](Collider2D& other) { destroy(&other.gameObject()); };
    make("circle", "apple", {0.2f, 0});
    make("circle", "pear", {-0.2f, 0});
    frame(2);
    // The end arrives inside the destroy() call made from the begin notice, which puts it before
    // the pear's begin. Losing the apple in the middle of the round must not make the round skip
    // the pear.
    EXPECT_EQ(w->heard, (Names{"begin:apple", "end:apple", "begin:pear", "end:pear"}));
    EXPECT_EQ(namesAt({0, 0}), Names{"basket"});
}

TEST_F(PhysicsTest, FailingListenerIsLoggedAndOthersStillHear) {
    struct Thrower : Component, OverlapListener {
        void onOverlapBegin(Collider2D&) override { throw std::runtime_error("dropped the apple"); }
    };
    Collider2D* basket = make("box", "basket", {0, 0});
    // Passed in as a finished component whose ownership moves to the object. It shares that object
    // with the watcher, so both are due the same notice.
    basket->gameObject().attach(std::make_unique<Thrower>());
    auto* w = basket->gameObject().addComponent<Watcher>();
    make("circle", "apple", {0.2f, 0});
    log::clear();
    // The exception must not leave the step: its text goes to the log and the watcher still gets
    // its begin.
    frame();
    EXPECT_TRUE(log::contains("dropped the apple"));
    EXPECT_EQ(w->heard, (Names{"begin:apple"}));
}
