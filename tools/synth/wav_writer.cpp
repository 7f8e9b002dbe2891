/*
 * Builds the complete WAV image in memory, a 44-byte header followed by the samples, then hands it
 * to the file in one write. Multi-byte numbers go through put16 and put32, which emit the low byte
 * first whatever the machine's own byte order, as RIFF requires.
 */
#include "tools/synth/wav_writer.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace fl::synth {
namespace {

// 0x1234 is stored as 0x34, 0x12.
void put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::string& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

bool writeWav(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate, std::string& problem) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string bytes;
    bytes.reserve(44 + dataBytes);
    bytes += "RIFF";
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes: 100 samples
    // make 200 data bytes and a value of 236.
    put32(bytes, 36 + dataBytes);
    bytes += "WAVEfmt ";
    put32(bytes, 16);                                     // size of the format block
    put16(bytes, 1);                                      // PCM
    put16(bytes, 1);                                      // mono
    put32(bytes, static_cast<std::uint32_t>(sampleRate));
    put32(bytes, static_cast<std::uint32_t>(sampleRate) * 2);  // bytes per second
    put16(bytes, 2);                                      // bytes per frame
    put16(bytes, 16);                                     // bits per sample
    bytes += "data";
    put32(bytes, dataBytes);
    for (std::int16_t s : samples) put16(bytes, static_cast<std::uint16_t>(s));

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A stream that failed to open skips the write and is reported here too.
    if (!file) {
        problem = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace fl::synth
