/*
 * Turns each request into one Recorded event: add() appends it stamped with the current tick, and
 * the caller fills in the fields that its kind uses. Only update() advances the tick, so events
 * between two updates share one.
 */
#include "engine/audio/recorder.h"

namespace fl::audio {

Recorded& Recorder::add(Recorded::Kind kind) {
    // At 20000 events the oldest 10000 go in one erase, which spares shifting the list on every
    // later call. The returned reference holds only until the next add().
    if (events_.size() >= kMaxEvents) events_.erase(events_.begin(), events_.begin() + kMaxEvents / 2);
    Recorded& r = events_.emplace_back();
    r.kind = kind;
    r.tick = tick_;
    return r;
}

void Recorder::play(const EffectPlay& play) {
    Recorded& r = add(Recorded::Kind::Play);
    r.name = play.name;
    // Without a clip the event is still recorded, with an empty file and 0 frames.
    if (play.clip) {
        r.file = play.clip->file;
        r.frames = play.clip->frames();
    }
    r.volume = play.effectiveVolume;
    r.pitch = play.pitch;
}

void Recorder::stop(std::string_view name) { add(Recorded::Kind::Stop).name = std::string(name); }

void Recorder::stopAll() { add(Recorded::Kind::StopAll); }

void Recorder::setEffectsLevel(float level) { add(Recorded::Kind::EffectsLevel).volume = level; }

void Recorder::playMusic(const MusicPlay& music) {
    Recorded& r = add(Recorded::Kind::Music);
    r.name = music.name;
    r.file = music.file;
    r.loop = music.loop;
    r.fade = music.fadeInSeconds;
    r.fadeOut = music.fadeOutSeconds;
    musicPlaying_ = true;
}

void Recorder::stopMusic(float fadeOutSeconds) {
    add(Recorded::Kind::StopMusic).fade = fadeOutSeconds;
    musicPlaying_ = false;
}

void Recorder::setMusicLevel(float level) { add(Recorded::Kind::MusicLevel).volume = level; }

std::vector<Recorded> Recorder::events(Recorded::Kind kind) const {
    std::vector<Recorded> out;
    for (const Recorded& r : events_)
        if (r.kind == kind) out.push_back(r);
    return out;
}

}  // namespace fl::audio
