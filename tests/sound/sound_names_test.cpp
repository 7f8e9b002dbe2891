// Every sound the game's code asks for by name is one the build makes:
// the names SoundName stands for, and every name written out in the game's
// sources where a sound is played, stopped or set up.
#include "engine/audio/sound_library.h"
#include "sound/MyPlaySound.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path sourceRoot() { return fs::path(FAIRYLAND_TEST_DATA_DIR).parent_path().parent_path().parent_path(); }

const char* const kGameFolders[] = {"runtime", "sound", "effects", "shell", "ui", "interaction", "dressup", "ads", "publisher",
                                    "localization", "screenshot", "levels", "app"};

struct Use {
    std::string name;
    std::string where;
};

// Literal names handed to the sound front or to a sequence's sound, and
// every sound field or constant (soundName, kTickSound, ...) set to a literal.
std::vector<Use> soundNamesInSources() {
    static const std::regex call(
        R"re((?:MyPlaySound::(?:Play|Stop)|playSound)\s*\(\s*"([^"]*)")re");
    static const std::regex field(
        R"re(\b\w*[Ss]ound\w*\s*=\s*"([^"]*)")re");
    std::vector<Use> out;
    for (const char* folder : kGameFolders) {
        const fs::path dir = sourceRoot() / folder;
        if (!fs::exists(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            for (const std::regex* re : {&call, &field})
                for (auto it = std::sregex_iterator(source.begin(), source.end(), *re); it != std::sregex_iterator(); ++it)
                    out.push_back({(*it)[1].str(), fs::relative(entry.path(), sourceRoot()).string()});
        }
    }
    return out;
}

TEST(SoundNames, EverySoundNameHasItsSound) {
    fl::audio::SoundLibrary library;
    for (int i = 0; i < fl::kSoundNameCount; ++i) {
        const std::string name(fl::MyPlaySound::NameOf(static_cast<fl::SoundName>(i)));
        ASSERT_FALSE(name.empty()) << i;
        EXPECT_FALSE(library.group(name).empty()) << "no sound \"" << name << "\" was made for SoundName " << i;
    }
}

TEST(SoundNames, EveryNameTheCodePlaysHasItsSound) {
    const std::vector<Use> uses = soundNamesInSources();
    std::set<std::string> names;
    for (const Use& u : uses) names.insert(u.name);
    // The search finds what is known to be there: it cannot pass by finding nothing.
    for (const char* known : {"拍照", "光魔法", "xiaochenggong", "错误音", "click_btn"})
        EXPECT_TRUE(names.count(known)) << "the search of the sources missed \"" << known << "\"";

    fl::audio::SoundLibrary library;
    for (const Use& u : uses) {
        if (u.name.empty()) continue;  // an empty name is silence on purpose
        EXPECT_FALSE(library.group(u.name).empty()) << u.where << " plays \"" << u.name << "\", which no recipe makes";
    }
}

}  // namespace
