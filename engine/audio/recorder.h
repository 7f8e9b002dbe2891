#pragma once
// The headless backend: plays nothing and writes down everything it is asked
// to do, in order, so tests and headless runs can read what was heard.
#include "engine/audio/backend.h"

#include <vector>

namespace fl::audio {

struct Recorded {
    enum class Kind { Play, Stop, StopAll, EffectsLevel, Music, StopMusic, MusicLevel };
    Kind kind = Kind::Play;
    long tick = 0;        // how many update()s had run when it happened
    std::string name;     // Play, Stop, Music
    std::string file;     // Play, Music: the file chosen
    std::size_t frames = 0;  // Play: length of the clip as played (after pitch)
    float volume = 0;     // Play: effective volume; EffectsLevel, MusicLevel: the level
    float pitch = 1;      // Play
    bool loop = false;    // Music
    float fade = 0;       // Music: fade-in; StopMusic: fade-out
    float fadeOut = 0;    // Music: fade-out of the music it replaces
};

class Recorder : public Backend {
public:
    // A long headless run keeps only the latest events: past this many the
    // older half is dropped.
    static constexpr std::size_t kMaxEvents = 20000;

    std::string_view kind() const override { return "recorder"; }

    void play(const EffectPlay& play) override;
    void stop(std::string_view name) override;
    void stopAll() override;
    void setEffectsLevel(float level) override;
    void playMusic(const MusicPlay& music) override;
    void stopMusic(float fadeOutSeconds) override;
    void setMusicLevel(float level) override;
    // Music is taken to play until it is stopped: the recorder keeps no clock.
    bool musicPlaying() const override { return musicPlaying_; }
    void update(float deltaSeconds) override { ++tick_; }

    const std::vector<Recorded>& events() const { return events_; }
    // Only the events of one kind, in order.
    std::vector<Recorded> events(Recorded::Kind kind) const;
    long tick() const { return tick_; }
    void clear() { events_.clear(); }

private:
    Recorded& add(Recorded::Kind kind);

    std::vector<Recorded> events_;
    long tick_ = 0;
    bool musicPlaying_ = false;
};

}  // namespace fl::audio
