#pragma once
// The backend that plays through the audio device with SDL_mixer.
#include "engine/audio/backend.h"

#include <memory>

namespace fl::audio {

// The number of effects that can sound at once.
inline constexpr int kEffectChannels = 24;

// Opens the audio device and returns the SDL_mixer backend, or, when the device
// cannot be opened (no sound card, no driver), logs why and returns a recorder:
// the game then runs silently.
std::unique_ptr<Backend> openMixerBackend();

}  // namespace fl::audio
