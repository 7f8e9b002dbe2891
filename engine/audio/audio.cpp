/*
 * Turns a sound name into a backend call: the library gives the group's files, a seeded generator
 * picks one, and the clip cache supplies effects at the wanted pitch. Delayed effects wait in a
 * list that update() counts down, then take the same route as immediate ones. Volume and mute are
 * combined into one level for effects and one for music, kept here so that a new backend can be
 * given them again. currentMusic_ decides whether a music request or stop reaches the backend.
 */
#include "engine/audio/audio.h"

#include "engine/audio/recorder.h"
#include "engine/audio/resample.h"
#include "engine/core/log.h"

#include <algorithm>
#include <cmath>

namespace fl::audio {
namespace {

// Delays are counted in float seconds; a play due within this much of now is due now.
constexpr double kDueSlack = 1e-6;

// NaN needs its own test because std::clamp would hand it straight through; infinities do clamp,
// to 0 or 1.
float unitVolume(float v, std::string_view what) {
    if (std::isnan(v)) {
        log::warn("audio: {} is not a number; using 0", what);
        return 0.0f;
    }
    return std::clamp(v, 0.0f, 1.0f);
}

// The engine uses backend_ without null checks, so a null one is replaced here.
std::unique_ptr<Backend> orRecorder(std::unique_ptr<Backend> backend) {
    return backend ? std::move(backend) : std::make_unique<Recorder>();
}

}  // namespace

Engine::Engine(std::unique_ptr<Backend> backend) : backend_(orRecorder(std::move(backend))) {}

Engine::~Engine() {
    backend_->stopAll();
    if (!currentMusic_.empty()) backend_->stopMusic(0);
}

// ---------------------------------------------------------------- effects

void Engine::play(std::string_view nameView, float volume, float pitch, float delaySeconds) {
    std::string name(nameView);
    volume = unitVolume(volume, "effect volume");
    // Zero, negative or non-finite pitch becomes 1, not the lower limit; a small positive pitch is
    // raised to kMinPitch instead.
    if (!std::isfinite(pitch) || pitch <= 0) {
        log::warn("audio: pitch {} for \"{}\" is not usable; playing at 1", pitch, name);
        pitch = 1;
    }
    pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
    if (!std::isfinite(delaySeconds) || delaySeconds <= 0) {
        start(name, volume, pitch);
        return;
    }
    if (!knownGroup(name)) return;  // warn now, not when it falls due
    // Only the play's own volume is stored; the effects volume and mute are read when it falls
    // due.
    pending_.push_back(Pending{std::move(name), volume, pitch, delaySeconds});
}

void Engine::stop(std::string_view name) {
    std::erase_if(pending_, [&](const Pending& p) { return p.name == name; });
    backend_->stop(name);
}

void Engine::stopAll() {
    pending_.clear();
    backend_->stopAll();
}

void Engine::setEffectsVolume(float volume) {
    effectsVolume_ = unitVolume(volume, "effects volume");
    backend_->setEffectsLevel(effectsLevel());
}

void Engine::setEffectsMuted(bool muted) {
    effectsMuted_ = muted;
    backend_->setEffectsLevel(effectsLevel());
}

void Engine::start(const std::string& name, float volume, float pitch) {
    const auto* files = knownGroup(name);
    if (!files) return;
    const float heard = volume * effectsLevel();
    if (heard <= 0) return;  // muted or silent: no need to take a channel
    // Both ends are included, hence size() - 1, which cannot wrap because knownGroup() gives null
    // for an empty group.
    std::uniform_int_distribution<std::size_t> pick(0, files->size() - 1);
    const std::string& file = (*files)[pick(random_)];
    auto clip = clipAt(file, pitch);
    if (!clip) return;  // already logged when it failed to load
    backend_->play(EffectPlay{name, std::move(clip), volume, heard, pitch});
}

const std::vector<std::string>* Engine::knownGroup(const std::string& name) {
    const auto& files = library_.group(name);
    if (!files.empty()) return &files;
    if (warned_.insert(name).second) log::warn("audio: no sound named \"{}\"", name);
    return nullptr;
}

std::shared_ptr<const Clip> Engine::clipAt(const std::string& file, float pitch) {
    auto base = clips_.find(file);
    // A failed load is stored as null too, so a bad file is read and logged once until refresh().
    if (base == clips_.end()) base = clips_.emplace(file, loadClip(file)).first;
    if (!base->second) return nullptr;
    // Rounding lets close pitches share a clip: 1.234 becomes 123 and is resampled at 1.23, while
    // 1.004 becomes 100 and uses the base clip.
    const int hundredths = static_cast<int>(std::lround(pitch * 100.0f));
    if (hundredths == 100) return base->second;
    auto& pitched = pitched_[{file, hundredths}];
    if (!pitched) pitched = std::make_shared<const Clip>(resampled(*base->second, static_cast<float>(hundredths) / 100.0f));
    return pitched;
}

// ---------------------------------------------------------------- music

void Engine::playMusic(std::string_view nameView, bool loop, float fadeInSeconds) {
    std::string name(nameView);
    // A repeated request returns before its loop and fade are looked at, so they change nothing.
    if (name == currentMusic_ && !name.empty()) return;
    if (name.empty()) {
        log::warn("audio: music without a name; the music stays as it is");
        return;
    }
    const auto* files = knownGroup(name);
    if (!files) return;
    const float fade = std::isfinite(fadeInSeconds) ? std::max(fadeInSeconds, 0.0f) : 0.0f;
    std::uniform_int_distribution<std::size_t> pick(0, files->size() - 1);
    MusicPlay music{name, (*files)[pick(random_)], loop, fade, currentMusic_.empty() ? 0.0f : fade};
    backend_->playMusic(music);
    currentMusic_ = std::move(name);
}

void Engine::stopMusic(float fadeOutSeconds) {
    if (currentMusic_.empty()) return;
    backend_->stopMusic(std::isfinite(fadeOutSeconds) ? std::max(fadeOutSeconds, 0.0f) : 0.0f);
    currentMusic_.clear();
}

void Engine::setMusicVolume(float volume) {
    musicVolume_ = unitVolume(volume, "music volume");
    backend_->setMusicLevel(musicLevel());
}

void Engine::setMusicMuted(bool muted) {
    musicMuted_ = muted;
    backend_->setMusicLevel(musicLevel());
}

// ---------------------------------------------------------------- frame

void Engine::update(float deltaSeconds) {
    // A negative delta would lengthen the delays, and NaN would keep them from ever falling due;
    // both count as 0.
    const double dt = std::isfinite(deltaSeconds) && deltaSeconds > 0 ? deltaSeconds : 0.0;
    backend_->update(static_cast<float>(dt));
    // Ended music must be forgotten, or playMusic() would ignore a request to start it again.
    if (!currentMusic_.empty() && !backend_->musicPlaying()) currentMusic_.clear();

    std::vector<Pending> due;
    // The overshoot below zero gives the order later: in a 0.1 s frame, delays of 0.05 and 0.02
    // end at -0.05 and -0.08, so the second plays first.
    for (Pending& p : pending_) p.remaining -= dt;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->remaining <= kDueSlack) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // Those that fell due in the same frame play in the order they were due.
    std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.remaining < b.remaining; });
    for (const Pending& p : due) start(p.name, p.volume, p.pitch);
}

void Engine::setBackend(std::unique_ptr<Backend> backend) {
    // Stopping comes before the swap, while the old backend still exists; it also clears
    // currentMusic_, so the same music can start on the new one.
    stopAll();
    stopMusic(0);
    backend_ = orRecorder(std::move(backend));
    backend_->setEffectsLevel(effectsLevel());
    backend_->setMusicLevel(musicLevel());
}

void Engine::refresh() {
    library_.refresh();
    clips_.clear();
    pitched_.clear();
    warned_.clear();
}

// ---------------------------------------------------------------- the process-wide engine

namespace {

struct Holder {
    // Touching the log first makes sure it outlives the engine at exit.
    Holder() { log::debug("audio: engine holder ready"); }
    std::unique_ptr<Engine> engine;
};

Holder& holder() {
    static Holder h;
    return h;
}

}  // namespace

Engine& engine() {
    Holder& h = holder();
    if (!h.engine) h.engine = std::make_unique<Engine>();
    return *h.engine;
}

void install(std::unique_ptr<Backend> backend) { engine().setBackend(std::move(backend)); }

// The holder stays, so a later engine() builds a new one with a recorder, full volumes and no
// mutes.
void shutdown() { holder().engine.reset(); }

}  // namespace fl::audio
