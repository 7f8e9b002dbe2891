/*
 * Builds and drives the engine that the start screen and map tests run in. The folder member is
 * constructed before the engine and before the constructor body, so the preferences already point
 * at a temporary directory when the systems are installed. open() loads a scene and brings up the
 * loader, settle() steps frames until that loader is idle, and tap() feeds the shared input object
 * and steps frames so that the press is handled. Input, screen and sound are reached through
 * global functions and outlive a test, so they are reset or shut down at both ends of it.
 */
#include "map_test_support.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/platform/folders.h"
#include "engine/platform/prefs.h"
#include "engine/tween/control.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui.h"
#include "effects/ParticleTemplates.h"
#include "shell/loader/MySceneLoader.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace fltest {

using namespace fl;

PrefsFolder::PrefsFolder() {
    // mkdtemp() replaces the X's in place, hence the writable string; afterwards it holds the path
    // of the new directory.
    std::string pattern = (std::filesystem::temp_directory_path() / "fl-map-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    m_path = pattern;
    setDataFolders(m_path, m_path + "/cache");
    // Comes after setDataFolders(), which settles the path asked for here.
    prefs().reopen(persistentDataPath());
}

PrefsFolder::~PrefsFolder() {
    std::error_code ec;
    // The overload with an error code does not throw when the removal fails, which matters in a
    // destructor.
    std::filesystem::remove_all(m_path, ec);
}

MapTest::MapTest() {
    input().reset();
    screen().reset();
    screen().setSize(1280, 720);
    log::clear();
    audio::shutdown();
    audio::install(nullptr);
    ui::setRenderer(nullptr);
    ui::install(engine);
    tween::install(engine);
    engine.addSystem(Phase::Late, "audio", [] { audio::engine().update(Time::deltaTime()); });

    for (const char* level : {"Lv1", "Lv2", "Lv3", "Lv4", "Lv5", "Level1", "Level2", "Level3"}) standIn(level);
    engine.registerScene("Loading", buildLoadingScene);
    MySceneLoader::RegisterTemplates();
    registerParticleTemplates(engine);
}

MapTest::~MapTest() {
    audio::shutdown();
    input().reset();
    screen().reset();
}

void MapTest::open(const std::string& scene) {
    engine.loadScene(scene);
    MySceneLoader::Instance();
    frame();
}

void MapTest::settle() {
    // 1200 steps of 1/60 s make the 20 s limit; a change of scene that hangs fails the test
    // instead of blocking it.
    for (int i = 0; i < 1200; ++i) {
        MySceneLoader* l = MySceneLoader::SceneLoaderInstance.get();
        if (!l || !l->Loading) return;
        frame();
    }
    ADD_FAILURE() << "the change of scene did not end";
}

std::string MapTest::sceneName() const { return engine.activeScene() ? engine.activeScene()->name() : ""; }

void MapTest::tap(GameObject* obj) {
    ASSERT_NE(obj, nullptr);
    ui::ScreenBox box;
    ASSERT_TRUE(ui::screenBoxOf(*obj, box)) << obj->name() << " is not on the screen";
    const Vec2 p = box.center();
    input().pointerMove(p.x, p.y);
    input().pointerDown(p.x, p.y);
    // Press and release each get a frame of their own, so the UI sees them as two events.
    frame();
    input().pointerUp(p.x, p.y);
    frame();
}

GameObject* MapTest::find(const std::string& name) const { return engine.findByName(name, true); }

bool MapTest::visible(const GameObject* obj) {
    // Null counts as not visible; a group alpha of exactly 0.5 already counts as visible.
    return obj && obj->activeInHierarchy() && ui::groupAlpha(*obj) >= 0.5f;
}

std::vector<std::string> MapTest::played() const {
    // A cast to a reference throws std::bad_cast if the backend in use is not the recorder.
    auto& recorder = dynamic_cast<audio::Recorder&>(audio::engine().backend());
    std::vector<std::string> out;
    for (const audio::Recorded& r : recorder.events(audio::Recorded::Kind::Play)) out.push_back(r.name);
    return out;
}

void MapTest::standIn(const std::string& scene) {
    // The name is captured by value, because the builder runs later, when the scene is loaded.
    engine.registerScene(scene, [scene](Scene&) { GameObject::create(scene + "Root"); });
}

int MapTest::timesPlayed(const std::string& name) const {
    const auto all = played();
    return static_cast<int>(std::count(all.begin(), all.end(), name));
}

}  // namespace fltest
