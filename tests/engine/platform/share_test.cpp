/*
 * Checks the desktop share sheet, which collects files through addFile and copies them to a
 * destination folder when share is called. The tests judge the outcome by the folder, the log, the
 * returned bool and savedFiles. Sharing also empties the sheet, so one sheet can serve several
 * rounds. The last test replaces the process-wide sheet with a recording one and then restores the
 * desktop sheet.
 */
#include "engine/platform/share.h"

#include "engine/core/log.h"
#include "engine/platform/desktop_share_sheet.h"
#include "engine/platform/files.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;

class ShareTest : public ::testing::Test {
protected:
    void SetUp() override {
        fl::log::clear();
        ASSERT_TRUE(fl::files::writeText(dir / "castle.png", "castle picture"));
        ASSERT_TRUE(fl::files::writeText(dir / "garden.png", "garden picture"));
    }
    // Returns bare names in a set, since a folder is listed in no particular order.
    std::set<std::string> namesIn(const std::string& folder) const {
        std::set<std::string> out;
        for (const auto& e : fs::directory_iterator(folder)) out.insert(e.path().filename().string());
        return out;
    }
    fl::test::TempFolder dir;
    // Built from dir, so it must be declared after it: members are initialised in the order they
    // are declared. The folder does not exist yet, and share has to create it.
    std::string dest = dir / "out/Fairyland";
};

TEST_F(ShareTest, CopiesEveryFileAndLogsWhereItWent) {
    fl::DesktopShareSheet sheet(dest);
    sheet.addFile(dir / "castle.png");
    sheet.addFile(dir / "garden.png");
    sheet.setSubject("我的城堡");
    sheet.setText("Look what I built");
    EXPECT_TRUE(sheet.share());
    EXPECT_EQ(namesIn(dest), (std::set<std::string>{"castle.png", "garden.png"}));
    EXPECT_EQ(fl::files::readText(dest + "/castle.png"), "castle picture");
    EXPECT_EQ(fl::files::readText(dest + "/garden.png"), "garden picture");
    EXPECT_TRUE(fl::files::exists(dir / "castle.png")) << "the original stays";
    EXPECT_TRUE(fl::log::contains("saved " + (dir / "castle.png") + " to " + dest + "/castle.png"));
    EXPECT_TRUE(fl::log::contains("saved " + (dir / "garden.png") + " to " + dest + "/garden.png"));
    EXPECT_TRUE(fl::log::contains("subject \"我的城堡\""));
    EXPECT_TRUE(fl::log::contains("text \"Look what I built\""));
    // The saved paths follow the order in which the files were added.
    EXPECT_EQ(sheet.savedFiles(), (std::vector<std::string>{dest + "/castle.png", dest + "/garden.png"}));
}

TEST_F(ShareTest, MissingFileIsLoggedAndSkipped) {
    fl::DesktopShareSheet sheet(dest);
    sheet.addFile(dir / "gone.png");
    sheet.addFile(dir / "out");  // a folder is not a file either
    sheet.addFile(dir / "castle.png");
    // One missing file makes the result false, yet the files after it are still copied.
    EXPECT_FALSE(sheet.share());
    EXPECT_EQ(namesIn(dest), std::set<std::string>{"castle.png"});
    EXPECT_TRUE(fl::log::contains("missing file " + (dir / "gone.png") + ", skipped"));
    EXPECT_TRUE(fl::log::contains("missing file " + (dir / "out") + ", skipped"));
}

TEST_F(ShareTest, EarlierPicturesAreNeverOverwritten) {
    fl::DesktopShareSheet sheet(dest);
    // Each round shares a new picture under the same name. The first copy keeps the name, and
    // later ones get a number before the extension: shot.png, shot-2.png, shot-3.png.
    for (const char* content : {"first", "second", "third"}) {
        ASSERT_TRUE(fl::files::writeText(dir / "shot.png", content));
        sheet.addFile(dir / "shot.png");
        EXPECT_TRUE(sheet.share());
    }
    EXPECT_EQ(fl::files::readText(dest + "/shot.png"), "first");
    EXPECT_EQ(fl::files::readText(dest + "/shot-2.png"), "second");
    EXPECT_EQ(fl::files::readText(dest + "/shot-3.png"), "third");
}

TEST_F(ShareTest, EachShareStartsEmpty) {
    fl::DesktopShareSheet sheet(dest);
    sheet.addFile(dir / "castle.png");
    sheet.setSubject("once");
    EXPECT_TRUE(sheet.share());
    fl::log::clear();
    // Sharing with nothing added counts as success. Had the sheet kept its file, a second copy,
    // castle-2.png, would be in the folder.
    EXPECT_TRUE(sheet.share());
    EXPECT_TRUE(sheet.savedFiles().empty());
    EXPECT_FALSE(fl::log::contains("once"));
    EXPECT_EQ(namesIn(dest), std::set<std::string>{"castle.png"});
}

TEST_F(ShareTest, UnwritableDestinationSharesNothing) {
    // A plain file stands where the parent folder should be, so the destination cannot be created,
    // not even by root.
    ASSERT_TRUE(fl::files::writeText(dir / "plain", "x"));
    fl::DesktopShareSheet sheet(dir / "plain/Fairyland");
    sheet.addFile(dir / "castle.png");
    EXPECT_FALSE(sheet.share());
    EXPECT_TRUE(sheet.savedFiles().empty());
    EXPECT_TRUE(fl::log::contains("nothing shared"));
}

TEST_F(ShareTest, DefaultDestinationIsFairylandInThePicturesFolder) {
    fl::test::EnvGuard env;
    env.set("HOME", dir / "home");
    // With this unset and HOME pointing to a new place, the picture folder settings of the machine
    // running the test have no influence, and Pictures below HOME is used.
    env.unset("XDG_CONFIG_HOME");
    fl::DesktopShareSheet sheet;
    sheet.addFile(dir / "castle.png");
    EXPECT_TRUE(sheet.share());
    EXPECT_EQ(fl::files::readText(dir / "home/Pictures/Fairyland/castle.png"), "castle picture");
}

class RecordingSheet : public fl::ShareSheet {
public:
    void addFile(const std::string& path) override { files.push_back(path); }
    void setSubject(const std::string&) override {}
    void setText(const std::string&) override {}
    // The counter is raised before the comparison, so this reports success from the first call on.
    bool share() override { return ++shares > 0; }
    std::vector<std::string> files;
    int shares = 0;
};

TEST_F(ShareTest, ProcessSheetCanBeReplacedAndRestored) {
    auto owned = std::make_unique<RecordingSheet>();
    // The plain pointer is taken before ownership moves to the process. It may be used until the
    // sheet is replaced again below.
    RecordingSheet* fake = owned.get();
    fl::setShareSheet(std::move(owned));
    EXPECT_EQ(&fl::shareSheet(), fake);
    fl::shareSheet().addFile("a.png");
    fl::shareSheet().share();
    EXPECT_EQ(fake->files, std::vector<std::string>{"a.png"});
    EXPECT_EQ(fake->shares, 1);
    // Passing null brings the desktop sheet back; the cast below would give null for a sheet of
    // another type.
    fl::setShareSheet(nullptr);
    EXPECT_NE(dynamic_cast<fl::DesktopShareSheet*>(&fl::shareSheet()), nullptr);
}

}  // namespace
