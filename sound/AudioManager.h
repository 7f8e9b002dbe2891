#pragma once
// The game's music and its sound settings: one piece of background music at
// a time, the music and effects volumes, and the music and effects switches.
// It lives for the whole run (kept across scene changes) and is reached
// through Instance(), which finds or makes it.
//
// The settings are stored preferences, read when the manager wakes and
// written the moment they change (a phone usually kills the game rather than
// letting it close, so nothing waits for the end):
//
//   "BGMVol"   float  music volume, 0..1              (default 1)
//   "SFXVol"   float  effects volume, 0..1            (default 1)
//   "BGMMute"  int    1 = music on, 0 = music off     (default 1)
//   "SFXMute"  int    1 = effects on, 0 = effects off (default 1)
//
// Music is heard at the music volume unless switched off (off music keeps
// playing silently, so switching it on again carries on where it is).
// Effects are heard at the effects volume times the effects' master level
// (the music switch button turns that to 0 with the music) unless switched off.
#include "engine/core/component.h"

#include <string>

namespace fl {

class AudioManager : public Component {
    FL_COMPONENT(AudioManager, Component)

    static constexpr const char* kMusicVolumeKey = "BGMVol";
    static constexpr const char* kEffectsVolumeKey = "SFXVol";
    static constexpr const char* kMusicOnKey = "BGMMute";
    static constexpr const char* kEffectsOnKey = "SFXMute";

    // The settings (the stored ones replace these when the manager wakes).
    float musicVolume = 1.0f;
    float soundFxVolume = 1.0f;
    bool musicOn = true;
    bool soundFxOn = true;
    // The effects' master level, 0..1 (not stored).
    float effectsMasterVolume = 1.0f;
    // Seconds over which one piece of music gives way to the next.
    float transitionTime = 1.0f;

    // The one audio manager; made (and kept across scene changes) when there is
    // none. Null, with a log line, when no engine runs.
    static AudioManager* Instance();

    // Starts `clip` (a music name such as "bgm_map") as the background music:
    // the music before it fades out while this one fades in, over
    // transitionTime, from its start. The music already playing goes on as it is.
    void PlayBGM(const std::string& clip);
    void StopBGM();
    // The music playing, or "".
    const std::string& CurrentBGM() const;

    void SetMusicOn(bool on);
    bool IsMusicOn() const { return musicOn; }
    void SetSoundFxOn(bool on);
    bool IsSoundFxOn() const { return soundFxOn; }
    void SetMusicVolume(float volume);
    void SetSoundFxVolume(float volume);
    void SetEffectsMasterVolume(float volume);

    // Writes the music volume and switch.
    void SaveMusicSettings();
    // Writes all four settings.
    void SaveSettings();

    void awake() override;
    void onDestroy() override;

private:
    void load();
    void apply() const;
    bool isTheInstance() const;
};

}  // namespace fl
