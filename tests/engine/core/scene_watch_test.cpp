/*
 * Checks the order in which the engine tells a scene watcher about loads and builds, measured
 * against the wake messages of the objects being built. The fixture registers two scenes and a
 * watcher whose callbacks write to the same journal as the Recorder components, so a single list
 * shows how both interleave.
 */
#include <gtest/gtest.h>

#include "recorder.h"

using namespace fl;
using namespace fltest;

namespace {

struct SceneWatchTest : EngineTest {
    SceneWatchTest() {
        // Order of registration matters: the case that loads index 1 expects Map, the second scene
        // registered.
        engine.registerScene("Start", [](Scene&) { GameObject::create("S")->addComponent<Recorder>()->tag = "start"; });
        engine.registerScene("Map", [](Scene&) { GameObject::create("M")->addComponent<Recorder>()->tag = "map"; });
        Engine::SceneWatch w;
        w.loadStarted = [](const std::string& s) { journal().push_back("load " + s); };
        w.buildStarted = [](const std::string& s) { journal().push_back("build " + s); };
        w.buildEnded = [](const std::string& s) { journal().push_back("built " + s); };
        engine.watchScenes(std::move(w));
    }
};

TEST_F(SceneWatchTest, LoadsAreToldWhenAskedForAndBuildsAroundTheirObjectsWaking) {
    struct Case {
        const char* what;
        std::function<void(Engine&)> load;
        std::vector<std::string> journal;
    } cases[] = {
        {"at once", [](Engine& e) { e.loadScene("Start"); },
         {"load Start", "build Start", "start.awake", "start.enable", "built Start"}},
        {"by index", [](Engine& e) { e.loadScene(1); },
         {"load Map", "build Map", "map.awake", "map.enable", "built Map"}},
        {"in the background", [](Engine& e) { e.loadSceneAsync("Start"); }, {"load Start"}},
        {"unknown", [](Engine& e) { e.loadSceneAsync("Nowhere"); e.loadScene("Nowhere"); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal().clear();
        c.load(engine);
        // Teardown entries are dropped so that a case does not depend on which scene the previous
        // case left behind.
        std::erase_if(journal(), [](const std::string& s) { return s.ends_with(".destroy") || s.ends_with(".disable"); });
        EXPECT_EQ(journal(), c.journal);
    }
    // The background load builds a few frames later.
    journal().clear();
    frame(5);
    // A missing entry gets the index journal().size(), so the check against the size is what
    // proves that "built Start" was written.
    auto at = [&](const char* entry) { return std::find(journal().begin(), journal().end(), entry) - journal().begin(); };
    EXPECT_LT(at("build Start"), at("start.awake"));
    EXPECT_LT(at("start.enable"), at("built Start"));
    EXPECT_LT(at("built Start"), static_cast<long>(journal().size()));
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "load Start"), 0);
}

}  // namespace
