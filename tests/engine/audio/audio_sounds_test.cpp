// Every sound the game plays is made at build time from assets/sounds/recipes.txt.
#include <SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <numeric>
#include <vector>

namespace {

// A sound's name, the range its length must lie in, and whether it repeats. The last decides which
// check its ends get: a smooth join for a loop, near silence for the rest.
struct GameSound {
    const char* name;
    double minSeconds;
    double maxSeconds;
    bool loop;
};

// Effects are short; the countdown and the fanfare are longer; music loops.
constexpr GameSound kSounds[] = {
    {"click_btn", 0.1, 1.5, false},  {"ok", 0.1, 1.5, false},          {"dianji", 0.1, 1.5, false},
    {"小成功", 0.1, 1.5, false},     {"hecai", 0.1, 1.5, false},       {"换装小件", 0.1, 1.5, false},
    {"错误音", 0.1, 1.5, false},     {"失败", 0.1, 1.5, false},        {"xiaochenggong", 0.1, 1.5, false},
    {"doudou", 0.1, 1.5, false},     {"shua", 0.1, 1.5, false},        {"chuxian", 0.1, 1.5, false},
    {"daojuchuxian", 0.1, 1.5, false}, {"按钮弹出", 0.1, 1.5, false},  {"变身音效", 1.0, 1.5, false},
    {"光魔法", 0.1, 1.5, false},     {"施法", 0.1, 1.5, false},        {"小升级", 0.1, 1.5, false},
    {"成功通关", 1.4, 3.0, false},   {"3倒数", 2.9, 3.1, false},       {"箭头音效", 0.1, 1.5, false},
    {"物品入场", 0.1, 1.5, false},   {"物品离场", 0.1, 1.5, false},    {"拍照", 0.1, 1.5, false},
    {"咔", 0.1, 1.5, false},         {"放映机", 1.3, 1.7, true},       {"琴", 0.1, 1.5, false},
    {"锯", 0.1, 1.5, false},         {"剪子", 0.1, 1.5, false},        {"针缝", 0.1, 1.5, false},
    {"倒面粉", 0.1, 1.5, false},     {"倒牛奶", 0.1, 1.5, false},      {"机器开", 0.1, 1.5, false},
    {"冰箱运行", 0.1, 1.5, false},   {"吸管", 0.1, 1.5, false},        {"咕嘟咕嘟", 0.1, 1.5, false},
    {"喷雾", 0.1, 1.5, false},       {"打气", 0.1, 1.5, false},        {"撒气", 0.1, 1.5, false},
    {"砍", 0.1, 1.5, false},         {"笑声", 0.1, 1.5, false},        {"虫子惨叫", 0.1, 1.5, false},
    {"蚊子啊", 0.1, 1.5, false},     {"bgm_start", 8, 16, true},       {"bgm_map", 8, 16, true},
    {"bgm_level", 8, 16, true},
};

// Full scale is 32768, and -1 dB is a factor of about 0.891, which gives 29204.
constexpr double kPeakLimit = 29204;   // -1 dBFS
// A hundredth of full scale: 32768 / 100 is about 328.
constexpr double kQuietestRms = 328;   // -40 dBFS: anything below is as good as silent
constexpr double kEdgeLimit = 330;     // a one-shot starts and ends near silence (no click)

// The folder is fixed when the tests are compiled and points to the generated assets, so the
// sounds must have been built before these tests run.
std::string fileOf(const GameSound& s) {
    return (std::filesystem::path(FAIRYLAND_GENERATED_ASSET_DIR) / "sounds" / (std::string(s.name) + ".wav")).string();
}

struct Wav {
    SDL_AudioSpec layout{};
    std::vector<std::int16_t> samples;
};

// Reads with SDL's own WAV reader, not ours, so a bad file cannot hide.
bool readWav(const std::string& file, Wav& wav) {
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &wav.layout, &buffer, &length)) return false;
    // The length is in bytes and a sample takes two. This holds for 16-bit files only; the reader
    // does not check that and leaves it to the caller, who can look at the layout.
    wav.samples.resize(length / 2);
    std::memcpy(wav.samples.data(), buffer, wav.samples.size() * 2);
    // SDL allocated the buffer, so SDL must free it, and only after the samples have been copied
    // out.
    SDL_FreeWAV(buffer);
    return true;
}

class AudioSounds : public ::testing::TestWithParam<GameSound> {};

TEST_P(AudioSounds, IsAudibleWithinLimitsAndClickFree) {
    const GameSound s = GetParam();
    SCOPED_TRACE(s.name);
    Wav wav;
    ASSERT_TRUE(std::filesystem::exists(fileOf(s))) << fileOf(s);
    ASSERT_TRUE(readWav(fileOf(s), wav)) << SDL_GetError();
    // The sums below rely on this layout: with one channel at 44100 Hz a sample is a frame, and
    // dividing by 44100 gives seconds.
    EXPECT_EQ(wav.layout.freq, 44100);
    EXPECT_EQ(wav.layout.channels, 1);
    EXPECT_EQ(wav.layout.format, AUDIO_S16LSB);
    // Stops here when there are no samples, since the mean below divides by their number and the
    // end checks read the first and last one.
    ASSERT_FALSE(wav.samples.empty());

    const double seconds = wav.samples.size() / 44100.0;
    EXPECT_GE(seconds, s.minSeconds);
    EXPECT_LE(seconds, s.maxSeconds);

    double peak = 0, squares = 0;
    // Samples are widened to double, so neither the square nor the absolute value of -32768 can
    // overflow.
    for (double v : wav.samples) {
        peak = std::max(peak, std::abs(v));
        squares += v * v;
    }
    const double rms = std::sqrt(squares / wav.samples.size());
    EXPECT_LT(peak, kPeakLimit) << "louder than -1 dBFS";
    EXPECT_GT(rms, kQuietestRms) << "too quiet to hear";

    if (s.loop) {
        // Going round, the step from the last sample to the first is like the
        // steps just before and after it; a cut would jump.
        const auto& v = wav.samples;
        const std::size_t n = v.size(), near = 64;
        // Keeps the two stretches at the ends apart and every index below in range.
        ASSERT_GT(n, 2 * near);
        double nearby = 0;
        // Finds the largest step between neighbours among the first 64 samples and among the last
        // 64, which is 63 steps at each end.
        for (std::size_t i = 1; i < near; ++i) {
            nearby = std::max(nearby, std::abs(static_cast<double>(v[i]) - v[i - 1]));
            nearby = std::max(nearby, std::abs(static_cast<double>(v[n - i]) - v[n - i - 1]));
        }
        const double seam = std::abs(static_cast<double>(v.front()) - v.back());
        // The join may be half as large again as the largest step nearby, and the extra 20 keeps
        // very quiet ends from failing over rounding. With a nearby step of 200 the join may be up
        // to 320.
        EXPECT_LE(seam, 1.5 * nearby + 20) << "the loop clicks where it goes round";
    } else {
        EXPECT_LT(std::abs(wav.samples.front()), kEdgeLimit);
        EXPECT_LT(std::abs(wav.samples.back()), kEdgeLimit);
    }
}

INSTANTIATE_TEST_SUITE_P(Game, AudioSounds, ::testing::ValuesIn(kSounds), [](const auto& info) {
    // Test names must be plain ASCII: the Chinese names go by their place in the list.
    std::string name = info.param.name;
    // Looks at single bytes. Those of a Chinese character in UTF-8 all lie outside these ranges,
    // so one such character is enough to make the name not plain.
    const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
    // The index keeps these names unique, as the test framework requires: 小成功, the fourth entry,
    // becomes sound3.
    return plain ? name : "sound" + std::to_string(info.index);
});

TEST(AudioSoundSet, NoTwoSoundsAreTheSame) {
    std::map<std::size_t, std::string> seen;
    for (const GameSound& s : kSounds) {
        Wav wav;
        ASSERT_TRUE(readWav(fileOf(s), wav)) << s.name;
        // Starts from the length and mixes in each sample in order. Files with the same samples
        // always get the same value, whatever their names.
        std::size_t h = wav.samples.size();
        // Without the cast to unsigned a negative sample would be widened with its sign and flip
        // all the upper bits of the hash.
        for (auto v : wav.samples) h = h * 1000003u ^ static_cast<std::uint16_t>(v);
        // An entry already there is left as it is, so on a repeat the message names the earlier
        // sound.
        auto [it, fresh] = seen.emplace(h, s.name);
        EXPECT_TRUE(fresh) << s.name << " sounds exactly like " << it->second;
    }
}

}  // namespace
