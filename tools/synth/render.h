#pragma once
// Turns a recipe into samples: every layer (and every repeat and note of it) is
// rendered as a voice and mixed; the mix is scaled to the sound's peak level.
#include "tools/synth/recipe.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fl::synth {

struct Rendered {
    std::vector<std::int16_t> samples;  // mono, kSampleRate
    double peakDb = 0;
    double rmsDb = 0;
};

// The finished sound, or nothing (with `problem` set) when the recipe makes silence.
std::optional<Rendered> render(const Sound& sound, std::string& problem);

}  // namespace fl::synth
