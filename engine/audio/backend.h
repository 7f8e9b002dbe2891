#pragma once
// What actually makes (or records) the sound. The front (audio.h) decides what
// plays, which clip, how loud and when; a backend only carries it out. Two
// backends: the SDL_mixer one (mixer_backend.h) and the headless recorder
// (recorder.h).
#include "engine/audio/clip.h"

#include <memory>
#include <string>
#include <string_view>

namespace fl::audio {

struct EffectPlay {
    std::string name;                  // the group, so stop(name) can find it
    std::shared_ptr<const Clip> clip;  // the chosen file, already at the pitch asked for
    float volume = 1;                  // this play's own volume, 0..1
    float effectiveVolume = 1;         // volume x effects volume: what is heard
    float pitch = 1;
};

struct MusicPlay {
    std::string name;
    std::string file;
    bool loop = true;
    float fadeInSeconds = 0;
    float fadeOutSeconds = 0;  // for the music playing before, if any
};

class Backend {
public:
    virtual ~Backend() = default;

    virtual std::string_view kind() const = 0;  // "mixer", "recorder"

    virtual void play(const EffectPlay& play) = 0;
    // Stops every playing instance of the group `name`.
    virtual void stop(std::string_view name) = 0;
    virtual void stopAll() = 0;
    // The effects volume (0 when muted): scales every effect, playing ones included.
    virtual void setEffectsLevel(float level) = 0;

    // Starts music, fading out whatever music played before.
    virtual void playMusic(const MusicPlay& music) = 0;
    virtual void stopMusic(float fadeOutSeconds) = 0;
    // The music volume (0 when muted).
    virtual void setMusicLevel(float level) = 0;
    // False once music that does not loop has ended (or none was started).
    virtual bool musicPlaying() const = 0;

    // Called once per frame, before delayed plays that fall due are played.
    virtual void update(float deltaSeconds) = 0;
};

}  // namespace fl::audio
