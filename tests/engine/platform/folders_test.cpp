/*
 * Tests how the data, cache and pictures folders are chosen from explicit settings, environment
 * variables, a user-dirs file and defaults under the home folder. Each test starts with the home
 * variable pointing at a temporary folder and the other variables unset, then adds just the inputs
 * it needs and compares the resulting paths. Folders given to setDataFolders outlive a test, so
 * the fixture clears them before and after.
 */
#include "engine/platform/folders.h"

#include "engine/platform/files.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;

// Every variable the folders read, set for each test to point into a
// temporary home so no real folder is ever created.
class FoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        env.set("HOME", home.path());
        for (const char* name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "FAIRYLAND_DATA_DIR",
                                 "FAIRYLAND_CACHE_DIR"})
            env.unset(name);
        // Empty strings mean "not set" and hand the choice back to the variables.
        fl::setDataFolders("", "");
    }
    void TearDown() override { fl::setDataFolders("", ""); }
    fl::test::TempFolder home;
    fl::test::EnvGuard env;
};

TEST_F(FoldersTest, ChoiceFollowsOverridesThenVariablesThenHome) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, std::string>> vars;  // relative to the temporary home
        std::pair<std::string, std::string> folders;             // setDataFolders, relative too
        std::string data;
        std::string cache;
    };
    // The two kinds of variable differ: an XDG folder is shared, so "fairyland" is appended (xd
    // becomes xd/fairyland), while a FAIRYLAND variable names the final folder itself. Data and
    // cache are chosen separately, so the last case mixes a set data folder with an XDG cache.
    const Case cases[] = {
        {"home only", {}, {}, ".local/share/fairyland", ".cache/fairyland"},
        {"xdg folders", {{"XDG_DATA_HOME", "xd"}, {"XDG_CACHE_HOME", "xc/"}}, {}, "xd/fairyland", "xc/fairyland"},
        {"game variables beat xdg",
         {{"XDG_DATA_HOME", "xd"}, {"FAIRYLAND_DATA_DIR", "gd"}, {"FAIRYLAND_CACHE_DIR", "gc"}},
         {},
         "gd",
         "gc"},
        {"set folders beat variables",
         {{"FAIRYLAND_DATA_DIR", "gd"}, {"FAIRYLAND_CACHE_DIR", "gc"}},
         {"dir", "dir/cache"},
         "dir",
         "dir/cache"},
        {"only the data folder set", {{"XDG_CACHE_HOME", "xc"}}, {"dir", ""}, "dir", "xc/fairyland"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one case only. The last case expects xc/fairyland, which the
        // FAIRYLAND_CACHE_DIR of the case before it would override if it were still set.
        fl::test::EnvGuard caseEnv;
        for (const auto& [name, rel] : c.vars) caseEnv.set(name, home / rel);
        // An empty name has to stay empty; joined to home it would be a real path and count as a
        // set folder.
        fl::setDataFolders(c.folders.first.empty() ? "" : home / c.folders.first,
                           c.folders.second.empty() ? "" : home / c.folders.second);
        const std::string data = fl::persistentDataPath();
        const std::string cache = fl::temporaryCachePath();
        // Compared as paths, element by element, so a doubled slash from a value like "xc/" makes
        // no difference.
        EXPECT_EQ(fs::path(data), fs::path(home / c.data));
        EXPECT_EQ(fs::path(cache), fs::path(home / c.cache));
        EXPECT_TRUE(fs::is_directory(data)) << "created on first use";
        EXPECT_TRUE(fs::is_directory(cache)) << "created on first use";
        fl::setDataFolders("", "");
    }
}

TEST_F(FoldersTest, RelativeVariablesAreIgnored) {
    env.set("XDG_DATA_HOME", "relative/data");
    env.set("FAIRYLAND_CACHE_DIR", "relative/cache");
    // A relative value counts as unset: the search goes on to the home default and does not
    // resolve it against the working directory.
    EXPECT_EQ(fl::persistentDataPath(), home / ".local/share/fairyland");
    EXPECT_EQ(fl::temporaryCachePath(), home / ".cache/fairyland");
}

TEST_F(FoldersTest, SettingFoldersAgainCreatesTheNewOnes) {
    fl::setDataFolders(home / "one", home / "one/cache");
    EXPECT_TRUE(fs::is_directory(fl::persistentDataPath()));
    fs::remove_all(home / "one");
    // The names are the same as before but the folders are gone, so setting them has to forget
    // that they were already created.
    fl::setDataFolders(home / "one", home / "one/cache");
    EXPECT_TRUE(fs::is_directory(fl::persistentDataPath()));
    EXPECT_TRUE(fs::is_directory(fl::temporaryCachePath()));
}

TEST_F(FoldersTest, PicturesFolderComesFromUserDirsOrDefaults) {
    struct Case {
        const char* name;
        const char* userDirs;  // nullptr: no file
        std::string expected;  // relative to home, or absolute
    };
    // A value counts only when its line is not commented out, it is quoted, and it is absolute or
    // starts with $HOME/ and names something below it. Anything else falls back to Pictures under
    // home. A trailing slash is dropped, and the last line needs no line end.
    const Case cases[] = {
        {"no file", nullptr, "Pictures"},
        {"home relative", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "Bilder"},
        {"chinese name", "XDG_PICTURES_DIR=\"$HOME/图片\"", "图片"},
        {"absolute", "XDG_PICTURES_DIR=\"/srv/family/pictures/\"\n", "/srv/family/pictures"},
        {"commented out", "# XDG_PICTURES_DIR=\"$HOME/Old\"\n", "Pictures"},
        {"home itself means none", "XDG_PICTURES_DIR=\"$HOME/\"\n", "Pictures"},
        {"not quoted", "XDG_PICTURES_DIR=$HOME/Bare\n", "Pictures"},
        {"relative value", "XDG_PICTURES_DIR=\"Pics\"\n", "Pictures"},
        {"other variable only", "XDG_MUSIC_DIR=\"$HOME/Music\"\n", "Pictures"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so no case reads the user-dirs file of another.
        fl::test::TempFolder config;
        env.set("XDG_CONFIG_HOME", config.path());
        if (c.userDirs) {
            ASSERT_TRUE(fl::files::writeText(config / "user-dirs.dirs", c.userDirs));
        }
        const std::string expected = c.expected.starts_with("/") ? c.expected : home / c.expected;
        // Compared as plain strings, so a trailing slash left on the result would fail here.
        EXPECT_EQ(fl::picturesPath(), expected);
    }
}

TEST_F(FoldersTest, UserDirsAreReadFromDotConfigByDefault) {
    // SetUp leaves XDG_CONFIG_HOME unset, which is what sends the lookup to .config under home.
    ASSERT_TRUE(fl::files::makeFolders(home / ".config"));
    ASSERT_TRUE(fl::files::writeText(home / ".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n"));
    EXPECT_EQ(fl::picturesPath(), home / "Fotos");
}

}  // namespace
