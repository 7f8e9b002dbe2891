// Runs the sound synthesiser the build uses on small recipes of our own.
#include "engine/audio/clip.h"
#include "tests/engine/audio/audio_fixture.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <sstream>

namespace fl::audio {
namespace {

using testing::TempFolder;

// The exit code stays -1 until a normal exit replaces it, so a tool that dies from a signal never
// reads as a success.
struct ToolRun {
    int exitCode = -1;
    std::string output;
};

// Writes the recipe into the folder, runs the tool on it through the shell with "out" beside it as
// the target, then reads back what the tool printed. The recipe and log names are fixed, so a
// second call on one folder overwrites both, while files from the first run may remain in "out"
// and be counted. That is why each test here makes a folder of its own.
ToolRun runSynth(const TempFolder& folder, const std::string& recipe, const std::string& extra = "") {
    const auto recipeFile = folder.path() / "recipe.txt";
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // tool opens it. Binary mode keeps the line ends as given, which the expected line numbers
    // rely on.
    std::ofstream(recipeFile, std::ios::binary) << recipe;
    const auto log = folder.path() / "synth.log";
    // The paths are quoted so that spaces survive the shell; extra is left unquoted and may hold
    // several arguments. Standard output goes to the log first and "2>&1" follows it there; the
    // other way round, error messages would miss the log.
    const std::string command = std::string("\"") + FAIRYLAND_SYNTH_TOOL + "\" \"" + recipeFile.string() + "\" \"" +
                                (folder.path() / "out").string() + "\" " + extra + " > \"" + log.string() + "\" 2>&1";
    ToolRun run;
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code itself, so it has to be unpacked. A run
    // ended by a signal has no exit code and gives -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
}

std::size_t wavCount(const TempFolder& folder) {
    // With an error code passed in, a missing "out" folder gives an empty range instead of an
    // exception, so a tool that stopped before making the folder counts as 0 files.
    std::error_code ec;
    std::size_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder.path() / "out", ec))
        if (e.path().extension() == ".wav") ++n;
    return n;
}

// One refused recipe: what names the case in the test list, line is the place the tool must
// report, counted from 1, and message is a fragment of its complaint, not the whole text.
struct BadRecipe {
    const char* what;
    const char* text;
    int line;
    const char* message;
};

class AudioSynthRefuses : public ::testing::TestWithParam<BadRecipe> {};

TEST_P(AudioSynthRefuses, AMalformedRecipeWithItsLineNumber) {
    const BadRecipe c = GetParam();
    TempFolder folder;
    const ToolRun run = runSynth(folder, c.text);
    EXPECT_NE(run.exitCode, 0) << c.what;
    EXPECT_NE(run.output.find("recipe.txt:" + std::to_string(c.line) + ":"), std::string::npos)
        << c.what << ": " << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.what << ": " << run.output;
    EXPECT_EQ(wavCount(folder), 0u) << c.what << ": a bad recipe writes nothing";
}

// Also the pattern for the table below, where most cases break one thing in a recipe like it.
constexpr const char* kGood = "sound fine\ntone freq=440 dur=0.1\nend\n";

// Line numbers count comments and blank lines too: in "bad number after comments" the tone is the
// fourth line, after the note, the blank and the sound. A fault of a whole sound points at its
// opening line, so "silent" expects 4, where the second sound begins, although the first one is
// good. An empty sound is reported at its "end" instead.
INSTANTIATE_TEST_SUITE_P(
    Recipes, AudioSynthRefuses,
    ::testing::Values(
        BadRecipe{"no end", "sound a\ntone freq=440 dur=0.1\n", 1, "has no end"},
        BadRecipe{"unknown wave", "sound a\ntone wave=sinus freq=440 dur=0.1\nend\n", 2, "unknown wave"},
        BadRecipe{"bad number after comments", "# notes\n\nsound a\n  tone freq=440 dur=abc\nend\n", 4, "not a number"},
        BadRecipe{"layer outside a sound", "tone freq=440 dur=0.1\n", 1, "outside a sound"},
        BadRecipe{"empty sound", "sound a\nend\n", 2, "no layers"},
        BadRecipe{"missing duration", "sound a\ntone freq=440\nend\n", 2, "needs dur"},
        BadRecipe{"volume out of range", "sound a\nnoise color=pink dur=0.2 vol=2\nend\n", 2, "between"},
        BadRecipe{"peak too loud", "sound a peak=0\ntone freq=440 dur=0.1\nend\n", 1, "peak"},
        BadRecipe{"defined twice", "sound a\ntone freq=440 dur=0.1\nend\nsound a\ntone freq=440 dur=0.1\nend\n", 4,
                  "defined twice"},
        BadRecipe{"bad note", "sound a\nnotes seq=C5:1,H5:1\nend\n", 2, "neither a note"},
        BadRecipe{"key twice", "sound a\ntone freq=440 dur=0.1 freq=220\nend\n", 2, "given twice"},
        BadRecipe{"loop without length", "sound a loop\ntone freq=440 dur=0.1\nend\n", 1, "needs length"},
        BadRecipe{"name with a slash", "sound a/b\ntone freq=440 dur=0.1\nend\n", 1, "file name"},
        BadRecipe{"name with a hash", "sound a#b\ntone freq=440 dur=0.1\nend\n", 1, "file name"},
        BadRecipe{"unknown word", "sound a\nwobble\nend\n", 2, "unknown word"},
        BadRecipe{"a setting of another layer kind", "sound a\nnoise wave=saw dur=0.1\nend\n", 2, "not a setting"},
        BadRecipe{"sound inside a sound", "sound a\ntone freq=440 dur=0.1\nsound b\n", 3, "has no end"},
        BadRecipe{"repeat without spacing", "sound a\ntone freq=440 dur=0.1 repeat=3\nend\n", 2, "needs every"},
        BadRecipe{"silent", "sound fine\ntone freq=440 dur=0.1\nend\nsound a\ntone freq=440 dur=0.1 vol=0\nend\n", 4,
                  "no sound"},
        BadRecipe{"envelope with three numbers", "sound a\ntone freq=440 dur=0.1 env=0.1,0.1,0.5\nend\n", 2,
                  "4 numbers"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "no end"
        // becomes "no_end". Two descriptions that differ only in punctuation would collide, and
        // names within a suite must be unique.
        std::string name;
        // The cast is needed because std::isalnum is undefined for negative values, which a plain
        // char can hold.
        for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(AudioSynth, AGoodRecipeStillWorks) {
    // The cases above differ from this one only in what is wrong with them.
    TempFolder folder;
    EXPECT_EQ(runSynth(folder, kGood).exitCode, 0);
    EXPECT_EQ(wavCount(folder), 1u);
}

// The length setting decides the frame count, not the layers: at 44100 frames a second, 0.5 s is
// 22050 frames and 0.25 s is 11025, even though the tone in "hum" lasts 0.4 s.
TEST(AudioSynth, WritesEverySoundAtItsLengthAndPeak) {
    TempFolder folder;
    const ToolRun run = runSynth(folder,
                                 "# two sounds\n"
                                 "sound 小铃 peak=-6 length=0.5\n"
                                 "notes wave=triangle seq=C5:1,E5+G5:1 beat=0.1 env=0.01,0.1,0.5,0.1\n"
                                 "end\n"
                                 "sound hum peak=-12 length=0.25 loop   # wraps round\n"
                                 "tone wave=saw freq=200>300 dur=0.4 lowpass=800 vib=5,0.2\n"
                                 "noise color=pink highpass=300>900 dur=0.3 trem=8,0.5 repeat=2 every=0.1\n"
                                 "end\n");
    // Stops here on failure, with the tool's own output, since the files read below would not
    // exist.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    struct Expect {
        const char* file;
        std::size_t frames;
        double peakDb;
    };
    for (const Expect& e : {Expect{"小铃.wav", 22050, -6}, Expect{"hum.wav", 11025, -12}}) {
        auto clip = loadClip((folder.path() / "out" / e.file).string());
        ASSERT_TRUE(clip) << e.file;
        EXPECT_EQ(clip->channels, 1);
        EXPECT_EQ(clip->sampleRate, 44100);
        EXPECT_EQ(clip->frames(), e.frames) << e.file;
        int peak = 0;
        // Takes the largest distance from zero on either side, as the loudest sample may be a
        // negative one.
        for (auto s : clip->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        // Turns the peak into decibels below full scale: -6 dB is about 0.501 of 32768, a sample
        // near 16423. The tolerance of 0.05 dB allows roughly 95 steps either way there.
        EXPECT_NEAR(20 * std::log10(peak / 32768.0), e.peakDb, 0.05) << e.file;
    }
}

// Uses white noise and a repeated tone with spread, the settings where chance could enter, and
// compares two separate runs sample by sample. Separate folders keep the second run from finding
// the first one's file.
TEST(AudioSynth, TheSameRecipeAlwaysSoundsTheSame) {
    TempFolder a, b;
    const char* recipe = "sound s\nnoise color=white dur=0.2\ntone freq=300 dur=0.1 repeat=3 every=0.05 spread=5\nend\n";
    ASSERT_EQ(runSynth(a, recipe).exitCode, 0);
    ASSERT_EQ(runSynth(b, recipe).exitCode, 0);
    auto ca = loadClip((a.path() / "out/s.wav").string());
    auto cb = loadClip((b.path() / "out/s.wav").string());
    // Both clips must have loaded before they are dereferenced below.
    ASSERT_TRUE(ca && cb);
    EXPECT_EQ(ca->samples, cb->samples);
}

// Tries the tool with no arguments, then with a recipe path that does not exist.
TEST(AudioSynth, WrongUsageFails) {
    TempFolder folder;
    const std::string command = std::string("\"") + FAIRYLAND_SYNTH_TOOL + "\" > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    // Asks for a normal exit with a non-zero code, so a crash fails the test instead of passing as
    // a refusal.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0);
    const std::string missing = std::string("\"") + FAIRYLAND_SYNTH_TOOL + "\" \"" +
                                (folder.path() / "absent.txt").string() + "\" \"" + folder.str() + "\" > /dev/null 2>&1";
    const int status2 = std::system(missing.c_str());
    EXPECT_TRUE(WIFEXITED(status2) && WEXITSTATUS(status2) != 0);
}

}  // namespace
}  // namespace fl::audio
