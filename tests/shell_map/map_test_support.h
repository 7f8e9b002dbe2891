#pragma once
// The start screen and the map under test: an engine with the UI, tweens, a
// recording sound engine, the scene loader and the particle effects; a
// private data folder for the stored progress; a 1280 x 720 screen (a root
// canvas is 1920 x 1080 units). The level scenes are stand-ins, so a test
// can see which one the map loaded; each test registers "Start" and "Map"
// as it needs them, the real ones or stand-ins.
#include "engine/audio/audio.h"
#include "engine/audio/recorder.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fltest {

// A data folder of its own for the stored preferences, removed afterwards.
class PrefsFolder {
public:
    PrefsFolder();
    ~PrefsFolder();
    PrefsFolder(const PrefsFolder&) = delete;
    PrefsFolder& operator=(const PrefsFolder&) = delete;

private:
    std::string m_path;
};

struct MapTest : ::testing::Test {
    PrefsFolder folder;
    fl::Engine engine;

    MapTest();
    ~MapTest() override;

    static constexpr float kStep = 1.0f / 60;
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine.step(kStep);
    }
    void run(float seconds) { engine.advance(seconds, kStep); }

    // A scene that holds only an object named after it ("<scene>Root").
    void standIn(const std::string& scene);
    // Opens a scene directly, as the game opens its first one (the loader's
    // fade-in from black follows), and runs its first frame.
    void open(const std::string& scene);
    // Runs until no change of scene is under way (at most 20 s).
    void settle();
    std::string sceneName() const;

    // A finger's press and release on the middle of the object as drawn.
    void tap(fl::GameObject* obj);
    fl::GameObject* find(const std::string& name) const;
    // Active, and not faded out by its canvas groups.
    static bool visible(const fl::GameObject* obj);

    // The sound effects played so far, in order.
    std::vector<std::string> played() const;
    int timesPlayed(const std::string& name) const;
};

}  // namespace fltest
