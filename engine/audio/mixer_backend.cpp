/*
 * Plays effects and music through SDL_mixer. play() gets a chunk in the device's format from
 * chunkFor(), starts it on a free channel and notes the name and volume that stop() and
 * setEffectsLevel() need later. Music goes through two slots: playMusic() fills pending_, and
 * startPendingIfFree() moves it to music_ once nothing is playing, at once or from a later
 * update(). After a fade-out the next track starts only if update() keeps being called.
 * openMixerBackend() opens the device before it builds the backend, whose destructor closes it.
 */
#include "engine/audio/mixer_backend.h"

#include "engine/audio/recorder.h"
#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

namespace fl::audio {
namespace {

// Clamping comes after the caller's multiplication, so a volume of 2.0 at level 0.25 still gives
// 0.5, which is 64 of SDL_mixer's 128.
int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
// A negative time counts as zero; 1.5 seconds gives 1500.
int millis(float seconds) { return static_cast<int>(std::lround(std::max(seconds, 0.0f) * 1000.0f)); }

class MixerBackend : public Backend {
public:
    MixerBackend() {
        // Replaces the member defaults with what the device really opened with, since chunkFor()
        // converts to these values.
        Mix_QuerySpec(&rate_, &format_, &channels_);
        Mix_AllocateChannels(kEffectChannels);
        for (auto& c : channelInfo_) c = Channel{};
    }

    ~MixerBackend() override {
        // Playback has to end before the chunks and music are freed. The pcm buffers outlive the
        // chunks that point into them, because chunks_ itself is destroyed only after this body.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk.chunk);
        if (music_) Mix_FreeMusic(music_);
        if (pending_.music) Mix_FreeMusic(pending_.music);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::string_view kind() const override { return "mixer"; }

    void play(const EffectPlay& play) override {
        Mix_Chunk* chunk = chunkFor(play.clip);
        if (!chunk) return;
        const int channel = Mix_PlayChannel(-1, chunk, 0);
        // With every channel busy SDL_mixer returns -1 and the effect is dropped; no playing sound
        // is cut off for it.
        if (channel < 0 || channel >= kEffectChannels) {
            log::warn("audio: no free channel for \"{}\"", play.name);
            return;
        }
        // Keeps the volume without the effects level, so that a later level change can be applied
        // to it afresh.
        channelInfo_[static_cast<std::size_t>(channel)] = Channel{play.name, play.volume};
        Mix_Volume(channel, mixVolume(play.volume * effectsLevel_));
    }

    void stop(std::string_view name) override {
        // A channel's entry stays after its sound has ended, so the name alone could match a
        // finished effect; Mix_Playing() rules that out.
        for (int c = 0; c < kEffectChannels; ++c)
            if (channelInfo_[static_cast<std::size_t>(c)].name == name && Mix_Playing(c)) Mix_HaltChannel(c);
    }

    void stopAll() override { Mix_HaltChannel(-1); }

    void setEffectsLevel(float level) override {
        effectsLevel_ = level;
        // Starts from each stored volume, not the channel's current one, so repeated changes do
        // not add up: volume 0.5 at level 0.5 gives 32, and back at level 1 gives 64.
        for (int c = 0; c < kEffectChannels; ++c)
            if (Mix_Playing(c)) Mix_Volume(c, mixVolume(channelInfo_[static_cast<std::size_t>(c)].volume * level));
    }

    void playMusic(const MusicPlay& play) override {
        // The file is opened before anything else changes, so a failure leaves the current and the
        // waiting music as they were.
        Mix_Music* music = Mix_LoadMUS(play.file.c_str());
        if (!music) {
            log::error("audio: cannot open music \"{}\": {}", play.file, Mix_GetError());
            return;
        }
        // Only one track can wait: a second request during a fade-out replaces the first, which is
        // never heard. A fade already under way keeps its own length.
        dropPending();
        pending_ = Pending{music, play.loop, play.fadeInSeconds};
        // Starting new music while the old one fades out would wait for the fade
        // inside SDL_mixer; instead the new one starts in update() once it is done.
        if (Mix_PlayingMusic() && Mix_FadingMusic() != MIX_FADING_OUT) {
            if (play.fadeOutSeconds > 0) Mix_FadeOutMusic(millis(play.fadeOutSeconds));
            else Mix_HaltMusic();
        }
        // Starts the track at once when nothing was playing or the old music was just halted;
        // during a fade this does nothing.
        startPendingIfFree();
    }

    void stopMusic(float fadeOutSeconds) override {
        // The waiting track goes first, or update() would start it as soon as the old music had
        // stopped.
        dropPending();
        if (!Mix_PlayingMusic()) return;
        // A fade already running is not begun again, but a time of zero or less cuts it short.
        if (fadeOutSeconds > 0 && Mix_FadingMusic() != MIX_FADING_OUT) Mix_FadeOutMusic(millis(fadeOutSeconds));
        else if (fadeOutSeconds <= 0) Mix_HaltMusic();
    }

    void setMusicLevel(float level) override { Mix_VolumeMusic(mixVolume(level)); }

    // A waiting track counts as playing, so there is no false gap between the end of the old music
    // and the update() that starts the new.
    bool musicPlaying() const override { return pending_.music || Mix_PlayingMusic(); }

    void update(float) override { startPendingIfFree(); }

private:
    struct Channel {
        std::string name;
        float volume = 0;
    };
    struct Chunk {
        std::shared_ptr<const Clip> clip;  // kept alive while the chunk exists
        std::vector<Uint8> pcm;            // in the device's format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };
    struct Pending {
        Mix_Music* music = nullptr;
        bool loop = true;
        float fadeIn = 0;
    };

    void dropPending() {
        if (pending_.music) Mix_FreeMusic(pending_.music);
        pending_ = Pending{};
    }

    // Moves the waiting track into music_, which owns it from then on. The slot is emptied before
    // the start is tried, so a track that fails to start is logged once and not tried again on
    // every update().
    void startPendingIfFree() {
        if (!pending_.music || Mix_PlayingMusic()) return;
        if (music_) Mix_FreeMusic(music_);  // stopped, so freeing it does not wait
        music_ = pending_.music;
        const Pending p = pending_;
        pending_ = Pending{};
        // For music, -1 repeats without end and 1 plays once, unlike the effect call in play(),
        // where 0 means once.
        const int loops = p.loop ? -1 : 1;
        const int result = p.fadeIn > 0 ? Mix_FadeInMusic(music_, loops, millis(p.fadeIn)) : Mix_PlayMusic(music_, loops);
        if (result < 0) log::error("audio: cannot start music: {}", Mix_GetError());
    }

    // Converts a clip on first use and keeps the result until the backend is destroyed. The map is
    // keyed by the clip's address; the shared pointer in the entry stops that address from being
    // reused by another clip.
    Mix_Chunk* chunkFor(const std::shared_ptr<const Clip>& clip) {
        if (!clip) return nullptr;
        if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk;
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels), clip->sampleRate, format_,
                              static_cast<Uint8>(channels_), rate_) < 0) {
            log::error("audio: cannot convert \"{}\" for the device: {}", clip->file, SDL_GetError());
            return nullptr;
        }
        Chunk entry;
        entry.clip = clip;
        const auto bytes = clip->samples.size() * sizeof(std::int16_t);
        // SDL converts in place, so the buffer must have room for the largest intermediate size.
        // Mono at 22050 Hz going to 16-bit stereo at 44100 Hz grows about fourfold: 2000 bytes
        // become roughly 8000.
        entry.pcm.resize(bytes * static_cast<std::size_t>(cvt.len_mult));
        std::memcpy(entry.pcm.data(), clip->samples.data(), bytes);
        cvt.buf = entry.pcm.data();
        cvt.len = static_cast<int>(bytes);
        if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
            log::error("audio: cannot convert \"{}\" for the device: {}", clip->file, SDL_GetError());
            return nullptr;
        }
        // Cuts the buffer to the converted length before the chunk takes its pointer and size, so
        // the spare room is not played.
        entry.pcm.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
        entry.chunk = Mix_QuickLoad_RAW(entry.pcm.data(), static_cast<Uint32>(entry.pcm.size()));
        if (!entry.chunk) {
            log::error("audio: cannot prepare \"{}\": {}", clip->file, Mix_GetError());
            return nullptr;
        }
        // Moving the entry keeps the vector's buffer where the chunk points.
        return chunks_.emplace(clip.get(), std::move(entry)).first->second.chunk;
    }

    int rate_ = 44100;
    Uint16 format_ = AUDIO_S16SYS;
    int channels_ = 2;
    float effectsLevel_ = 1;
    std::array<Channel, kEffectChannels> channelInfo_;
    std::map<const Clip*, Chunk> chunks_;
    Mix_Music* music_ = nullptr;
    Pending pending_;
};

}  // namespace

std::unique_ptr<Backend> openMixerBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        log::warn("audio: no audio device ({}); playing silently", SDL_GetError());
        return std::make_unique<Recorder>();
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) < 0) {
        log::warn("audio: cannot open the audio device ({}); playing silently", Mix_GetError());
        // Undoes the successful init above, as no MixerBackend will exist to do it in its
        // destructor.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<Recorder>();
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    log::info("audio: playing through SDL_mixer ({})", driver ? driver : "unknown driver");
    return std::make_unique<MixerBackend>();
}

}  // namespace fl::audio
