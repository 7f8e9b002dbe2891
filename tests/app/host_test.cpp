// The game run whole, headless, the way the command line starts it.
#include "app/host.h"
#include "app/options.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace fl;
using namespace fl::app;

namespace {

namespace fs = std::filesystem;

// Gives each test a data folder of its own, named with the process id so that test processes
// running side by side do not share one. The log is cleared too, so that a search of it finds only
// lines from this test.
struct HostTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("fairyland-host-" + std::to_string(::getpid()));
    HostTest() {
        fs::remove_all(dir);
        fs::create_directories(dir);
        log::clear();
    }
    ~HostTest() override { fs::remove_all(dir); }
    Options headless() {
        Options o;
        o.headless = true;
        o.frames = 1;
        o.dataDir = dir.string();
        return o;
    }
    int run(const Options& o) { return Host(o).run(); }
};

TEST_F(HostTest, FreshRemovesTheStoredProgressAndLeavesEverythingElseInTheFolder) {
    {
        // The inner scope lets go of this store before the game runs, so the run has to find the
        // value on the disk.
        auto store = Prefs::open(dir.string());
        store->setInt("PassedLevel", 4);
    }
    fs::create_directories(dir / "keep");
    std::ofstream(dir / "keep" / "f") << "a drawing";
    std::ofstream(dir / "notes.txt") << "mine";
    // SQLite may replay a journal it finds beside a database of the same name, so a leftover one
    // has to go together with the database.
    std::ofstream(dir / "prefs.sqlite-journal") << "";
    Options o = headless();
    o.fresh = true;
    EXPECT_EQ(run(o), 0);
    EXPECT_TRUE(fs::exists(dir / "keep" / "f"));
    EXPECT_TRUE(fs::exists(dir / "notes.txt"));
    EXPECT_FALSE(fs::exists(dir / "prefs.sqlite-journal"));
    EXPECT_TRUE(log::contains("--fresh: removed the stored progress: " + (dir / "prefs.sqlite").string()));
    EXPECT_FALSE(prefs().has("PassedLevel"));

    // Again, while the game's store still has the folder open from that run.
    prefs().setInt("Stars", 3);
    log::clear();
    EXPECT_EQ(run(o), 0);
    EXPECT_TRUE(log::contains("--fresh: removed the stored progress: " + (dir / "prefs.sqlite").string()));
    EXPECT_FALSE(prefs().has("Stars"));
    prefs().setInt("Stars", 1);
    // Opens the folder a second time, apart from the global store. Reading 1 here shows that the
    // write went to the file now in the folder, not to a removed one still held open.
    EXPECT_EQ(Prefs::open(dir.string())->getInt("Stars"), 1) << "the new store is the one on the disk";

    o.dataDir = (dir / "empty").string();
    log::clear();
    EXPECT_EQ(run(o), 0);
    EXPECT_TRUE(log::contains("--fresh: no stored progress in " + o.dataDir + "; nothing removed"));
}

TEST_F(HostTest, WithoutFreshTheStoredProgressIsKept) {
    {
        auto store = Prefs::open(dir.string());
        store->setInt("PassedLevel", 4);
    }
    // Turns the global store away from the folder, so the 4 read below must come from the run
    // opening the folder itself.
    prefs().reopen((dir / "elsewhere").string());
    EXPECT_EQ(run(headless()), 0);
    EXPECT_EQ(prefs().getInt("PassedLevel"), 4);
}

TEST_F(HostTest, ADumpGoesIntoANewFolderAndOneThatCannotBeWrittenFailsTheRun) {
    Options o = headless();
    o.dump = (dir / "new" / "trees.txt").string();
    EXPECT_EQ(run(o), 0);
    auto text = files::readText(o.dump);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("# scene \"Start\""), std::string::npos);

    // A plain file stands where the dump needs a folder, so the folder cannot be made and the run
    // ends with 1.
    std::ofstream(dir / "a-file") << "x";
    o.dump = (dir / "a-file" / "trees.txt").string();
    log::clear();
    EXPECT_EQ(run(o), 1);
    EXPECT_TRUE(log::contains("--dump: could not write " + o.dump));
}

}  // namespace
