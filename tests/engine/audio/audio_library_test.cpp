/*
 * Checks which files a sound name stands for. The first part tests the naming rule alone, with
 * plain strings. The second builds folders on disk, sets them as search folders and asks the
 * library for groups, to see how folders are merged and when the listing is made anew. Search
 * folders are shared by the process, so they are cleared after each test.
 */
#include "engine/audio/sound_library.h"
#include "engine/core/assets.h"
#include "tests/engine/audio/audio_fixture.h"

#include <gtest/gtest.h>

namespace fl::audio {
namespace {

using testing::TempFolder;
using testing::writeSineWav;

// A file name without its extension, a sound name, and whether the file belongs to that name.
struct GroupCase {
    const char* stem;
    const char* name;
    bool member;
};

class AudioGroupName : public ::testing::TestWithParam<GroupCase> {};

TEST_P(AudioGroupName, NumberedFilesBelongToTheirName) {
    const GroupCase c = GetParam();
    EXPECT_EQ(belongsToGroup(c.stem, c.name), c.member) << c.stem << " in " << c.name;
}

// A stem belongs when it equals the name or adds an underscore and digits alone. So pop_1_2
// belongs to pop_1 but not to pop, where the rest would be 1_2. A shared beginning is not enough,
// and an empty name has no members.
INSTANTIATE_TEST_SUITE_P(
    Names, AudioGroupName,
    ::testing::Values(GroupCase{"pop", "pop", true}, GroupCase{"pop_1", "pop", true}, GroupCase{"pop_12", "pop", true},
                      GroupCase{"pop_", "pop", false}, GroupCase{"pop_a", "pop", false},
                      GroupCase{"popcorn", "pop", false}, GroupCase{"po", "pop", false},
                      GroupCase{"click_btn", "click", false}, GroupCase{"click_btn_2", "click_btn", true},
                      GroupCase{"bgm_start", "bgm", false}, GroupCase{"pop_1_2", "pop", false},
                      GroupCase{"pop_1_2", "pop_1", true}, GroupCase{"小成功_2", "小成功", true},
                      GroupCase{"小成功", "小", false}, GroupCase{"pop", "", false}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

class AudioLibrary : public ::testing::Test {
protected:
    void TearDown() override { assets::setSearchFolders({}); }
    // Makes paths relative to the temporary root with forward slashes, so that the expected lists
    // can be written out in full and show which folder won.
    std::vector<std::string> names(const std::vector<std::string>& files) {
        std::vector<std::string> out;
        for (const auto& f : files) out.push_back(std::filesystem::relative(f, root.path()).generic_string());
        return out;
    }
    TempFolder root;
};

TEST_F(AudioLibrary, EarlierFoldersWinPerFileAndGroupsJoinAcrossFolders) {
    writeSineWav(root.path() / "a/sounds/tick.wav", 100);
    writeSineWav(root.path() / "b/sounds/tick.wav", 100);
    writeSineWav(root.path() / "b/sounds/tick_1.wav", 100);
    writeSineWav(root.path() / "b/sounds/tock.wav", 100);
    std::ofstream(root.path() / "b/sounds/tick_2.txt") << "not a sound";
    std::filesystem::create_directories(root.path() / "b/sounds/tick_3.wav");  // a folder, not a file
    // The middle folder does not exist and must be passed over without losing the one after it.
    assets::setSearchFolders({(root.path() / "a").string(), (root.path() / "missing").string(), (root.path() / "b").string()});
    SoundLibrary library;
    // Both folders have tick.wav and the earlier one supplies it, while tick_1.wav exists only in
    // the later one and still joins the group. The text file and the folder named like a sound
    // stay out.
    EXPECT_EQ(names(library.group("tick")), (std::vector<std::string>{"a/sounds/tick.wav", "b/sounds/tick_1.wav"}));
    EXPECT_EQ(names(library.group("tock")), (std::vector<std::string>{"b/sounds/tock.wav"}));
    EXPECT_TRUE(library.group("tack").empty());
}

TEST_F(AudioLibrary, ListsAgainWhenTheSearchFoldersChangeOrOnRefresh) {
    writeSineWav(root.path() / "a/sounds/tick.wav", 100);
    writeSineWav(root.path() / "b/sounds/tock.wav", 100);
    assets::setSearchFolders({(root.path() / "a").string()});
    SoundLibrary library;
    EXPECT_EQ(library.group("tick").size(), 1u);
    EXPECT_TRUE(library.group("tock").empty());

    // No refresh is called here: the library has to notice by itself that the folders changed.
    assets::setSearchFolders({(root.path() / "b").string()});
    EXPECT_TRUE(library.group("tick").empty());
    EXPECT_EQ(library.group("tock").size(), 1u);

    writeSineWav(root.path() / "b/sounds/tock_1.wav", 100);
    // A new file in an unchanged folder is not noticed until refresh, so the count stays at 1.
    EXPECT_EQ(library.group("tock").size(), 1u) << "listed once";
    library.refresh();
    EXPECT_EQ(library.group("tock").size(), 2u);
}

}  // namespace
}  // namespace fl::audio
