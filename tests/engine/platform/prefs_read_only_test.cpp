// A store the game may read but not write (a read-only folder, a file it does
// not own): the progress is shown, changes last for the run, and one line says so.
#include "engine/platform/prefs.h"

#include "engine/core/log.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using fl::Prefs;
namespace fs = std::filesystem;

// Runs `check` with the rights of an ordinary user. Root may write anywhere,
// so as root the check runs in a child process that has given its rights up
// (to "nobody"); its failures come back as lines on the error output.
bool asOrdinaryUser(const std::function<bool()>& check) {
    if (::geteuid() != 0) return check();
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool expectTrue(bool ok, const char* what) {
    if (!ok) std::fprintf(stderr, "not so: %s\n", what);
    return ok;
}

class PrefsReadOnlyTest : public ::testing::Test {
protected:
    void SetUp() override {
        fl::log::clear();
        ::chmod(dir.path().c_str(), 0755);
    }
    void TearDown() override { ::chmod(dir.path().c_str(), 0755); }
    // Stores the progress, then takes the right to write away from everyone but root.
    void storeAndLock(const std::function<void(Prefs&)>& fill) {
        {
            auto p = Prefs::open(dir.path());
            fill(*p);
        }
        for (const auto& e : fs::directory_iterator(dir.path())) ::chmod(e.path().c_str(), 0444);
        ::chmod(dir.path().c_str(), 0555);
    }
    fl::test::TempFolder dir;
};

TEST_F(PrefsReadOnlyTest, TheStoredProgressIsShownAndChangesLastForTheRun) {
    storeAndLock([](Prefs& p) {
        p.setInt("PassedLevel", 3);
        p.setFloat("BGMVol", 0.25f);
        p.setString("xiGuaKey", "Window1,Chimney2");
    });
    EXPECT_TRUE(asOrdinaryUser([&] {
        auto p = Prefs::open(dir.path());
        bool ok = expectTrue(p->getInt("PassedLevel") == 3, "the int is read") &
                  expectTrue(p->getFloat("BGMVol") == 0.25f, "the float is read") &
                  expectTrue(p->getString("xiGuaKey") == "Window1,Chimney2", "the text is read") &
                  expectTrue(p->readOnly() && !p->persistent(), "the store says it is read-only") &
                  expectTrue(fl::log::contains("cannot be written; the stored progress is shown, but changes made in "
                                               "this run cannot be kept"),
                             "the log says changes cannot be kept");
        p->setInt("PassedLevel", 4);
        p->remove("xiGuaKey");
        ok &= expectTrue(p->getInt("PassedLevel") == 4 && !p->has("xiGuaKey"), "changes last for the run");
        ok &= expectTrue(!fl::log::contains("cannot store"), "no error for each change");
        auto again = Prefs::open(dir.path());
        ok &= expectTrue(again->getInt("PassedLevel") == 3 && again->has("xiGuaKey"), "nothing was written");
        return ok;
    }));
}

TEST_F(PrefsReadOnlyTest, ChangesStillInTheWriteAheadLogOfAKilledRunAreShown) {
    // The files as a killed run leaves them: the last change only in the log beside the store.
    fl::test::TempFolder live;
    auto p = Prefs::open(live.path());
    p->setInt("PassedLevel", 2);
    p->setInt("Stars", 5);
    for (const char* name : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm"})
        if (fs::exists(live / name)) fs::copy_file(live / name, dir / name);
    ASSERT_TRUE(fs::exists(dir / "prefs.sqlite-wal"));
    for (const auto& e : fs::directory_iterator(dir.path())) ::chmod(e.path().c_str(), 0444);
    ::chmod(dir.path().c_str(), 0555);
    EXPECT_TRUE(asOrdinaryUser([&] {
        auto q = Prefs::open(dir.path());
        return expectTrue(q->getInt("PassedLevel") == 2 && q->getInt("Stars") == 5, "the logged changes are read") &
               expectTrue(q->readOnly(), "read-only");
    }));
}

TEST_F(PrefsReadOnlyTest, AReadOnlyFolderWithoutAStoreStartsEmptyInMemory) {
    ::chmod(dir.path().c_str(), 0555);
    EXPECT_TRUE(asOrdinaryUser([&] {
        auto p = Prefs::open(dir.path());
        p->setInt("PassedLevel", 1);
        return expectTrue(!p->persistent() && !p->readOnly(), "kept in memory") &
               expectTrue(p->getInt("PassedLevel") == 1, "values last for the run") &
               expectTrue(fl::log::contains("kept in memory only"), "the log says so");
    }));
}

}  // namespace
