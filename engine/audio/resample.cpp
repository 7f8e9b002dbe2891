/*
 * Changes pitch by walking the source at a step equal to the pitch and blending the two frames
 * around each position. The sample rate stays the same, so the frame count carries the change in
 * length.
 */
#include "engine/audio/resample.h"

#include <algorithm>
#include <cmath>

namespace fl::audio {

Clip resampled(const Clip& clip, float pitch) {
    const double step = std::clamp(static_cast<double>(pitch), static_cast<double>(kMinPitch), static_cast<double>(kMaxPitch));
    Clip out;
    out.file = clip.file;
    out.sampleRate = clip.sampleRate;
    out.channels = clip.channels;
    const std::size_t inFrames = clip.frames();
    // With fewer than two frames there is no pair to blend, and inFrames - 2 below would wrap
    // around.
    if (step == 1.0 || inFrames < 2) {
        out.samples = clip.samples;
        return out;
    }
    const auto ch = static_cast<std::size_t>(clip.channels);
    // Five frames at pitch 2 give floor(4 / 2) + 1 = 3, read at positions 0, 2 and 4.
    const auto outFrames = static_cast<std::size_t>(std::floor(static_cast<double>(inFrames - 1) / step)) + 1;
    out.samples.resize(outFrames * ch);
    for (std::size_t f = 0; f < outFrames; ++f) {
        const double pos = static_cast<double>(f) * step;
        // Keeps i + 1 in range: position 4 of five frames uses i = 3 and frac = 1, which is
        // exactly the last frame.
        const auto i = std::min(static_cast<std::size_t>(pos), inFrames - 2);
        const double frac = pos - static_cast<double>(i);
        for (std::size_t c = 0; c < ch; ++c) {
            const double a = clip.samples[i * ch + c];
            const double b = clip.samples[(i + 1) * ch + c];
            out.samples[f * ch + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * frac));
        }
    }
    return out;
}

}  // namespace fl::audio
