// Preferences surviving a killed process and a damaged file.
#include "engine/platform/prefs.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

namespace {

using fl::Prefs;
namespace fs = std::filesystem;

// Each test damages or abandons a store in its own folder, then opens it again and looks at the
// values, the log and the copies set aside.
class PrefsRecoveryTest : public ::testing::Test {
protected:
    void SetUp() override { fl::log::clear(); }
    std::string file() const { return dir / "prefs.sqlite"; }
    // Lists the copies set aside. A copy's "-wal" companion is left out so that one damaged store
    // counts once. Folder order is unspecified, so the result is sorted before tests index into
    // it.
    std::vector<std::string> damagedFiles() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir.path())) {
            const std::string name = e.path().filename().string();
            if (name.starts_with("prefs.sqlite.damaged-") && !name.ends_with("-wal")) out.push_back(e.path().string());
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    fl::test::TempFolder dir;
};

// Runs `work` in a child process that kills itself with SIGKILL the moment
// the work returns: no destructor, no flush, no orderly close.
void runAndKill(const std::function<void()>& work) {
    // The child gets a copy of the parent's memory, so nothing it changes there reaches the test;
    // what the parent sees afterwards comes from the files.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        work();
        std::raise(SIGKILL);
        _exit(3);  // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // A child that ended by itself, for instance through the _exit above, would not have tested a
    // crash. A failed ASSERT leaves this helper, not the test that called it.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended with status " << status;
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
}

TEST_F(PrefsRecoveryTest, WritesSurviveAProcessKilledRightAfterThem) {
    {
        // The inner scope closes this store before the fork, because an open SQLite connection
        // must not be carried into a child process.
        auto p = Prefs::open(dir.path());
        p->setInt("removed.before.kill", 1);
        p->setInt("level", 1);
    }
    runAndKill([&] {
        auto p = Prefs::open(dir.path());
        for (int i = 1; i <= 25; ++i) p->setInt("counter", i);
        p->setInt("level", 5);
        p->setFloat("volume", 0.25f);
        p->setString("权限获取", "已同意");
        p->remove("removed.before.kill");
        // Giving up ownership keeps the destructor from running when the lambda returns, which
        // would close the store in an orderly way before the kill.
        p.release();  // the store is left open, as in a crash
    });
    // The parent reads what the child left: 25 is the last of the 25 counter writes, and level is
    // 5, no longer the 1 from before the fork.
    auto p = Prefs::open(dir.path());
    EXPECT_EQ(p->getInt("counter"), 25);
    EXPECT_EQ(p->getInt("level"), 5);
    EXPECT_EQ(p->getFloat("volume"), 0.25f);
    EXPECT_EQ(p->getString("权限获取"), "已同意");
    EXPECT_FALSE(p->has("removed.before.kill"));
    // The remains of a killed run must not be mistaken for damage.
    EXPECT_TRUE(damagedFiles().empty());
}

TEST_F(PrefsRecoveryTest, RemoveAllSurvivesAKilledProcess) {
    Prefs::open(dir.path())->setInt("stars", 3);
    ASSERT_TRUE(Prefs::open(dir.path())->has("stars"));
    // release() hands back a bare pointer, so removeAll works on a store that is never destroyed,
    // while the temporaries above close at the end of their statements.
    runAndKill([&] { Prefs::open(dir.path()).release()->removeAll(); });
    EXPECT_FALSE(Prefs::open(dir.path())->has("stars"));
}

void writeRaw(const std::string& path, std::string_view bytes) { ASSERT_TRUE(fl::files::writeText(path, bytes)); }

// sqlite3_open creates the file if there is none, so the cases get a valid database whose content
// does not fit.
void makeDatabase(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

struct DamageCase {
    const char* name;
    std::function<void(const std::string& file)> make;
    bool setAside;  // false: the file is usable and must be kept as it is
};

TEST_F(PrefsRecoveryTest, DamagedFilesAreSetAsideAndTheGameStartsEmpty) {
    // 4096 bytes of the letter Z. The second case writes 8192 of them; the third puts the 16-byte
    // SQLite header, its closing NUL included, in front of one page, 4112 bytes in all.
    std::string page(4096, '\x5a');
    const DamageCase cases[] = {
        {"garbage bytes", [](const std::string& f) { writeRaw(f, "\x01\x02 not a database at all \xff\xfe"); }, true},
        {"a page of garbage", [&](const std::string& f) { writeRaw(f, page + page); }, true},
        {"database header over garbage",
         [&](const std::string& f) { writeRaw(f, std::string("SQLite format 3\0", 16) + page); }, true},
        {"preferences table of another shape",
         [](const std::string& f) { makeDatabase(f, "CREATE TABLE prefs (name TEXT); INSERT INTO prefs VALUES ('x');"); },
         true},
        {"preferences table without a unique key",
         [](const std::string& f) { makeDatabase(f, "CREATE TABLE prefs (key TEXT, kind INTEGER, value);"); },
         true},
        {"a view where the table belongs",
         [](const std::string& f) { makeDatabase(f, "CREATE VIEW prefs AS SELECT 1 AS key, 2 AS kind, 3 AS value;"); },
         true},
        {"another database without our table",
         [](const std::string& f) { makeDatabase(f, "CREATE TABLE notes (t TEXT); INSERT INTO notes VALUES ('x');"); },
         false},
        {"an empty file", [](const std::string& f) { writeRaw(f, ""); }, false},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is made anew for each case, so copies and log files of the case before are
        // neither counted nor read.
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        fl::log::clear();
        c.make(file());
        // The bytes are taken before the store is opened, to be compared with the copy set aside.
        const auto before = fl::files::readBytes(file());
        ASSERT_TRUE(before);

        {
            // Whatever was found, the open must end with a store on disk that takes writes; the
            // scope closes it before the folder is examined.
            auto p = Prefs::open(dir.path());
            EXPECT_TRUE(p->persistent());
            EXPECT_FALSE(p->has("x"));
            p->setInt("fresh", 1);
        }
        const auto damaged = damagedFiles();
        if (c.setAside) {
            ASSERT_EQ(damaged.size(), 1u);
            EXPECT_EQ(fl::files::readBytes(damaged[0]), before) << "the damaged file must be kept intact";
            EXPECT_TRUE(fl::log::contains("moved it to " + damaged[0]));
        } else {
            EXPECT_TRUE(damaged.empty());
            EXPECT_FALSE(fl::log::contains("damaged"));
        }
        // The new file is a working store.
        EXPECT_EQ(Prefs::open(dir.path())->getInt("fresh"), 1);
    }
}

TEST_F(PrefsRecoveryTest, RepeatedDamageKeepsEveryDamagedCopy) {
    writeRaw(file(), "first garbage, long enough to be read as a header......................................");
    Prefs::open(dir.path());
    writeRaw(file(), "second garbage, long enough to be read as a header.....................................");
    // A log left beside the first store belongs to other content and must not be applied to the
    // new garbage. fs::remove merely returns false when the file is absent.
    fs::remove(file() + "-wal");
    fs::remove(file() + "-shm");
    auto p = Prefs::open(dir.path());
    EXPECT_TRUE(p->persistent());
    const auto damaged = damagedFiles();
    ASSERT_EQ(damaged.size(), 2u);
    // Different contents show that the second copy did not replace the first.
    EXPECT_NE(fl::files::readText(damaged[0]), fl::files::readText(damaged[1]));
    EXPECT_EQ(fl::log::count("was damaged"), 2u);
}

TEST_F(PrefsRecoveryTest, FolderWhereTheFileBelongsKeepsPreferencesInMemory) {
    // This makes a folder named prefs.sqlite, so no database file can be opened at that path.
    ASSERT_TRUE(fl::files::makeFolders(file()));
    auto p = Prefs::open(dir.path());
    EXPECT_FALSE(p->persistent());
    EXPECT_TRUE(fl::log::contains("kept in memory only"));
    p->setInt("level", 2);
    EXPECT_EQ(p->getInt("level"), 2);
    EXPECT_TRUE(std::filesystem::is_directory(file())) << "nothing of the player's is moved or deleted";
}

}  // namespace
