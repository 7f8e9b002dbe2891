/*
 * Drives the audio engine with a recorder as its backend, so each test reads what would be heard
 * as a list of events instead of listening. Plays, stops and level changes go through the engine,
 * which picks a file, applies volume and pitch and passes the result to the recorder. Time moves
 * only when a test calls update, which makes delays exact. The fixture supplies a folder of sounds
 * and sets the process-wide search folders, which it clears again afterwards.
 */
#include "engine/audio/audio.h"
#include "engine/audio/recorder.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "tests/engine/audio/audio_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace fl::audio {
namespace {

using testing::TempFolder;
using testing::writeSineWav;
using Kind = Recorded::Kind;

// Sets up an engine over a folder of known sounds. The folder is declared before the engine, so
// the files outlive it even without TearDown.
class AudioEngine : public ::testing::Test {
protected:
    void SetUp() override {
        const auto sounds = folder.path() / "sounds";
        writeSineWav(sounds / "tick.wav", 4410);
        writeSineWav(sounds / "pop.wav", 1000);
        writeSineWav(sounds / "pop_1.wav", 1100);
        writeSineWav(sounds / "pop_2.wav", 1200);
        writeSineWav(sounds / "pop_x.wav", 1300);    // its own name, not a variant of "pop"
        writeSineWav(sounds / "popcorn.wav", 1400);  // neither
        writeSineWav(sounds / "song.wav", 2000);
        writeSineWav(sounds / "tune.wav", 2000);
        assets::setSearchFolders({folder.str()});
        log::clear();
        auto r = std::make_unique<Recorder>();
        // The engine takes ownership in the next line, so the plain pointer is taken first. It is
        // good only while the engine keeps this backend.
        recorder = r.get();
        audio = std::make_unique<Engine>(std::move(r));
    }
    void TearDown() override {
        // The engine goes first, while its search folders are still set; the recorder pointer must
        // not be used after this.
        audio.reset();
        assets::setSearchFolders({});
    }

    std::vector<Recorded> plays() const { return recorder->events(Kind::Play); }
    std::string fileName(const Recorded& r) const { return std::filesystem::path(r.file).filename().string(); }

    TempFolder folder;
    Recorder* recorder = nullptr;
    std::unique_ptr<Engine> audio;
};

TEST_F(AudioEngine, PlayRecordsTheClipVolumeAndPitch) {
    audio->play("tick", 0.5f);
    auto p = plays();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].name, "tick");
    EXPECT_EQ(fileName(p[0]), "tick.wav");
    EXPECT_EQ(p[0].frames, 4410u);
    EXPECT_FLOAT_EQ(p[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(p[0].pitch, 1.0f);
    // No update has run yet, so the play belongs to tick 0.
    EXPECT_EQ(p[0].tick, 0);
}

TEST_F(AudioEngine, VariantsAreChosenAmongTheNumberedFilesOnly) {
    std::set<std::string> chosen;
    // With three files chosen evenly, the chance that 60 plays miss a given one is (2/3)^60, far
    // below one in a billion, so the set below is complete in practice.
    for (int i = 0; i < 60; ++i) audio->play("pop");
    for (const auto& p : plays()) chosen.insert(fileName(p));
    EXPECT_EQ(chosen, (std::set<std::string>{"pop.wav", "pop_1.wav", "pop_2.wav"}));

    // Forgets the 60 plays, so that the next one stands alone.
    recorder->clear();
    audio->play("pop_x");
    ASSERT_EQ(plays().size(), 1u);
    EXPECT_EQ(fileName(plays()[0]), "pop_x.wav");
}

TEST_F(AudioEngine, TheSameSeedMakesTheSameChoices) {
    // Seeds the engine, then returns the files of 20 plays in order. Both engines look in the same
    // folder, so whole paths can be compared.
    auto choices = [&](Engine& e, Recorder& r) {
        e.setSeed(7);
        for (int i = 0; i < 20; ++i) e.play("pop");
        std::vector<std::string> files;
        for (const auto& p : r.events(Kind::Play)) files.push_back(p.file);
        return files;
    };
    auto other = std::make_unique<Recorder>();
    // Taken before the move, as the recorder belongs to the second engine afterwards.
    Recorder& otherRecorder = *other;
    Engine second(std::move(other));
    EXPECT_EQ(choices(*audio, *recorder), choices(second, otherRecorder));
}

// One delay and the step by which time advances. With delay 0.25 and steps of 0.1 the time reached
// is 0.1, 0.2, 0.3, so the play comes at update 3.
struct DelayCase {
    float delay;
    float delta;
    long tick;  // the update at which it plays
};

class AudioEngineDelay : public AudioEngine, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(AudioEngineDelay, ADelayedPlayWaitsForItsUpdate) {
    const DelayCase c = GetParam();
    audio->play("tick", 1, 1, c.delay);
    // Runs every update but the last one needed, so the checks below see the moment just before
    // the play.
    for (long t = 1; t < c.tick; ++t) audio->update(c.delta);
    EXPECT_TRUE(plays().empty()) << "played too early";
    EXPECT_EQ(audio->pendingPlays(), 1u);
    audio->update(c.delta);
    ASSERT_EQ(plays().size(), 1u);
    EXPECT_EQ(plays()[0].tick, c.tick);
    EXPECT_EQ(audio->pendingPlays(), 0u);
    audio->update(c.delta);
    EXPECT_EQ(plays().size(), 1u) << "a delayed play plays once";
}

// The steps of 0.1 are not exact in floating point, yet the fifth must reach 0.5 and not leave the
// play to a sixth. The last case has a step far longer than its delay and still plays once, at the
// first update.
INSTANTIATE_TEST_SUITE_P(Delays, AudioEngineDelay,
                         ::testing::Values(DelayCase{0.5f, 0.1f, 5}, DelayCase{0.25f, 0.1f, 3},
                                           DelayCase{1.0f / 60, 1.0f / 60, 1}, DelayCase{1.0f, 0.5f, 2},
                                           DelayCase{0.05f, 1.0f, 1}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// A negative step must not push the play further away, and a NaN must not get into the remaining
// time, where every later comparison would fail. The one good step of 0.1 is then enough by
// itself.
TEST_F(AudioEngine, BadDeltasDoNotAdvanceDelays) {
    audio->play("tick", 1, 1, 0.1f);
    audio->update(-1.0f);
    audio->update(std::nanf(""));
    EXPECT_TRUE(plays().empty());
    audio->update(0.1f);
    EXPECT_EQ(plays().size(), 1u);
}

TEST_F(AudioEngine, DelayedPlaysFallingDueTogetherPlayInDueOrder) {
    audio->play("tick", 1, 1, 0.3f);
    audio->play("pop_x", 1, 1, 0.1f);
    // One long update passes both times. The play asked for second is due first, so keeping the
    // order of the requests would fail here.
    audio->update(0.5f);
    auto p = plays();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].name, "pop_x");
    EXPECT_EQ(p[1].name, "tick");
}

TEST_F(AudioEngine, StopEndsPlayingAndDelayedInstancesOfThatNameOnly) {
    audio->play("tick");
    audio->play("tick", 1, 1, 0.3f);
    audio->play("pop_x", 1, 1, 0.3f);
    audio->stop("tick");
    // The stop reaches the backend once for the name, while the delayed play of that name is
    // dropped before the backend ever hears of it.
    auto stops = recorder->events(Kind::Stop);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].name, "tick");
    // The one left is pop_x.
    EXPECT_EQ(audio->pendingPlays(), 1u);
    recorder->clear();
    audio->update(0.5f);
    ASSERT_EQ(plays().size(), 1u);
    EXPECT_EQ(plays()[0].name, "pop_x");
}

TEST_F(AudioEngine, StopAllEndsEveryDelayedPlay) {
    audio->play("tick", 1, 1, 0.2f);
    audio->play("pop", 1, 1, 0.4f);
    audio->stopAll();
    EXPECT_EQ(recorder->events(Kind::StopAll).size(), 1u);
    // Goes well past both delays, so a play that survived would show up.
    audio->update(1.0f);
    EXPECT_TRUE(plays().empty());
}

TEST_F(AudioEngine, AnUnknownNamePlaysNothingAndWarnsOncePerName) {
    audio->play("nothing_here");
    // A delayed request for an unknown name counts towards the same single warning as the
    // immediate ones.
    audio->play("nothing_here", 1, 1, 0.2f);
    audio->play("nothing_here");
    audio->update(1.0f);
    audio->play("also_missing");
    EXPECT_TRUE(plays().empty());
    EXPECT_EQ(audio->pendingPlays(), 0u);
    EXPECT_EQ(log::count("\"nothing_here\""), 1u);
    EXPECT_EQ(log::count("\"also_missing\""), 1u);
}

TEST_F(AudioEngine, AnUnreadableFilePlaysNothingAndLogs) {
    std::ofstream(folder.path() / "sounds" / "broken.wav") << "this is not a wave file";
    // The file was added after the engine was made; refresh has the folder listed again so that
    // the name is found.
    audio->refresh();
    audio->play("broken");
    audio->play("broken");
    EXPECT_TRUE(plays().empty());
    // Two plays give one log line, so the failure itself is remembered.
    EXPECT_EQ(log::count("cannot read"), 1u) << "a file that failed is not read again";
    audio->play("tick");
    EXPECT_EQ(plays().size(), 1u);
}

// The volume settings, the volume asked for and the volume that should reach the backend.
struct VolumeCase {
    float effectsVolume;
    bool muted;
    float playVolume;
    float heard;  // < 0: nothing plays
};

class AudioEngineVolume : public AudioEngine, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(AudioEngineVolume, APlayIsHeardAtItsVolumeTimesTheEffectsVolume) {
    const VolumeCase c = GetParam();
    audio->setEffectsVolume(c.effectsVolume);
    audio->setEffectsMuted(c.muted);
    audio->play("tick", c.playVolume);
    auto p = plays();
    // At zero volume or when muted no play event is sent at all, rather than one with volume 0.
    if (c.heard < 0) {
        EXPECT_TRUE(p.empty());
    } else {
        ASSERT_EQ(p.size(), 1u);
        EXPECT_FLOAT_EQ(p[0].volume, c.heard);
    }
}

// Each factor is held to 0 to 1 before they are multiplied. So 0.5 times 0.8 gives 0.4, a play at
// 1.7 is heard at 1, an effects volume of 3 counts as 1 and leaves 0.5 as it is, and -2 counts as
// 0 and plays nothing.
INSTANTIATE_TEST_SUITE_P(Volumes, AudioEngineVolume,
                         ::testing::Values(VolumeCase{1, false, 1, 1}, VolumeCase{0.5f, false, 0.8f, 0.4f},
                                           VolumeCase{0.5f, true, 0.8f, -1}, VolumeCase{0, false, 1, -1},
                                           VolumeCase{1, false, 0, -1}, VolumeCase{1, false, 1.7f, 1},
                                           VolumeCase{3, false, 0.5f, 0.5f}, VolumeCase{-2, false, 1, -1}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(AudioEngine, EffectsLevelFollowsVolumeAndMuteSoPlayingSoundsChangeToo) {
    audio->setEffectsVolume(0.6f);
    audio->setEffectsMuted(true);
    audio->setEffectsMuted(false);
    auto levels = recorder->events(Kind::EffectsLevel);
    // Each of the three calls sends a level. Muting sends 0 but keeps the stored 0.6, which is
    // what unmuting sends again.
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_FLOAT_EQ(levels[0].volume, 0.6f);
    EXPECT_FLOAT_EQ(levels[1].volume, 0.0f);
    EXPECT_FLOAT_EQ(levels[2].volume, 0.6f);
    EXPECT_FLOAT_EQ(audio->effectsVolume(), 0.6f);
    EXPECT_FALSE(audio->effectsMuted());
}

TEST_F(AudioEngine, ADelayedPlayIsHeardAtTheVolumeOfWhenItFallsDue) {
    audio->play("tick", 1, 1, 0.2f);
    audio->play("pop", 1, 1, 0.4f);
    audio->setEffectsVolume(0.5f);
    // Only tick is due at 0.2 and plays at the 0.5 set after it was asked for. By 0.4 the effects
    // are muted, so pop is dropped.
    audio->update(0.2f);
    audio->setEffectsMuted(true);
    audio->update(0.2f);
    auto p = plays();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].name, "tick");
    EXPECT_FLOAT_EQ(p[0].volume, 0.5f);
}

// The pitch asked for, the pitch recorded after limiting, and the length of the resampled clip.
struct PitchCase {
    float pitch;
    float recorded;
    std::size_t frames;  // of the 4410-frame clip
};

class AudioEnginePitch : public AudioEngine, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(AudioEnginePitch, PitchResamplesTheClip) {
    const PitchCase c = GetParam();
    audio->play("tick", 1, c.pitch);
    auto p = plays();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_FLOAT_EQ(p[0].pitch, c.recorded);
    EXPECT_NEAR(static_cast<double>(p[0].frames), static_cast<double>(c.frames), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Pitches, AudioEnginePitch,
                         ::testing::Values(PitchCase{1, 1, 4410}, PitchCase{2, 2, 2205}, PitchCase{0.5f, 0.5f, 8819},
                                           PitchCase{1.25f, 1.25f, 3528}, PitchCase{10, 4, 1103},
                                           PitchCase{0.1f, 0.25f, 17637}, PitchCase{-1, 1, 4410}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(AudioEngine, ClipsAreReadOnceAndKeptWithTheirPitchedCopies) {
    audio->play("tick", 1, 1);
    audio->play("tick", 1, 2);
    // With the file gone, the next two plays can only come from clips kept in memory, both the
    // plain one and the one at pitch 2.
    std::filesystem::remove(folder.path() / "sounds" / "tick.wav");
    audio->play("tick", 1, 1);
    audio->play("tick", 1, 2);
    auto p = plays();
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[2].frames, p[0].frames);
    EXPECT_EQ(p[3].frames, p[1].frames);

    audio->refresh();  // forgets the clips: the file is gone now
    audio->play("tick");
    // Still the four earlier plays: after the refresh the name finds no file.
    EXPECT_EQ(plays().size(), 4u);
}

TEST_F(AudioEngine, MusicStartsSwitchesWithAFadeAndIgnoresTheSameName) {
    audio->playMusic("song");
    EXPECT_EQ(audio->currentMusic(), "song");
    audio->playMusic("song");
    audio->playMusic("tune", false, 1.5f);
    EXPECT_EQ(audio->currentMusic(), "tune");
    auto music = recorder->events(Kind::Music);
    ASSERT_EQ(music.size(), 2u) << "asking for the music already playing does nothing";
    EXPECT_EQ(music[0].name, "song");
    EXPECT_EQ(std::filesystem::path(music[0].file).filename(), "song.wav");
    EXPECT_TRUE(music[0].loop);
    // The first call gave neither loop nor fade, so this and the line above check the defaults.
    EXPECT_FLOAT_EQ(music[0].fade, 0.5f);
    EXPECT_FLOAT_EQ(music[0].fadeOut, 0.0f) << "nothing to fade out";
    EXPECT_EQ(music[1].name, "tune");
    EXPECT_FALSE(music[1].loop);
    EXPECT_FLOAT_EQ(music[1].fade, 1.5f);
    EXPECT_FLOAT_EQ(music[1].fadeOut, 1.5f) << "the old music fades out";
}

TEST_F(AudioEngine, StopMusicStopsOnceAndAllowsTheSameMusicAgain) {
    audio->playMusic("song");
    audio->stopMusic(0.3f);
    // No music is left to stop, so this second call must not reach the backend.
    audio->stopMusic(0.3f);
    EXPECT_EQ(audio->currentMusic(), "");
    auto stops = recorder->events(Kind::StopMusic);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_FLOAT_EQ(stops[0].fade, 0.3f);
    // Stopping cleared the current name; otherwise this would count as the music already playing
    // and be ignored.
    audio->playMusic("song");
    EXPECT_EQ(recorder->events(Kind::Music).size(), 2u);
}

TEST_F(AudioEngine, UnknownMusicWarnsOnceAndLeavesTheMusicPlaying) {
    audio->playMusic("song");
    audio->playMusic("no_such_song");
    audio->playMusic("no_such_song");
    EXPECT_EQ(audio->currentMusic(), "song");
    EXPECT_EQ(recorder->events(Kind::Music).size(), 1u);
    // The name is looked up before the old music is given up, so a wrong name does not cause
    // silence.
    EXPECT_EQ(recorder->events(Kind::StopMusic).size(), 0u);
    EXPECT_EQ(log::count("\"no_such_song\""), 1u);
}

TEST_F(AudioEngine, MutedMusicKeepsPlayingSilentlyAndComesBackAtItsVolume) {
    audio->playMusic("song");
    audio->setMusicVolume(0.4f);
    audio->setMusicMuted(true);
    EXPECT_EQ(audio->currentMusic(), "song");
    audio->setMusicMuted(false);
    audio->setMusicVolume(7);
    auto levels = recorder->events(Kind::MusicLevel);
    // The levels are 0.4, then 0 for the mute, 0.4 again, and 7 limited to 1. Muting is only a
    // level, so the music is never stopped.
    ASSERT_EQ(levels.size(), 4u);
    EXPECT_FLOAT_EQ(levels[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(levels[1].volume, 0.0f);
    EXPECT_FLOAT_EQ(levels[2].volume, 0.4f);
    EXPECT_FLOAT_EQ(levels[3].volume, 1.0f);
    EXPECT_TRUE(audio->musicMuted() == false);
    EXPECT_EQ(recorder->events(Kind::StopMusic).size(), 0u);
}

TEST_F(AudioEngine, MusicAndEffectsVolumesAreSeparate) {
    audio->setMusicMuted(true);
    audio->play("tick", 0.5f);
    ASSERT_EQ(plays().size(), 1u);
    EXPECT_FLOAT_EQ(plays()[0].volume, 0.5f);
    audio->setEffectsMuted(true);
    audio->setMusicMuted(false);
    audio->playMusic("song");
    // Muted effects would swallow a play, but they must not keep music from starting.
    EXPECT_EQ(recorder->events(Kind::Music).size(), 1u);
}

TEST_F(AudioEngine, ANewBackendKeepsTheVolumesAndStartsQuiet) {
    audio->setEffectsVolume(0.3f);
    audio->setMusicVolume(0.7f);
    audio->setMusicMuted(true);
    audio->playMusic("song");
    audio->play("tick", 1, 1, 0.5f);
    auto next = std::make_unique<Recorder>();
    // From here on the test reads this recorder and not the fixture's, which belonged to the
    // engine as its old backend.
    Recorder& r = *next;
    audio->setBackend(std::move(next));
    EXPECT_EQ(audio->currentMusic(), "");
    EXPECT_EQ(audio->pendingPlays(), 0u);
    auto effects = r.events(Kind::EffectsLevel);
    auto music = r.events(Kind::MusicLevel);
    // The new backend is told each level once as it is installed. Music arrives as 0 because the
    // mute is carried over along with the 0.7.
    ASSERT_EQ(effects.size(), 1u);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_FLOAT_EQ(effects[0].volume, 0.3f);
    EXPECT_FLOAT_EQ(music[0].volume, 0.0f);
    audio->play("tick");
    ASSERT_EQ(r.events(Kind::Play).size(), 1u);
    EXPECT_FLOAT_EQ(r.events(Kind::Play)[0].volume, 0.3f);
}

TEST_F(AudioEngine, TheProcessWideEngineUsesTheInstalledBackend) {
    auto installed = std::make_unique<Recorder>();
    Recorder* r = installed.get();
    install(std::move(installed));
    EXPECT_EQ(engine().backend().kind(), "recorder");
    // This is a different engine from the fixture's, but it finds tick because the search folders
    // are shared by the whole process.
    engine().setEffectsVolume(0.5f);
    engine().play("tick");
    ASSERT_EQ(r->events(Kind::Play).size(), 1u);
    shutdown();
    EXPECT_FLOAT_EQ(engine().effectsVolume(), 1.0f) << "after shutdown the engine starts afresh";
    // Asking for the engine after the first shutdown made a new one; this clears it away so that
    // no state reaches later tests.
    shutdown();
}

}  // namespace
}  // namespace fl::audio

namespace fl::audio {
namespace {

// Stops are used because they need no clip or file. The recorder may drop old events in batches,
// so the test asks only that more than half the limit remains and that the newest, numbered limit
// + 9, is last.
TEST(AudioRecorder, KeepsTheLatestEventsOfALongRun) {
    Recorder r;
    for (std::size_t i = 0; i < Recorder::kMaxEvents + 10; ++i) r.stop("n" + std::to_string(i));
    ASSERT_LE(r.events().size(), Recorder::kMaxEvents);
    EXPECT_GT(r.events().size(), Recorder::kMaxEvents / 2);
    EXPECT_EQ(r.events().back().name, "n" + std::to_string(Recorder::kMaxEvents + 9));
}

}  // namespace
}  // namespace fl::audio
