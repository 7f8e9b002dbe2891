#pragma once
// Changing a clip's pitch by resampling it: pitch 2 plays an octave higher and
// lasts half as long, pitch 0.5 an octave lower and twice as long.
#include "engine/audio/clip.h"

namespace fl::audio {

// The lowest and highest pitch a sound may be played at.
inline constexpr float kMinPitch = 0.25f;
inline constexpr float kMaxPitch = 4.0f;

// A copy of `clip` at `pitch` (clamped to kMinPitch..kMaxPitch), by linear
// interpolation between neighbouring frames. Pitch 1 gives an exact copy.
Clip resampled(const Clip& clip, float pitch);

}  // namespace fl::audio
