#pragma once
// Helpers for the audio tests: a throw-away folder and small WAV files in it.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace fl::audio::testing {

// A fresh folder under the system temp folder, removed again at the end of the test.
class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("fl_audio_test_" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

inline void put(std::ofstream& f, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

// Writes a 16-bit PCM WAV with a sine of `hz` lasting `frames` frames.
inline void writeSineWav(const std::filesystem::path& file, std::size_t frames, double hz = 440, int channels = 1,
                         int rate = 44100) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream f(file, std::ios::binary);
    const auto data = static_cast<std::uint32_t>(frames * static_cast<std::size_t>(channels) * 2);
    f.write("RIFF", 4);
    put(f, 36 + data, 4);
    f.write("WAVEfmt ", 8);
    put(f, 16, 4);
    put(f, 1, 2);
    put(f, static_cast<std::uint32_t>(channels), 2);
    put(f, static_cast<std::uint32_t>(rate), 4);
    put(f, static_cast<std::uint32_t>(rate * channels * 2), 4);
    put(f, static_cast<std::uint32_t>(channels * 2), 2);
    put(f, 16, 2);
    f.write("data", 4);
    put(f, data, 4);
    for (std::size_t i = 0; i < frames; ++i) {
        const auto s = static_cast<std::int16_t>(std::lround(12000.0 * std::sin(2.0 * std::numbers::pi * hz * i / rate)));
        for (int c = 0; c < channels; ++c) put(f, static_cast<std::uint16_t>(s), 2);
    }
}

}  // namespace fl::audio::testing
