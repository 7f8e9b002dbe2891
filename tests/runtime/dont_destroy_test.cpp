/*
 * Checks the guard that carries an object across scene changes and keeps one copy per key. The
 * first guard with a key records it in the static keyNameList and its object moves to the
 * persistent scene; a later guard with a recorded key logs the clash and its object is destroyed.
 * Keys are not given back, so the list has to be cleared between tests.
 */
#include "runtime_test_support.h"

#include "runtime/DontDestoryGO.h"

#include <algorithm>

namespace fltest {
namespace {

using namespace fl;

struct DontDestoryGOTest : RuntimeTest {
    // The list is static and would carry keys from one test into the next, where a first object
    // would then count as a duplicate.
    DontDestoryGOTest() { DontDestoryGO::keyNameList.clear(); }

    // A scene whose "Keeper" holds a guard with `key`, a probe after the guard
    // and a probe on a child, all tagged with the scene's name.
    void registerKeeperScene(const std::string& scene, const std::string& key) {
        // Captured by value, because the builder runs at loadScene, after this function has
        // returned.
        engine.registerScene(scene, [scene, key](Scene&) {
            GameObject* keeper = GameObject::create("Keeper");
            keeper->addComponent<DontDestoryGO>()->keyName = key;
            keeper->addComponent<LifeProbe>()->tag = scene;
            GameObject* child = GameObject::create("Part", keeper);
            child->addComponent<LifeProbe>()->tag = scene + "/child";
            // Has no guard, so it shows that the old scene really went away.
            GameObject::create(scene + "Ground");
        });
    }
    std::vector<DontDestoryGO*> guards() { return engine.findAll<DontDestoryGO>(true); }
    bool journalHas(const std::string& line) {
        return std::find(journal().begin(), journal().end(), line) != journal().end();
    }
};

TEST_F(DontDestoryGOTest, SecondSceneWithTheSameKeyLeavesOneCopy) {
    registerKeeperScene("A", "AudioManager");
    registerKeeperScene("B", "AudioManager");
    engine.loadScene("A");
    frame();
    engine.loadScene("B");
    frame();

    ASSERT_EQ(guards().size(), 1u);
    GameObject& kept = guards()[0]->gameObject();
    EXPECT_TRUE(kept.scene()->isPersistent());
    EXPECT_EQ(kept.getComponent<LifeProbe>()->tag, "A");
    EXPECT_NE(engine.findByName("BGround"), nullptr);
    EXPECT_EQ(engine.findByName("AGround"), nullptr);
    EXPECT_TRUE(log::contains("重复的DontDestoryGOAudioManager"));

    EXPECT_TRUE(journalHas("A.start"));
    EXPECT_TRUE(journalHas("A/child.start"));
    for (const char* line : {"B.awake", "B.start", "B/child.awake", "B/child.start"})
        EXPECT_FALSE(journalHas(line)) << line << ": the duplicate's other components never start";
}

TEST_F(DontDestoryGOTest, EnteringTheFirstSceneAgainStillLeavesOneCopy) {
    registerKeeperScene("A", "Run");
    registerKeeperScene("B", "Other");
    // The second visit to A brings the one duplicate: "Run" is already listed, so one warning is
    // logged and the list keeps two entries.
    for (const char* scene : {"A", "B", "A"}) {
        engine.loadScene(scene);
        frame();
    }
    EXPECT_EQ(guards().size(), 2u) << "\"Run\" once and \"Other\" once";
    EXPECT_EQ(log::count("重复的DontDestoryGORun"), 1u);
    EXPECT_EQ(DontDestoryGO::keyNameList, (std::vector<std::string>{"Run", "Other"}));
}

TEST_F(DontDestoryGOTest, EmptyKeyTakesTheObjectName) {
    GameObject* music = GameObject::create("MusicPlayer");
    // Outside a BuildScope the guard acts within addComponent, so the key is already filled in on
    // the next line, and the copy below is dead as soon as its guard is added.
    auto* guard = music->addComponent<DontDestoryGO>();
    EXPECT_EQ(guard->keyName, "MusicPlayer");
    EXPECT_TRUE(music->scene()->isPersistent());

    GameObject* copy = GameObject::create("MusicPlayer");
    copy->addComponent<DontDestoryGO>();
    EXPECT_FALSE(copy->alive());
    EXPECT_TRUE(music->alive());
}

TEST_F(DontDestoryGOTest, AKeyStaysTakenAfterItsObjectIsGone) {
    GameObject* first = GameObject::create("Loader");
    // The guard has already taken the object's name as its key by the time this assignment runs;
    // both are "Loader", so the outcome is the same.
    first->addComponent<DontDestoryGO>()->keyName = "Loader";
    engine.destroy(first);
    frame();

    Handle<GameObject> second;
    {
        // Delays the guard until the scope closes, so it sees the key set here. The handle is then
        // empty without a frame passing.
        Engine::BuildScope scope;
        GameObject* o = GameObject::create("Loader");
        o->addComponent<DontDestoryGO>()->keyName = "Loader";
        second = o;
    }
    EXPECT_FALSE(second);
    EXPECT_TRUE(log::contains("重复的DontDestoryGOLoader"));
}

}  // namespace
}  // namespace fltest
