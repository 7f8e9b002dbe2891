#pragma once
// A sound clip held in memory: 16-bit samples, interleaved when stereo.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fl::audio {

struct Clip {
    std::string file;  // where it was read from
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;

    std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    double seconds() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }
};

// Reads a WAV file (any PCM or float format SDL reads) as 16-bit samples at
// the file's own rate and channel count. Logs and returns nothing on failure.
std::shared_ptr<const Clip> loadClip(const std::string& file);

}  // namespace fl::audio
