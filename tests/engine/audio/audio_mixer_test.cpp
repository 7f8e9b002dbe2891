// The SDL_mixer backend against SDL's dummy audio driver, and its fallback.
#include "engine/audio/audio.h"
#include "engine/audio/mixer_backend.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "tests/engine/audio/audio_fixture.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace fl::audio {
namespace {

using testing::TempFolder;
using testing::writeSineWav;

// Sets an environment variable for the length of a test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_.empty()) unsetenv(name_);
        else setenv(name_, old_.c_str(), 1);
    }

private:
    const char* name_;
    std::string old_;
};

TEST(AudioMixer, WithoutADeviceItFallsBackToTheRecorderAndSaysSo) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no_such_audio_driver");
    log::clear();
    auto backend = openMixerBackend();
    ASSERT_TRUE(backend);
    EXPECT_EQ(backend->kind(), "recorder");
    EXPECT_TRUE(log::contains("playing silently"));
}

TEST(AudioMixer, PlaysEffectsAndMusicThroughTheDevice) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    TempFolder folder;
    writeSineWav(folder.path() / "sounds/beep.wav", 2205);
    writeSineWav(folder.path() / "sounds/beep_1.wav", 2205, 660, 2, 22050);
    writeSineWav(folder.path() / "sounds/song.wav", 44100);
    writeSineWav(folder.path() / "sounds/jingle.wav", 441);
    assets::setSearchFolders({folder.str()});
    log::clear();
    {
        Engine audio(openMixerBackend());
        ASSERT_EQ(audio.backend().kind(), "mixer");
        for (int i = 0; i < kEffectChannels + 4; ++i) audio.play("beep", 0.5f, 0.5f + 0.1f * (i % 5));
        EXPECT_TRUE(log::contains("no free channel")) << "more plays than channels are refused politely";
        audio.setEffectsVolume(0.3f);
        audio.stop("beep");
        audio.play("beep", 1, 1, 0.02f);

        audio.playMusic("song", true, 0.05f);
        audio.playMusic("jingle", false, 0.05f);  // waits for the song to fade out
        audio.setMusicVolume(0.5f);
        // The short jingle does not loop: once it has played, no music is playing.
        // A bounded wait for the device thread, long enough for a busy machine.
        for (int i = 0; i < 1500 && !audio.currentMusic().empty(); ++i) {
            audio.update(0.01f);
            SDL_Delay(10);
        }
        EXPECT_EQ(audio.currentMusic(), "");
        audio.playMusic("song", true, 0);
        audio.update(0.01f);
        EXPECT_EQ(audio.currentMusic(), "song");
        audio.stopMusic(0);
        audio.update(0.01f);
    }
    EXPECT_EQ(log::count("cannot"), 0u);
    assets::setSearchFolders({});
}

}  // namespace
}  // namespace fl::audio
