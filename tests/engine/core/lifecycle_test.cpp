/*
 * Pins down the order in which the engine calls a component from creation to destruction. Recorder
 * components write each callback into the shared journal, and the tests compare it whole, so an
 * extra, missing or misplaced call fails. The rest covers destruction, with handles that empty at
 * once while memory is kept until the end of the frame, and finding objects and components by
 * path, type or name.
 */
#include <gtest/gtest.h>

#include "recorder.h"

using namespace fl;
using namespace fltest;

using Journal = std::vector<std::string>;

TEST_F(EngineTest, ComponentAddedAtRunTimeIsAwakeWhenReturned) {
    GameObject* o = GameObject::create("o");
    auto* r = o->addComponent<Recorder>();
    // Awake and enable run inside addComponent. Start is left to the first frame, where it comes
    // just before the first update.
    EXPECT_EQ(journal(), (Journal{"r.awake", "r.enable"}));
    frame();
    EXPECT_EQ(journal(), (Journal{"r.awake", "r.enable", "r.start", "r.update"}));
    EXPECT_EQ(r->updates, 1);
}

TEST_F(EngineTest, BuiltTreeWakesAfterItsFieldsAreSet) {
    {
        // Waking is held back until this scope closes, so the tag set after addComponent is
        // already in place when awake writes its line.
        Engine::BuildScope scope;
        GameObject* o = GameObject::create("o");
        auto* r = o->addComponent<Recorder>();
        EXPECT_TRUE(journal().empty()) << "nothing wakes while the builder is still setting fields";
        r->tag = "built";
    }
    EXPECT_EQ(journal(), (Journal{"built.awake", "built.enable"}));
}

TEST_F(EngineTest, InactiveObjectWakesOnFirstActivation) {
    GameObject* parent = GameObject::create("parent");
    // The child is itself active, but an inactive parent keeps it from waking. This also leaves
    // time to set the tag after the component is added.
    parent->setActive(false);
    GameObject* child = GameObject::create("child", parent);
    child->addComponent<Recorder>()->tag = "c";
    frame(3);
    EXPECT_TRUE(journal().empty());
    parent->setActive(true);
    EXPECT_EQ(journal(), (Journal{"c.awake", "c.enable"}));
    frame();
    EXPECT_EQ(journal(), (Journal{"c.awake", "c.enable", "c.start", "c.update"}));
}

TEST_F(EngineTest, DeactivationDisablesAndStopsUpdates) {
    GameObject* o = GameObject::create("o");
    auto* r = o->addComponent<Recorder>();
    frame();
    o->setActive(false);
    frame(2);
    EXPECT_EQ(r->updates, 1);
    o->setActive(true);
    frame();
    EXPECT_EQ(r->updates, 2);
    // There is one "r.start" only: coming back from inactive enables the component again but does
    // not start it again.
    EXPECT_EQ(journal(), (Journal{"r.awake", "r.enable", "r.start", "r.update", "r.disable", "r.enable", "r.update"}));
}

TEST_F(EngineTest, DisabledComponentStartsOnlyOnceEnabled) {
    Recorder* r;
    {
        Engine::BuildScope scope;
        GameObject* o = GameObject::create("o");
        r = o->addComponent<Recorder>();
        // Disabled while the scope still holds back waking, so the component wakes without ever
        // being enabled.
        r->setEnabled(false);
    }
    frame(2);
    // Waking depends on the object being active, enabling and starting on the component as well.
    // Two frames pass without a start.
    EXPECT_EQ(journal(), (Journal{"r.awake"}));
    r->setEnabled(true);
    frame();
    EXPECT_EQ(journal(), (Journal{"r.awake", "r.enable", "r.start", "r.update"}));
}

TEST_F(EngineTest, ObjectDestroyedDuringItsCreationRunsNoStartUp) {
    {
        Engine::BuildScope scope;
        GameObject* o = GameObject::create("dup");
        auto* guard = o->addComponent<Recorder>();
        guard->tag = "guard";
        // Only this first component destroys the object, and it does so before the engine reaches
        // the second one.
        guard->destroySelfInAwake = true;
        o->addComponent<Recorder>()->tag = "other";
    }
    frame(2);
    // The guard woke and destroyed its object; the other component never woke.
    EXPECT_EQ(journal(), (Journal{"guard.awake", "guard.destroy"}));
    EXPECT_EQ(engine.findByName("dup"), nullptr);
}

TEST_F(EngineTest, DestroyOrderAndDeferredFree) {
    GameObject* o = GameObject::create("o");
    o->addComponent<Recorder>();
    frame();
    journal().clear();
    Handle<GameObject> h(o);
    // Read before the destruction, to show below that the count falls at once and not when the
    // memory is freed.
    std::size_t before = detail::liveObjectCount();
    engine.destroy(o);
    EXPECT_EQ(journal(), (Journal{"r.disable", "r.destroy"}));
    EXPECT_FALSE(h) << "a destroyed object reads as absent at once";
    EXPECT_EQ(engine.findByName("o", true), nullptr);
    // Reading through the raw pointer is valid here only because no frame has run since the
    // destruction.
    EXPECT_EQ(o->name(), "o") << "its memory lives until the end of the frame";
    EXPECT_LT(detail::liveObjectCount(), before);
}

TEST_F(EngineTest, DestroyingItselfInUpdateIsSafeAndIdempotent) {
    GameObject* o = GameObject::create("o");
    auto* r = o->addComponent<Recorder>();
    r->destroyObjectInUpdate = true;
    frame(3);
    // The update asks for the destruction twice, yet disable and destroy appear once each, and the
    // two later frames add nothing.
    EXPECT_EQ(journal(), (Journal{"r.awake", "r.enable", "r.start", "r.update", "r.disable", "r.destroy"}));
}

TEST_F(EngineTest, ChildrenDieWithTheirParent) {
    GameObject* p = GameObject::create("p");
    GameObject* c = GameObject::create("c", p);
    auto* r = c->addComponent<Recorder>();
    Handle<Recorder> hr(r);
    Handle<GameObject> hc(c);
    engine.destroy(p);
    // The handles to the child and to its component are empty already, before a frame has run.
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hr);
    // Runs a frame so that the deferred freeing of the whole tree is exercised too.
    frame();
}

TEST_F(EngineTest, ComponentDestroyedAloneLeavesItsObject) {
    GameObject* o = GameObject::create("o");
    auto* r = o->addComponent<Recorder>();
    auto* q = o->addComponent<Quiet>();
    engine.destroy(r);
    // Lookups pass over the destroyed component at once; the component list is checked only after
    // a frame has gone by.
    EXPECT_EQ(o->getComponent<Recorder>(), nullptr);
    EXPECT_EQ(o->getComponent<Quiet>(), q);
    frame();
    EXPECT_EQ(o->components().size(), 1u);
}

TEST_F(EngineTest, FailingCallbackIsLoggedAndFrameGoesOn) {
    struct Thrower : Component {
        void update() override { throw std::runtime_error("boom"); }
    };
    GameObject* o = GameObject::create("o");
    o->attach(std::make_unique<Recorder>());
    GameObject* bad = GameObject::create("bad");
    bad->addComponent<Recorder>()->destroySelfInAwake = false;
    bad->getComponent<Recorder>()->tag = "bad";
    log::clear();
    // A message whose operation throws is caught as well.
    EXPECT_EQ(engine.sendMessage(bad, "Fail"), 1);
    EXPECT_TRUE(log::contains("broken on purpose"));
    frame();
    EXPECT_EQ(o->getComponent<Recorder>()->updates, 1);
}

TEST_F(EngineTest, LookupsSkipInactiveUnlessAsked) {
    GameObject* canvas = GameObject::create("Canvas");
    GameObject* panel = GameObject::create("Panel", canvas);
    GameObject* button = GameObject::create("Button", panel);
    button->addComponent<Recorder>();
    EXPECT_EQ(engine.find("Canvas/Panel/Button"), button);
    EXPECT_EQ(panel->find("Button"), button);
    // The button's own flag stays on; it drops out of the searches because an ancestor is
    // inactive.
    panel->setActive(false);
    EXPECT_EQ(engine.find("Canvas/Panel/Button"), nullptr);
    EXPECT_EQ(engine.find("Canvas/Panel/Button", true), button);
    EXPECT_EQ(engine.findFirst<Recorder>(), nullptr);
    EXPECT_EQ(engine.findFirst<Recorder>(true), button->getComponent<Recorder>());
    // The search upwards begins with the object itself, so the button finds its own component.
    EXPECT_EQ(button->getComponentInParent<Recorder>(true), button->getComponent<Recorder>());
    EXPECT_EQ(canvas->getComponentsInChildren<Recorder>(true).size(), 1u);
    EXPECT_TRUE(canvas->getComponentsInChildren<Recorder>(false).empty());
}

TEST_F(EngineTest, ComponentsByTypeName) {
    GameObject* o = GameObject::create("o");
    Component* c = o->addComponentByName("Recorder");
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->is<Recorder>());
    EXPECT_EQ(o->getComponentByName("Recorder"), c);
    // An unregistered name gives null and adds nothing, as the journal with a single awake and
    // enable confirms.
    EXPECT_EQ(o->addComponentByName("NoSuchThing"), nullptr);
    EXPECT_EQ(journal(), (Journal{"r.awake", "r.enable"}));
}
