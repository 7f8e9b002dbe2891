// Pictures of a scene read ahead behind the loading screen: the build's
// sprites are remembered, and the next load reads them on workers and makes
// their textures before the scene is built.
#include "engine/render/picture_cache.h"
#include "engine/render/renderer.h"
#include "engine/render/sprites.h"
#include "engine/ui/scene_pictures.h"
#include "ui_fixture.h"

#include <filesystem>
#include <fstream>

using namespace fl;
using fltest::UiTest;

namespace {

namespace fs = std::filesystem;

// Builds a scene once so that its sprite requests are written to a folder, then acts out a restart
// and checks that the next asynchronous load reads those pictures and makes their textures before
// the build runs. The picture folder, the sprite cache and the remembered lists are shared by the
// whole process, so the fixture resets them before and after a test. newRun() empties the memory
// and keeps the folder, so a list found after it must come from disk. The remaining tests cover
// pictures released between scenes and lists that cannot be read.
struct ScenePictures : UiTest {
    ScenePictures() {
        std::string pattern = (fs::temp_directory_path() / "fl-scenepics-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so the folder is taken from the
        // pattern after this call.
        EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        setPictureCacheFolder(folder);
        clearSpriteCache();
        ui::forgetScenePictures();
        ui::installScenePictures(engine);
        engine.registerScene("Empty", [](Scene&) {});
        engine.registerScene("Meadow", [](Scene&) {
            GameObject* c = GameObject::createUI("Canvas");
            c->addComponent<ui::Canvas>();
            for (const char* path : {"test/red_square", "test/white_square"})
                GameObject::createUI(path, c)->addComponent<ui::Image>()->sprite = loadSprite(path);
            GameObject::createUI("big", c)->addComponent<ui::Image>()->sprite = loadSprite("test/two_tone", 2.0f);
        });
    }
    ~ScenePictures() override {
        // A test's renderer is a local and already gone here, so the pointer to it is cleared
        // before the sprites are dropped and the engine in the base class is destroyed.
        ui::setRenderer(nullptr);
        clearSpriteCache();
        ui::forgetScenePictures();
        setPictureCacheFolder({});
        std::error_code ec;
        // The error code keeps a failed removal from throwing, which would end the process from
        // inside a destructor.
        fs::remove_all(folder, ec);
    }
    // A new run of the game: nothing in memory, the folder as it was.
    void newRun() {
        clearSpriteCache();
        ui::forgetScenePictures();
    }
    std::vector<fs::path> lists() const {
        std::vector<fs::path> out;
        std::error_code ec;
        // With an error code, a missing "scenes" folder gives an empty range instead of an
        // exception, so no lists simply means an empty result.
        for (auto& e : fs::directory_iterator(fs::path(folder) / "scenes", ec)) out.push_back(e.path());
        return out;
    }

    std::string folder;
    // The order is that in which Meadow's build loads its sprites, and the vector comparisons
    // depend on it. The 2.0f must match too, as it is part of the request.
    const std::vector<SpriteRequest> meadow = {{"test/red_square"}, {"test/white_square"}, {"test/two_tone", 2.0f}};
};

TEST_F(ScenePictures, ABuildsSpritesAreRememberedInTheCacheFolder) {
    EXPECT_TRUE(ui::scenePictures("Meadow").empty());
    engine.loadScene("Meadow");
    EXPECT_EQ(ui::scenePictures("Meadow"), meadow);
    ASSERT_EQ(lists().size(), 1u);
    newRun();
    EXPECT_EQ(ui::scenePictures("Meadow"), meadow);  // read back from the folder
    EXPECT_TRUE(ui::scenePictures("Empty").empty());
}

TEST_F(ScenePictures, TheNextLoadReadsThemAheadAndMakesTheirTextures) {
    engine.loadScene("Meadow");
    // Leaving for Empty takes Meadow's images away, so they no longer hold their pictures when
    // newRun() clears the cache.
    engine.loadScene("Empty");
    newRun();
    screen().setSize(64, 64);
    auto renderer = createHeadlessRenderer(64, 64);
    ui::setRenderer(renderer.get());
    std::shared_ptr<SceneLoad> load = engine.loadSceneAsync("Meadow");
    ASSERT_TRUE(load);
    // Holding the activation back keeps Empty the active scene, so textures counted meanwhile
    // cannot come from Meadow's build.
    load->allowSceneActivation = false;  // the loading screen's minimum time
    EXPECT_GT(prefetchesPending(), 0u);
    waitForPrefetches();
    frame();
    // Read, in the sprite cache, and uploaded, before the scene is built.
    EXPECT_EQ(prefetchesPending(), 0u);
    EXPECT_EQ(renderer->textureStats().created, 3u);
    EXPECT_EQ(engine.activeScene()->name(), "Empty");
    load->allowSceneActivation = true;
    frame(5);
    ASSERT_EQ(engine.activeScene()->name(), "Meadow");
    // The build found them ready: the same pictures, no new texture.
    EXPECT_EQ(renderer->textureStats().created, 3u);
    GameObject* big = engine.findByName("big");
    ASSERT_TRUE(big);
    EXPECT_EQ(big->getComponent<ui::Image>()->sprite.picture->width(), 120);
    // Drawing uses the three pictures. Both counts still being 3 afterwards shows that none was
    // created or uploaded a second time.
    renderer->beginFrame(Rgba8::black());
    renderer->draw(ui::buildDrawList());
    renderer->endFrame();
    EXPECT_EQ(renderer->textureStats().created, 3u);
    EXPECT_EQ(renderer->textureStats().fullUploads, 3u);
}

TEST_F(ScenePictures, AScenesBuildFindsThePicturesOfTheSceneLeftReleased) {
    // A weak pointer watches the picture without holding it; a shared one would itself keep it
    // alive.
    std::weak_ptr<const Picture> red;
    engine.registerScene("Meadow2", [&](Scene&) {
        GameObject* c = GameObject::createUI("Canvas");
        c->addComponent<ui::Canvas>();
        auto* img = GameObject::createUI("red", c)->addComponent<ui::Image>();
        img->sprite = loadSprite("test/red_square");
        red = img->sprite.picture;
    });
    bool goneAtBuild = false;
    // The check runs inside the build, since looking after loadScene returns could not tell
    // whether the picture went before or after it.
    engine.registerScene("After", [&](Scene&) { goneAtBuild = red.expired(); });
    engine.loadScene("Meadow2");
    ASSERT_FALSE(red.expired());
    engine.loadScene("After");
    EXPECT_TRUE(goneAtBuild) << "neither scene nor sprite cache holds it while the next scene builds";
}

TEST_F(ScenePictures, ADamagedListIsIgnoredAndWrittenAgain) {
    engine.loadScene("Meadow");
    ASSERT_EQ(lists().size(), 1u);
    const fs::path file = lists()[0];
    // In turn: an empty file, another scene's name, a number that cannot be read, a line without a
    // path, and a negative number.
    const char* damaged[] = {"", "scene Other\n1 test/red_square\n", "scene Meadow\nx test/red_square\n",
                             "scene Meadow\n1\n", "scene Meadow\n-2 test/red_square\n"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before it is read.
        std::ofstream(file, std::ios::trunc) << text;
        newRun();
        log::clear();
        EXPECT_TRUE(ui::scenePictures("Meadow").empty());
        EXPECT_EQ(log::count("scene pictures:"), 1u);
        engine.loadScene("Meadow");  // the build writes it again
        // Forgetting again makes the last check read the rewritten file, not the list that the
        // build left in memory.
        newRun();
        EXPECT_EQ(ui::scenePictures("Meadow"), meadow);
    }
}

}  // namespace
