/*
 * Tests changing scenes, building objects from named templates and copying objects. The fixture
 * registers two scenes whose builders run when a scene is loaded, each leaving a tagged Recorder
 * whose journal lines show what was torn down and woken, and in what order. Loads are tried
 * outside a frame, where they happen at once, inside one, where they wait for its end, and in the
 * background, where the test decides when the new scene takes over.
 */
#include <gtest/gtest.h>

#include "recorder.h"

using namespace fl;
using namespace fltest;

using Journal = std::vector<std::string>;

namespace {

// Holds something for as long as it lives.
class SceneLeftHolder : public Component {
    FL_COMPONENT(SceneLeftHolder, Component)
    std::shared_ptr<int> held;
};
FL_REGISTER_COMPONENT(SceneLeftHolder) {}

// Registers Start first and Map second, so their build indices are 0 and 1. Registering builds
// nothing; a test has to load a scene to get its objects.
struct SceneTest : EngineTest {
    SceneTest() {
        engine.registerScene("Start", [](Scene&) {
            GameObject* o = GameObject::create("StartRoot");
            o->addComponent<Recorder>()->tag = "start";
        });
        engine.registerScene("Map", [this](Scene& s) {
            // Kept for the test to read after the load, since the builder runs in the middle of
            // it.
            activeDuringBuild = Engine::instance().activeScene()->name();
            GameObject* o = GameObject::create("MapRoot");
            o->addComponent<Recorder>()->tag = "map";
            EXPECT_EQ(o->scene(), &s);
        });
    }
    std::string activeDuringBuild;
};

}  // namespace

TEST_F(SceneTest, BuildIndexIsRegistrationOrder) {
    EXPECT_EQ(engine.buildIndexOf("Start"), 0);
    EXPECT_EQ(engine.buildIndexOf("Map"), 1);
    EXPECT_EQ(engine.buildIndexOf("Nowhere"), -1);
    EXPECT_EQ(engine.sceneNameAt(1), "Map");
}

TEST_F(SceneTest, LoadReplacesTheSceneAndKeepsPersistentObjects) {
    ASSERT_TRUE(engine.loadScene("Start"));
    EXPECT_EQ(engine.activeScene()->name(), "Start");
    GameObject* keeper = GameObject::create("Keeper");
    // Keeper was created while Start was active and would have gone with it; this call is what
    // exempts it.
    engine.dontDestroyOnLoad(keeper);
    journal().clear();
    // Loads by build index: 1 is Map, the second scene registered.
    ASSERT_TRUE(engine.loadScene(1));
    EXPECT_EQ(engine.activeScene()->name(), "Map");
    EXPECT_EQ(engine.activeScene()->buildIndex(), 1);
    EXPECT_EQ(engine.findByName("StartRoot"), nullptr);
    EXPECT_NE(engine.findByName("MapRoot"), nullptr);
    EXPECT_EQ(engine.findByName("Keeper"), keeper);
    // The old scene is disabled and destroyed completely before the new one wakes. "map" in the
    // awake line also shows that a builder's objects wake after their fields are set.
    EXPECT_EQ(journal(), (Journal{"start.disable", "start.destroy", "map.awake", "map.enable"}));
    EXPECT_EQ(activeDuringBuild, "Map") << "a new scene is active before its objects wake";
}

TEST_F(SceneTest, TheSceneLeftIsFreedBeforeTheNextIsBuilt) {
    // What the scene left holds (its pictures, say) is gone when the next
    // scene's build begins, inside a frame as well as outside one.
    for (bool inFrame : {false, true}) {
        SCOPED_TRACE(inFrame ? "in a frame" : "outside a frame");
        engine.loadScene("Start");
        auto held = std::make_shared<int>(1);
        // Watches the value without keeping it alive, so it expires when the last real owner is
        // gone.
        std::weak_ptr<int> watch = held;
        // Moved and not copied, which leaves the component as the sole owner. A copy kept here
        // would stop the value from ever expiring in time.
        GameObject::create("Holder")->addComponent<SceneLeftHolder>()->held = std::move(held);
        bool freedAtBuild = false;
        // The builder itself records whether the value has gone, since a check after the load
        // could not tell before from after. The second round registers the name again, with a
        // builder that refers to that round's variables.
        engine.registerScene("Next", [&](Scene&) { freedAtBuild = watch.expired(); });
        if (inFrame) {
            // A call with no delay runs within the coming frame, which makes the engine put the
            // load off to the end of that frame.
            engine.scheduler().run(0, [&] { engine.loadScene("Next"); });
            frame();
        } else {
            engine.loadScene("Next");
        }
        EXPECT_EQ(engine.activeScene()->name(), "Next");
        EXPECT_TRUE(freedAtBuild);
    }
}

TEST_F(SceneTest, LoadInsideAFrameHappensAtItsEnd) {
    engine.loadScene("Start");
    bool inFrameLoad = false;
    engine.scheduler().run(0, [&] {
        engine.loadScene("Map");
        // Evaluated straight after the request: the old scene must still be the active one.
        inFrameLoad = engine.activeScene()->name() == "Start";
    });
    frame();
    EXPECT_TRUE(inFrameLoad);
    EXPECT_EQ(engine.activeScene()->name(), "Map");
}

TEST_F(SceneTest, UnknownSceneIsRefused) {
    log::clear();
    EXPECT_FALSE(engine.loadScene("Lv9"));
    // The background version reports an unknown scene with a null operation, so callers have to
    // check it before use.
    EXPECT_EQ(engine.loadSceneAsync("Lv9"), nullptr);
    EXPECT_TRUE(log::contains("\"Lv9\""));
}

TEST_F(SceneTest, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
    engine.loadScene("Start");
    auto load = engine.loadSceneAsync("Map");
    ASSERT_TRUE(load);
    // Set before the first frame, as the load could otherwise go through before the test had a
    // chance to hold it.
    load->allowSceneActivation = false;
    float last = 0;
    for (int i = 0; i < 10; ++i) {
        frame();
        // Progress may stand still but must not fall from one frame to the next.
        EXPECT_GE(load->progress, last);
        last = load->progress;
    }
    // Ten frames are enough to reach the holding point; progress stays at 0.9 with the old scene
    // still active.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(engine.activeScene()->name(), "Start");
    load->allowSceneActivation = true;
    // A single frame after permission completes the load.
    frame();
    EXPECT_TRUE(load->isDone);
    EXPECT_FLOAT_EQ(load->progress, 1.0f);
    EXPECT_EQ(engine.activeScene()->name(), "Map");
}

TEST_F(SceneTest, TemplatesByPathIncludingChineseNames) {
    engine.registerTemplate("MySceneLoader_横屏", [](GameObject* parent) {
        GameObject* root = GameObject::create("MySceneLoader", parent);
        GameObject::create("FadeImage", root);
        // The tag is set after the component is added, yet the journal below reads "loader.awake":
        // instantiate holds back waking until the template has returned.
        root->addComponent<Recorder>()->tag = "loader";
        return root;
    });
    GameObject* parent = GameObject::create("Parent");
    journal().clear();
    GameObject* made = engine.instantiate("MySceneLoader_横屏", parent);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), parent);
    EXPECT_NE(made->find("FadeImage"), nullptr);
    EXPECT_EQ(journal(), (Journal{"loader.awake", "loader.enable"}));
    log::clear();
    // Differs from the registered name only in its last characters, so a near match must not be
    // accepted; the full name appears in the log.
    EXPECT_EQ(engine.instantiate("MySceneLoader_竖屏"), nullptr);
    EXPECT_TRUE(log::contains("MySceneLoader_竖屏"));
}

TEST_F(SceneTest, CopyingAnObjectCopiesComponentsAndChildren) {
    GameObject* original = GameObject::create("Piece");
    original->transform().setLocalPosition({3, 4, 0});
    auto* r = original->addComponent<Recorder>();
    r->tag = "orig";
    GameObject* kid = GameObject::create("Kid", original);
    // Inactive on purpose, to see that the copy takes over a child's own active flag.
    kid->setActive(false);
    journal().clear();
    GameObject* copy = engine.instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->name(), "Piece");
    EXPECT_EQ(copy->transform().localPosition(), (Vec3{3, 4, 0}));
    ASSERT_NE(copy->getComponent<Recorder>(), nullptr);
    EXPECT_EQ(copy->getComponent<Recorder>()->tag, "orig");
    ASSERT_NE(copy->find("Kid"), nullptr);
    EXPECT_FALSE(copy->find("Kid")->activeSelf());
    // One awake and one enable, both from the copy, as the original's lines were cleared before.
    // They carry "orig", so fields are copied before the copy wakes.
    EXPECT_EQ(journal(), (Journal{"orig.awake", "orig.enable"}));
}

// A copy placed inside its own original (under it, or under one of its
// children) copies the original as it was, once.
TEST_F(SceneTest, ACopyPlacedInsideItsOriginalCopiesTheOriginalAsItWas) {
    for (const char* under : {"", "Kid"}) {
        SCOPED_TRACE(std::string("under \"") + under + "\"");
        GameObject* original = GameObject::create("Piece");
        GameObject* kid = GameObject::create("Kid", original);
        GameObject::create("Leaf", kid);
        // An empty name stands for the original itself; otherwise the copy goes under the named
        // child.
        GameObject* parent = *under ? original->find(under) : original;
        GameObject* copy = engine.instantiate(original, parent);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->parent(), parent);
        // Had the copying walked the tree while the copy was already hanging in it, the copy would
        // contain itself. With the copy under Kid, the original's Kid holds Leaf and the copy, but
        // the copied Kid must hold Leaf alone.
        ASSERT_EQ(copy->childCount(), 1);
        GameObject* copiedKid = copy->find("Kid");
        ASSERT_NE(copiedKid, nullptr);
        ASSERT_EQ(copiedKid->childCount(), 1);
        EXPECT_NE(copiedKid->find("Leaf"), nullptr);
        EXPECT_EQ(copiedKid->find("Piece"), nullptr);
        EXPECT_EQ(copy->find("Piece"), nullptr);
        // Takes the copy along, since it sits below the original, so the next round begins without
        // leftovers.
        engine.destroy(original);
    }
}
