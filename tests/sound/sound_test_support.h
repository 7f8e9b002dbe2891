#pragma once
// Shared pieces of the sound tests: an engine whose frames run the sound
// engine's clock, the recorder that hears every play, and a private data
// folder for the stored sound settings.
#include "engine/audio/audio.h"
#include "engine/audio/recorder.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "tests/support/prefs_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fltest {

// The sound engine starts afresh (recording, full volumes, nothing muted).
struct FreshAudio {
    FreshAudio();
    ~FreshAudio();
    fl::audio::Recorder& recorder() const;
    // The names of the effects played so far, in order.
    std::vector<std::string> played() const;
};

struct SoundTest : ::testing::Test {
    PrefsFolder folder;  // before the engine: the engine's last writes land here
    FreshAudio audio;
    fl::Engine engine;

    SoundTest();
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine.step(1.0f / 60.0f);
    }
};

}  // namespace fltest
