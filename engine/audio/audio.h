#pragma once
// The game's sound: named effects and background music.
//
//   fl::audio::engine().play("ok");                      // one of ok.wav, ok_1.wav, ok_2.wav...
//   fl::audio::engine().play("shua", 0.6f, 1.2f, 0.3f);  // softer, higher, in 0.3 s
//   fl::audio::engine().playMusic("bgm_map");
//
// A sound name is a group of files found in the sounds/ folder of the asset
// search folders (see sound_library.h); each play picks one of them at random.
// Clips are read once and kept; a pitch other than 1 resamples the clip (kept
// too, per pitch in hundredths). Nothing here throws: an unknown name plays
// nothing and logs a warning, once per name.
#include "engine/audio/backend.h"
#include "engine/audio/sound_library.h"

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace fl::audio {

class Engine {
public:
    // Without a backend the engine records instead of playing (see recorder.h).
    explicit Engine(std::unique_ptr<Backend> backend = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // ---- effects
    // Plays the group `name` once. volume 0..1; pitch 1 is as recorded (0.25..4);
    // a delay counts down in update() with the game's scaled time.
    void play(std::string_view name, float volume = 1, float pitch = 1, float delaySeconds = 0);
    // Stops every playing and every still-delayed instance of `name`.
    void stop(std::string_view name);
    // Stops every effect, delayed ones included (music plays on).
    void stopAll();

    // What a play is heard at: its own volume x the effects volume; nothing while muted.
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }
    void setEffectsMuted(bool muted);
    bool effectsMuted() const { return effectsMuted_; }

    // ---- music
    // Starts the music `name`, fading the music before it out. Asking for the
    // music already playing does nothing. An unknown name leaves the music as it is.
    void playMusic(std::string_view name, bool loop = true, float fadeInSeconds = 0.5f);
    void stopMusic(float fadeOutSeconds = 0.5f);
    // The music playing, or "" (also once music that does not loop has ended).
    const std::string& currentMusic() const { return currentMusic_; }

    // Muted music keeps playing silently, so unmuting carries on where it is.
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }
    void setMusicMuted(bool muted);
    bool musicMuted() const { return musicMuted_; }

    // ---- frame
    // Called once per frame with the game's scaled delta: plays delayed sounds that fall due.
    void update(float deltaSeconds);
    // How many delayed plays are still waiting.
    std::size_t pendingPlays() const { return pending_.size(); }

    // Replaces the backend, keeping volumes and mutes. Effects, delayed plays
    // and music of the old backend stop. A null backend means a recorder.
    void setBackend(std::unique_ptr<Backend> backend);
    Backend& backend() { return *backend_; }

    // Lists the sound folders again and forgets every kept clip (after files changed).
    void refresh();
    // The variant choice is random but repeatable: the same seed, the same choices.
    void setSeed(std::uint32_t seed) { random_.seed(seed); }

private:
    struct Pending {
        std::string name;
        float volume;
        float pitch;
        double remaining;
    };

    void start(const std::string& name, float volume, float pitch);
    const std::vector<std::string>* knownGroup(const std::string& name);
    std::shared_ptr<const Clip> clipAt(const std::string& file, float pitch);
    float effectsLevel() const { return effectsMuted_ ? 0.0f : effectsVolume_; }
    float musicLevel() const { return musicMuted_ ? 0.0f : musicVolume_; }

    std::unique_ptr<Backend> backend_;
    SoundLibrary library_;
    std::map<std::string, std::shared_ptr<const Clip>> clips_;                   // file -> clip (null: unreadable)
    std::map<std::pair<std::string, int>, std::shared_ptr<const Clip>> pitched_;  // (file, pitch x 100)
    std::set<std::string, std::less<>> warned_;
    std::vector<Pending> pending_;
    std::mt19937 random_{1};

    float effectsVolume_ = 1;
    bool effectsMuted_ = false;
    float musicVolume_ = 1;
    bool musicMuted_ = false;
    std::string currentMusic_;
};

// The process-wide sound engine. Until a backend is installed it records
// instead of playing; the app installs the SDL_mixer one (or a recorder when
// headless) at start.
Engine& engine();
void install(std::unique_ptr<Backend> backend);
// Stops everything and closes the audio device; engine() starts afresh after it.
void shutdown();

}  // namespace fl::audio
