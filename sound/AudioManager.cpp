/*
 * Keeps one set of sound settings and passes it to the sound engine. The first manager to be held
 * in s_instance stays the one in use. Waking loads the stored settings over the fields and then
 * applies them; after that, the setter of a stored setting updates the field, the engine and the
 * preferences together. Fading between pieces of music is left to the engine.
 */
#include "sound/AudioManager.h"

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/prefs.h"

#include <algorithm>
#include <cmath>

namespace fl {

FL_REGISTER_COMPONENT(AudioManager) {
    t.op("PlayBGM", &AudioManager::PlayBGM);
    t.op("StopBGM", &AudioManager::StopBGM);
    t.op("SetMusicOn", &AudioManager::SetMusicOn);
    t.op("SetSoundFxOn", &AudioManager::SetSoundFxOn);
    t.op("SetMusicVolume", &AudioManager::SetMusicVolume);
    t.op("SetSoundFxVolume", &AudioManager::SetSoundFxVolume);
    t.op("SaveMusicSettings", &AudioManager::SaveMusicSettings);
    t.op("SaveSettings", &AudioManager::SaveSettings);
}

namespace {

Handle<AudioManager> s_instance;

// Brings a volume into 0..1: 1.7 becomes 1 and -0.2 becomes 0. The finite test comes first because
// clamp would hand NaN straight back; infinity of either sign becomes 1 too.
float unit(float v, const char* what) {
    if (!std::isfinite(v)) {
        log::warn("AudioManager: {} {} is not a number; using 1", what, v);
        return 1.0f;
    }
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

AudioManager* AudioManager::Instance() {
    if (AudioManager* live = s_instance.get()) return live;
    if (!Engine::exists()) {
        log::error("AudioManager: there is no engine to hold the audio manager");
        return nullptr;
    }
    if (AudioManager* found = Engine::instance().findFirst<AudioManager>(true)) {
        // Found before it woke (an inactive object): it becomes the one.
        s_instance = found;
        return found;
    }
    // Made while a scene is being built, it wakes with the scene: it is the
    // one from now on all the same.
    s_instance = GameObject::create("AudioManager")->addComponent<AudioManager>();
    return s_instance.get();
}

bool AudioManager::isTheInstance() const { return s_instance.get() == this; }

void AudioManager::awake() {
    if (AudioManager* other = s_instance.get(); other && other != this) {
        log::info("AudioManager: one is already running; the copy on \"{}\" removes itself", gameObject().name());
        // The copy leaves before load and apply, so it does not touch the running settings, and
        // isTheInstance later keeps its onDestroy from saving its own values or clearing the
        // handle.
        Engine::instance().destroy(&gameObject());
        return;
    }
    s_instance = this;
    Engine::instance().dontDestroyOnLoad(&gameObject());
    load();
    apply();
}

void AudioManager::onDestroy() {
    if (!isTheInstance()) return;
    SaveSettings();
    s_instance.reset();
}

void AudioManager::load() {
    const Prefs& p = prefs();
    // A key that was never stored leaves the field as it is, so values set on the component act as
    // the defaults.
    if (p.has(kMusicVolumeKey)) musicVolume = unit(p.getFloat(kMusicVolumeKey, 1.0f), "stored music volume");
    if (p.has(kEffectsVolumeKey)) soundFxVolume = unit(p.getFloat(kEffectsVolumeKey, 1.0f), "stored effects volume");
    // Just 1 counts as on; another stored number reads as off.
    if (p.has(kMusicOnKey)) musicOn = p.getInt(kMusicOnKey, 1) == 1;
    if (p.has(kEffectsOnKey)) soundFxOn = p.getInt(kEffectsOnKey, 1) == 1;
}

void AudioManager::apply() const {
    audio::Engine& a = audio::engine();
    a.setMusicVolume(musicVolume);
    a.setMusicMuted(!musicOn);
    // An effects volume of 0.8 at a master level of 0.5 is sent as 0.4.
    a.setEffectsVolume(soundFxVolume * effectsMasterVolume);
    a.setEffectsMuted(!soundFxOn);
}

void AudioManager::PlayBGM(const std::string& clip) {
    if (clip.empty()) {
        log::warn("AudioManager: background music without a name; the music stays as it is");
        return;
    }
    audio::Engine& a = audio::engine();
    a.setMusicVolume(musicVolume);
    // A negative transition time is taken as 0.
    a.playMusic(clip, true, std::max(transitionTime, 0.0f));
}

void AudioManager::StopBGM() { audio::engine().stopMusic(std::max(transitionTime, 0.0f)); }

const std::string& AudioManager::CurrentBGM() const { return audio::engine().currentMusic(); }

void AudioManager::SetMusicOn(bool on) {
    musicOn = on;
    audio::engine().setMusicMuted(!on);
    prefs().setInt(kMusicOnKey, on ? 1 : 0);
}

void AudioManager::SetSoundFxOn(bool on) {
    soundFxOn = on;
    audio::engine().setEffectsMuted(!on);
    prefs().setInt(kEffectsOnKey, on ? 1 : 0);
}

void AudioManager::SetMusicVolume(float volume) {
    musicVolume = unit(volume, "music volume");
    audio::engine().setMusicVolume(musicVolume);
    prefs().setFloat(kMusicVolumeKey, musicVolume);
}

void AudioManager::SetSoundFxVolume(float volume) {
    soundFxVolume = unit(volume, "effects volume");
    audio::engine().setEffectsVolume(soundFxVolume * effectsMasterVolume);
    prefs().setFloat(kEffectsVolumeKey, soundFxVolume);
}

void AudioManager::SetEffectsMasterVolume(float volume) {
    // The stored effects volume is left alone: with 0.8 set, level 0 sends 0 to the engine and
    // level 1 brings 0.8 back.
    effectsMasterVolume = unit(volume, "effects master level");
    audio::engine().setEffectsVolume(soundFxVolume * effectsMasterVolume);
}

void AudioManager::SaveMusicSettings() {
    prefs().setFloat(kMusicVolumeKey, musicVolume);
    prefs().setInt(kMusicOnKey, musicOn ? 1 : 0);
}

void AudioManager::SaveSettings() {
    SaveMusicSettings();
    prefs().setFloat(kEffectsVolumeKey, soundFxVolume);
    prefs().setInt(kEffectsOnKey, soundFxOn ? 1 : 0);
}

}  // namespace fl
