// The audio manager: background music, the stored settings, one manager per run.
#include "engine/platform/prefs.h"
#include "sound/AudioManager.h"
#include "sound/MyPlaySound.h"
#include "sound/PlayBGMusic.h"
#include "sound_test_support.h"

#include <optional>

namespace fltest {
namespace {

using namespace fl;
using Kind = audio::Recorded::Kind;

// Lists the requests to start music, in order; volume changes are recorded under another kind, so
// they do not count here.
struct AudioManagerTest : SoundTest {
    std::vector<audio::Recorded> music() const { return audio.recorder().events(Kind::Music); }
};

// The test creates no manager and stores nothing: Instance() has to supply one, and its defaults
// must reach the sound engine too, which the mute checks show.
TEST_F(AudioManagerTest, WithNothingStoredMusicAndEffectsAreOnAtFullVolume) {
    AudioManager* m = AudioManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->IsMusicOn());
    EXPECT_TRUE(m->IsSoundFxOn());
    EXPECT_FLOAT_EQ(m->musicVolume, 1.0f);
    EXPECT_FLOAT_EQ(m->soundFxVolume, 1.0f);
    EXPECT_FALSE(audio::engine().musicMuted());
    EXPECT_FALSE(audio::engine().effectsMuted());
    EXPECT_EQ(AudioManager::Instance(), m) << "one manager";
}

// Three requests make two recorded starts, because asking for the music that is already playing is
// passed over. Otherwise going back to a scene with the same music would start it afresh.
TEST_F(AudioManagerTest, MusicSwitchesWithACrossFadeAndTheSameMusicGoesOn) {
    AudioManager* m = AudioManager::Instance();
    m->PlayBGM("bgm_start");
    m->PlayBGM("bgm_start");
    m->PlayBGM("bgm_map");
    const auto heard = music();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].name, "bgm_start");
    EXPECT_TRUE(heard[0].loop);
    EXPECT_FLOAT_EQ(heard[0].fade, 1.0f);
    EXPECT_FLOAT_EQ(heard[0].fadeOut, 0.0f) << "nothing played before it";
    EXPECT_EQ(heard[1].name, "bgm_map");
    EXPECT_FLOAT_EQ(heard[1].fade, 1.0f);
    EXPECT_FLOAT_EQ(heard[1].fadeOut, 1.0f) << "the start music fades out as the map music fades in";
    EXPECT_EQ(m->CurrentBGM(), "bgm_map");
}

// Both bad requests must leave CurrentBGM() alone as well. If it took the bad name, a later
// request for "bgm_level" would no longer be seen as the music already playing.
TEST_F(AudioManagerTest, UnknownOrEmptyMusicLeavesTheMusicPlaying) {
    AudioManager* m = AudioManager::Instance();
    m->PlayBGM("bgm_level");
    m->PlayBGM("");
    m->PlayBGM("bgm_nowhere");
    EXPECT_EQ(music().size(), 1u);
    EXPECT_EQ(m->CurrentBGM(), "bgm_level");
    EXPECT_TRUE(log::contains("without a name"));
}

TEST_F(AudioManagerTest, ASceneStartsItsOwnMusic) {
    {
        Engine::BuildScope scope;
        GameObject::create("Music")->addComponent<PlayBGMusic>()->BGMusic = "bgm_level";
        // This one has no music set; it must add a log line and no start of music, so the count
        // below stays at one.
        GameObject::create("Silent")->addComponent<PlayBGMusic>();
    }
    EXPECT_TRUE(music().empty()) << "at start-up, not before";
    frame();
    ASSERT_EQ(music().size(), 1u);
    EXPECT_EQ(music()[0].name, "bgm_level");
    EXPECT_TRUE(log::contains("PlayBGMusic on \"Silent\": no music is set"));
}

TEST_F(AudioManagerTest, MusicOffMutesTheMusicAndKeepsItPlaying) {
    AudioManager* m = AudioManager::Instance();
    m->PlayBGM("bgm_map");
    // Off is a level of 0 and a mute, not a stop, which is why the name of the current music
    // survives.
    m->SetMusicOn(false);
    EXPECT_TRUE(audio::engine().musicMuted());
    EXPECT_EQ(m->CurrentBGM(), "bgm_map");
    EXPECT_FLOAT_EQ(audio.recorder().events(Kind::MusicLevel).back().volume, 0.0f);
    // A volume set while the music is off is kept, and becomes the level when the music is
    // switched on again.
    m->SetMusicVolume(0.4f);
    m->SetMusicOn(true);
    EXPECT_FLOAT_EQ(audio.recorder().events(Kind::MusicLevel).back().volume, 0.4f);
    EXPECT_TRUE(music().size() == 1u) << "switching back on carries on with the same music";
}

// Traced through the four plays: 0.5 x 1 is heard at 0.5, 0.5 x 0 is silent, the third falls while
// effects are off, and 0.8 x 1 is heard at 0.8. That leaves two entries in the recorder.
TEST_F(AudioManagerTest, EffectsAreHeardAtTheirVolumeTimesTheMasterLevel) {
    AudioManager* m = AudioManager::Instance();
    m->SetSoundFxVolume(0.5f);
    MyPlaySound::Play("ok");
    m->SetEffectsMasterVolume(0.0f);
    MyPlaySound::Play("ok");
    m->SetEffectsMasterVolume(1.0f);
    m->SetSoundFxOn(false);
    MyPlaySound::Play("ok");
    m->SetSoundFxOn(true);
    m->SetSoundFxVolume(0.8f);
    MyPlaySound::Play("ok");
    // Silent plays are not heard at all; the others at volume x master level.
    const auto plays = audio.recorder().events(Kind::Play);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(plays[1].volume, 0.8f);
    // The master level acts on the running sound engine and leaves nothing in the preferences
    // under this key.
    EXPECT_FALSE(prefs().has("SFXMaster")) << "the master level is not a setting";
}

TEST_F(AudioManagerTest, VolumesOutsideZeroToOneAreHeldToIt) {
    AudioManager* m = AudioManager::Instance();
    m->SetMusicVolume(3.0f);
    EXPECT_FLOAT_EQ(m->musicVolume, 1.0f);
    m->SetSoundFxVolume(-2.0f);
    EXPECT_FLOAT_EQ(m->soundFxVolume, 0.0f);
    // The fallback of -1 lies outside the range of a volume, so a missing key cannot pass for a
    // stored 0.
    EXPECT_FLOAT_EQ(prefs().getFloat("SFXVol", -1), 0.0f);
}

// Each setting as the game changes it, and what a new run finds stored.
struct SettingCase {
    const char* what;
    // Goes through the public setters. A lambda without captures converts to this plain function
    // pointer, so a case cannot hold state of its own.
    void (*change)(AudioManager&);
    // The two keys ending in "Mute" hold 1 for on and 0 for off, the reverse of what their names
    // suggest.
    const char* key;
    // Each case fills one of the two optionals; the empty one skips its check.
    std::optional<int> storedInt;
    std::optional<float> storedFloat;
    bool (*heard)();  // the sound engine plays by the changed setting
};

// Runs of the game one after another, on one data folder.
struct RestartTest : ::testing::Test {
    // Declared before the audio, so it is set up first and removed last. There is no engine here,
    // because each run in the test makes its own.
    PrefsFolder folder;
    FreshAudio audio;
};

TEST_F(RestartTest, EverySettingIsStoredAsItChangesAndSurvivesARestart) {
    const SettingCase cases[] = {
        {"music off", [](AudioManager& m) { m.SetMusicOn(false); }, "BGMMute", 0, std::nullopt,
         [] { return audio::engine().musicMuted(); }},
        {"effects off", [](AudioManager& m) { m.SetSoundFxOn(false); }, "SFXMute", 0, std::nullopt,
         [] { return audio::engine().effectsMuted(); }},
        {"music volume", [](AudioManager& m) { m.SetMusicVolume(0.25f); }, "BGMVol", std::nullopt, 0.25f,
         [] { return audio::engine().musicVolume() == 0.25f; }},
        {"effects volume", [](AudioManager& m) { m.SetSoundFxVolume(0.6f); }, "SFXVol", std::nullopt, 0.6f,
         [] { return audio::engine().effectsVolume() == 0.6f; }},
    };
    // Each case plays two runs: the first changes the setting and checks the file, the second
    // starts with a new sound engine and must find the setting again.
    for (const SettingCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the case before left, so that only this case's change can explain what the
        // next run finds.
        prefs().removeAll();
        {
            Engine run;
            AudioManager* m = AudioManager::Instance();
            ASSERT_NE(m, nullptr);
            c.change(*m);
            // The setter has to reach the sound engine at once, without a frame in between.
            EXPECT_TRUE(c.heard());
            // The phone kills the game here, before the manager could write
            // anything on its way out: the file already holds the setting.
            folder.reopen();
            if (c.storedInt) {
                EXPECT_EQ(prefs().getInt(c.key, -1), *c.storedInt);
            }
            if (c.storedFloat) {
                EXPECT_FLOAT_EQ(prefs().getFloat(c.key, -1), *c.storedFloat);
            }
        }
        // The next run: a new process with a new sound engine.
        folder.reopen();
        audio::shutdown();
        audio::install(nullptr);
        // Without this check the last one could pass merely because the old level was still in the
        // sound engine.
        EXPECT_FALSE(c.heard()) << "a new sound engine starts from the defaults";
        Engine next;
        AudioManager::Instance();
        // The volume cases compare with ==, so the value must come back from the file exactly as
        // it was set.
        EXPECT_TRUE(c.heard()) << "the stored setting is back";
    }
}

TEST_F(AudioManagerTest, SavingWritesTheMusicPairOrAllFour) {
    AudioManager* m = AudioManager::Instance();
    // Writing the fields directly goes round the setters, which would store each value themselves.
    // Only the save calls below can therefore put the keys there.
    m->musicOn = false;
    m->musicVolume = 0.3f;
    m->soundFxOn = false;
    m->soundFxVolume = 0.7f;
    m->SaveMusicSettings();
    EXPECT_EQ(prefs().getInt("BGMMute", -1), 0);
    EXPECT_FLOAT_EQ(prefs().getFloat("BGMVol", -1), 0.3f);
    // The effects differ from their defaults by now, yet saving the music pair must not write
    // them.
    EXPECT_FALSE(prefs().has("SFXMute"));
    EXPECT_FALSE(prefs().has("SFXVol"));
    m->SaveSettings();
    EXPECT_EQ(prefs().getInt("SFXMute", -1), 0);
    EXPECT_FLOAT_EQ(prefs().getFloat("SFXVol", -1), 0.7f);
}

TEST_F(AudioManagerTest, TheManagerWritesItsSettingsWhenItGoesToo) {
    AudioManager* m = AudioManager::Instance();
    m->soundFxVolume = 0.2f;  // set without the setter: only the goodbye writes it
    // No frame follows before the checks, so the settings must be written within destroy() itself.
    engine.destroy(&m->gameObject());
    EXPECT_FLOAT_EQ(prefs().getFloat("SFXVol", -1), 0.2f);
    // Nothing touched the music switch, so its key shows that unchanged settings are written as
    // well.
    EXPECT_EQ(prefs().getInt("BGMMute", -1), 1);
}

// Both scenes bring a manager of their own. The one from A outlives its scene, so when B loads
// there are two for a moment, and the newcomer has to go. If the first went instead, the music
// would lose its manager at each change of scene.
TEST_F(AudioManagerTest, ItLivesAcrossScenesAndASecondOneRemovesItself) {
    engine.registerScene("A", [](Scene&) { GameObject::create("SceneAudio")->addComponent<AudioManager>(); });
    engine.registerScene("B", [](Scene&) { GameObject::create("SceneAudio")->addComponent<AudioManager>(); });
    engine.loadScene("A");
    frame();
    AudioManager* first = AudioManager::Instance();
    ASSERT_NE(first, nullptr);
    Handle<AudioManager> kept(first);
    engine.loadScene("B");
    // Gives the second manager time to notice the first and to be gone before the count.
    frame(2);
    EXPECT_EQ(kept.get(), AudioManager::Instance()) << "the first one is kept";
    EXPECT_EQ(engine.findAll<AudioManager>(true).size(), 1u);
    EXPECT_TRUE(log::contains("one is already running"));
}

}  // namespace
}  // namespace fltest
