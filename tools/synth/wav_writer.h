#pragma once
// Writes 16-bit PCM mono WAV files.
#include <cstdint>
#include <string>
#include <vector>

namespace fl::synth {

// False (and `problem` set) when the file cannot be written.
bool writeWav(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate, std::string& problem);

}  // namespace fl::synth
