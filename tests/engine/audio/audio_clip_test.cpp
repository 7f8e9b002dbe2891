/*
 * Checks how a WAV file becomes a clip and how a clip is resampled to another pitch. The loading
 * tests write small sine files to a temporary folder and compare the layout and the measured
 * frequency with what was written. The resampling tests build their sines in memory, so they need
 * no files. Both measure pitch by counting zero crossings.
 */
#include "engine/audio/clip.h"
#include "engine/audio/resample.h"
#include "engine/core/log.h"
#include "tests/engine/audio/audio_fixture.h"

#include <gtest/gtest.h>

namespace fl::audio {
namespace {

using testing::TempFolder;
using testing::writeSineWav;

// Upward zero crossings per second: the frequency of a plain sine.
double frequencyOf(const Clip& clip, int channel = 0) {
    int crossings = 0;
    const auto ch = static_cast<std::size_t>(clip.channels);
    // Starts at 1 because each step looks at the frame before. A sine that starts at zero
    // therefore has no crossing counted at its very start.
    for (std::size_t f = 1; f < clip.frames(); ++f)
        if (clip.samples[(f - 1) * ch + static_cast<std::size_t>(channel)] < 0 &&
            clip.samples[f * ch + static_cast<std::size_t>(channel)] >= 0)
            ++crossings;
    return crossings / clip.seconds();
}

TEST(AudioClip, ReadsMonoAndStereoFiles) {
    TempFolder folder;
    writeSineWav(folder.path() / "mono.wav", 4410, 440, 1);
    writeSineWav(folder.path() / "stereo.wav", 2000, 440, 2, 22050);
    auto mono = loadClip((folder.path() / "mono.wav").string());
    auto stereo = loadClip((folder.path() / "stereo.wav").string());
    ASSERT_TRUE(mono && stereo);
    EXPECT_EQ(mono->channels, 1);
    EXPECT_EQ(mono->sampleRate, 44100);
    EXPECT_EQ(mono->frames(), 4410u);
    // The clip lasts 0.1 s, so one crossing is worth 10 Hz: 43 are counted for 440 Hz, which reads
    // as 430. The tolerance of 15 allows for that.
    EXPECT_NEAR(frequencyOf(*mono), 440, 15);
    EXPECT_EQ(stereo->channels, 2);
    EXPECT_EQ(stereo->sampleRate, 22050);
    EXPECT_EQ(stereo->frames(), 2000u);
}

TEST(AudioClip, AMissingOrBrokenFileIsRefusedWithALogLine) {
    TempFolder folder;
    std::ofstream(folder.path() / "junk.wav") << "RIFF but not really";
    log::clear();
    EXPECT_EQ(loadClip((folder.path() / "absent.wav").string()), nullptr);
    EXPECT_EQ(loadClip((folder.path() / "junk.wav").string()), nullptr);
    EXPECT_EQ(log::count("cannot read"), 2u);
}

Clip sine(std::size_t frames, double hz, int channels = 1) {
    Clip c;
    c.channels = channels;
    for (std::size_t i = 0; i < frames; ++i) {
        const auto s = static_cast<std::int16_t>(std::lround(10000 * std::sin(2 * std::numbers::pi * hz * i / 44100.0)));
        c.samples.push_back(s);
        // Only the first channel carries the sine; the others are silent, so any leak between
        // channels shows as a non-zero sample.
        for (int k = 1; k < channels; ++k) c.samples.push_back(0);
    }
    return c;
}

class AudioResample : public ::testing::TestWithParam<float> {};

TEST_P(AudioResample, LengthShrinksAndFrequencyRisesByThePitch) {
    const float pitch = GetParam();
    const Clip in = sine(44100, 300);
    const Clip out = resampled(in, pitch);
    // The last frame lands on or just before the last input frame.
    EXPECT_NEAR(static_cast<double>(out.frames()), 44100.0 / pitch, 1.0 / pitch + 1.0);
    // The rate stays, so pitch 2 gives about 22050 frames that last half as long and sound at 600
    // Hz.
    EXPECT_EQ(out.sampleRate, in.sampleRate);
    EXPECT_NEAR(frequencyOf(out), 300.0 * pitch, 300.0 * pitch * 0.01 + 2);
}

// Test names may not hold a dot, so the pitch is named in hundredths: 0.25 becomes x25.
INSTANTIATE_TEST_SUITE_P(Pitches, AudioResample, ::testing::Values(0.25f, 0.5f, 0.8f, 1.5f, 2.0f, 4.0f),
                         [](const auto& info) { return "x" + std::to_string(static_cast<int>(info.param * 100)); });

TEST(AudioResample, PitchOneIsAnExactCopy) {
    const Clip in = sine(1000, 440);
    EXPECT_EQ(resampled(in, 1.0f).samples, in.samples);
}

TEST(AudioResample, StereoChannelsStayApart) {
    // At pitch 1.7 most output positions fall between two input frames, so blending neighbouring
    // samples instead of neighbouring frames would bring the sine into the silent channel.
    const Clip out = resampled(sine(8000, 440, 2), 1.7f);
    ASSERT_EQ(out.channels, 2);
    bool leftSounds = false;
    for (std::size_t f = 0; f < out.frames(); ++f) {
        EXPECT_EQ(out.samples[f * 2 + 1], 0) << "frame " << f;
        leftSounds = leftSounds || out.samples[f * 2] != 0;
    }
    EXPECT_TRUE(leftSounds);
}

TEST(AudioResample, PitchIsClampedToItsRange) {
    const Clip in = sine(4000, 440);
    EXPECT_EQ(resampled(in, 100.0f).samples, resampled(in, kMaxPitch).samples);
    EXPECT_EQ(resampled(in, 0.001f).samples, resampled(in, kMinPitch).samples);
}

TEST(AudioResample, TinyClipsSurvive) {
    Clip one = sine(1, 440);
    // One frame divided by pitch 2 would be half a frame; a clip with sound must still keep one.
    EXPECT_EQ(resampled(one, 2.0f).frames(), 1u);
    Clip none;
    EXPECT_EQ(resampled(none, 0.5f).frames(), 0u);
}

}  // namespace
}  // namespace fl::audio
