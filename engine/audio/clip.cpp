/*
 * Reads a WAV file into a clip of signed 16-bit samples, keeping its rate and channel count;
 * failures are logged and give null.
 */
#include "engine/audio/clip.h"

#include "engine/core/log.h"

#include <SDL.h>

#include <cstring>

namespace fl::audio {

std::shared_ptr<const Clip> loadClip(const std::string& file) {
    SDL_AudioSpec layout;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &layout, &buffer, &length)) {
        log::error("audio: cannot read \"{}\": {}", file, SDL_GetError());
        return nullptr;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, layout.format, layout.channels, layout.freq, AUDIO_S16SYS, layout.channels, layout.freq) < 0) {
        log::error("audio: cannot convert \"{}\": {}", file, SDL_GetError());
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // SDL converts in place, so the buffer needs room for the largest stage: 1000 bytes of 8-bit
    // sound end as 2000.
    std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    if (length > 0) std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        log::error("audio: cannot convert \"{}\": {}", file, SDL_GetError());
        return nullptr;
    }
    // len_cvt is filled in by the conversion alone; without one the input length holds.
    const auto bytes = static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len);

    auto clip = std::make_shared<Clip>();
    clip->file = file;
    clip->sampleRate = layout.freq;
    clip->channels = layout.channels;
    // The division drops an incomplete last sample, so 5 bytes give 2 samples and the copy below
    // takes 4 bytes.
    clip->samples.resize(bytes / sizeof(std::int16_t));
    std::memcpy(clip->samples.data(), work.data(), clip->samples.size() * sizeof(std::int16_t));
    if (clip->channels <= 0 || clip->samples.empty()) {
        log::error("audio: \"{}\" holds no sound", file);
        return nullptr;
    }
    return clip;
}

}  // namespace fl::audio
