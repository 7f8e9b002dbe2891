/*
 * Checks that Prefs gives back what was stored, with its type, both at once and after the store is
 * closed and opened again, and that it still works in memory when no file can be used. Many tests
 * hold the first store in an inner scope, so its destructor closes it before the next open reads
 * the file. The helpers put and expectStored choose setter and getter by the type held in the
 * variant. Later tests switch folders in place, use the process-wide store and delete the files.
 */
#include "engine/platform/prefs.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <filesystem>
#include <climits>
#include <cmath>
#include <limits>

namespace {

using fl::PrefValue;
using fl::Prefs;

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override { fl::log::clear(); }
    // Each call makes a new store on the same folder, so calling it again after the first has
    // closed tests what reached the disk.
    std::unique_ptr<Prefs> open() { return Prefs::open(dir.path()); }
    fl::test::TempFolder dir;
};

// get_if gives null for a type the variant does not hold, so exactly one of the three setters
// runs.
void put(Prefs& p, const std::string& key, const PrefValue& v) {
    if (const int* i = std::get_if<int>(&v)) p.setInt(key, *i);
    if (const float* f = std::get_if<float>(&v)) p.setFloat(key, *f);
    if (const std::string* s = std::get_if<std::string>(&v)) p.setString(key, *s);
}

// Reads the key back with the getter of the value's own type and a default
// that differs from the value.
void expectStored(const Prefs& p, const std::string& key, const PrefValue& v) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(p.has(key));
    if (const int* i = std::get_if<int>(&v)) {
        // A stored 1 is read with default 2, any other value with default 1, so a lost key cannot
        // pass by returning its default.
        EXPECT_EQ(p.getInt(key, *i == 1 ? 2 : 1), *i);
    }
    if (const float* f = std::get_if<float>(&v)) {
        const float got = p.getFloat(key, *f == 1.0f ? 2.0f : 1.0f);
        // Bit for bit, so a trip through double or text would show.
        EXPECT_EQ(std::signbit(got), std::signbit(*f));
        // Alone this would accept 0.0f for a stored -0.0f, since the two compare equal; the sign
        // check before it tells them apart.
        EXPECT_EQ(got, *f);
    }
    if (const std::string* s = std::get_if<std::string>(&v)) {
        EXPECT_EQ(p.getString(key, "<default>"), *s);
    }
}

// Values at the edges of each type. The text with a NUL is built with its length, 3, or it would
// end after the "a"; the one with quotes would break an SQL statement it was pasted into.
const std::vector<std::pair<std::string, PrefValue>>& roundTripCases() {
    static const std::vector<std::pair<std::string, PrefValue>> cases = {
        {"int.zero", 0},
        {"int.negative", -42},
        {"int.min", INT_MIN},
        {"int.max", INT_MAX},
        {"float.half", 0.5f},
        {"float.third", 1.0f / 3.0f},
        {"float.negative.zero", -0.0f},
        {"float.tiny", FLT_TRUE_MIN},
        {"float.max", FLT_MAX},
        {"float.infinity", std::numeric_limits<float>::infinity()},
        {"text.empty", std::string()},
        {"text.ascii", std::string("hello")},
        {"text.chinese", std::string("西瓜小屋")},
        {"text.with.nul", std::string("a\0b", 3)},
        {"text.quotes", std::string("it's \"fine\"; DROP TABLE prefs;")},
    };
    return cases;
}

TEST_F(PrefsTest, ValuesRoundTripInMemoryAndAcrossReopen) {
    {
        auto p = open();
        ASSERT_TRUE(p->persistent());
        for (const auto& [key, value] : roundTripCases()) put(*p, key, value);
        // Reading starts after all keys are written, so a write that disturbed another key would
        // show here.
        for (const auto& [key, value] : roundTripCases()) expectStored(*p, key, value);
    }
    auto again = open();
    for (const auto& [key, value] : roundTripCases()) expectStored(*again, key, value);
}

TEST_F(PrefsTest, MissingKeysGiveTheDefault) {
    auto p = open();
    EXPECT_FALSE(p->has("nothing"));
    EXPECT_EQ(p->getInt("nothing", 7), 7);
    EXPECT_EQ(p->getFloat("nothing", 2.5f), 2.5f);
    EXPECT_EQ(p->getString("nothing", "none"), "none");
    // Without a given default the int getter answers 0.
    EXPECT_EQ(p->getInt("nothing"), 0);
    EXPECT_EQ(p->getString("nothing"), "");
}

TEST_F(PrefsTest, Utf8KeysAreDistinctAndSurviveReopen) {
    // The two spellings of "clé" look alike but differ in bytes: one has a ready-made é, the other
    // an e followed by a combining accent. They must stay two keys, as must the pair that differs
    // by a trailing space.
    const std::vector<std::pair<std::string, int>> keys = {
        {"权限获取", 1}, {"权限", 2}, {"权限获取 ", 3}, {"clé", 4}, {"cle\u0301", 5}, {"🍉", 6}, {"", 7},
    };
    {
        auto p = open();
        for (const auto& [key, v] : keys) p->setInt(key, v);
    }
    auto p = open();
    // No key holds -1, so a lost key is told from a stored one.
    for (const auto& [key, v] : keys) EXPECT_EQ(p->getInt(key, -1), v) << key;
}

TEST_F(PrefsTest, ReadingWithAnotherTypeGivesTheDefault) {
    struct Case {
        const char* key;
        PrefValue stored;
    };
    // The same five in three types. Even 5.0f, which would convert to an int without loss, must
    // give getInt's default.
    const Case cases[] = {{"as.int", 5}, {"as.float", 5.0f}, {"as.text", std::string("5")}};
    auto p = open();
    for (const Case& c : cases) put(*p, c.key, c.stored);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        fl::log::clear();
        // The indexes follow the order of the types in PrefValue: int, float, string.
        const bool isInt = c.stored.index() == 0, isFloat = c.stored.index() == 1, isText = c.stored.index() == 2;
        EXPECT_EQ(p->getInt(c.key, -1), isInt ? 5 : -1);
        EXPECT_EQ(p->getFloat(c.key, -1.0f), isFloat ? 5.0f : -1.0f);
        EXPECT_EQ(p->getString(c.key, "d"), isText ? "5" : "d");
        // One debug line for each of the two mismatched reads.
        EXPECT_EQ(fl::log::count(std::string("'") + c.key + "' holds"), 2u);
        // A read with the wrong type leaves the stored value in place.
        EXPECT_TRUE(p->has(c.key));
    }
}

TEST_F(PrefsTest, WritingAnotherTypeReplacesTheValue) {
    {
        auto p = open();
        p->setInt("mode", 3);
        // A key holds one value whatever its type, so the text takes the place of the 3, and
        // getInt then falls back to -1.
        p->setString("mode", "night");
    }
    auto p = open();
    EXPECT_EQ(p->getString("mode"), "night");
    EXPECT_EQ(p->getInt("mode", -1), -1);
}

TEST_F(PrefsTest, RemoveAndRemoveAllPersistAcrossReopen) {
    {
        auto p = open();
        p->setInt("a", 1);
        p->setFloat("b", 2.0f);
        p->setString("c", "three");
        p->remove("b");
        // Removing a key that was never stored must do no harm to the others.
        p->remove("never.stored");
        EXPECT_FALSE(p->has("b"));
    }
    {
        auto p = open();
        EXPECT_EQ(p->getInt("a"), 1);
        EXPECT_FALSE(p->has("b"));
        EXPECT_EQ(p->getString("c"), "three");
        p->removeAll();
        EXPECT_FALSE(p->has("a"));
        EXPECT_FALSE(p->has("c"));
    }
    {
        auto p = open();
        EXPECT_FALSE(p->has("a"));
        EXPECT_FALSE(p->has("c"));
        // The emptied store is still a working one.
        p->setInt("a", 9);
    }
    EXPECT_EQ(open()->getInt("a"), 9);
}

TEST_F(PrefsTest, RewritingAfterRemoveStoresAgain) {
    {
        auto p = open();
        p->setInt("stars", 3);
        p->remove("stars");
        // The value is the same as before the removal. A store that skips unchanged writes must
        // forget the 3 when it is removed, or this write would be lost.
        p->setInt("stars", 3);
    }
    EXPECT_EQ(open()->getInt("stars"), 3);
}

TEST_F(PrefsTest, NotANumberIsRefusedAndTheOldValueKept) {
    {
        auto p = open();
        p->setFloat("volume", 0.75f);
        // The write is dropped as a whole: 0.75 stays both in the open store and in the file read
        // afterwards.
        p->setFloat("volume", std::numeric_limits<float>::quiet_NaN());
        EXPECT_EQ(p->getFloat("volume"), 0.75f);
        EXPECT_TRUE(fl::log::contains("not storing 'volume'"));
    }
    EXPECT_EQ(open()->getFloat("volume"), 0.75f);
}

TEST_F(PrefsTest, UnusableFolderKeepsPreferencesInMemory) {
    // A folder below a plain file can never be created, whoever we run as.
    ASSERT_TRUE(fl::files::writeText(dir / "plain", "x"));
    auto p = Prefs::open(dir / "plain/data");
    EXPECT_FALSE(p->persistent());
    EXPECT_EQ(p->filePath(), "");
    EXPECT_TRUE(fl::log::contains("kept in memory only"));
    // Setting, reading and removing must work as usual for the run, although nothing reaches the
    // disk.
    p->setInt("level", 4);
    p->setString("名字", "小明");
    EXPECT_EQ(p->getInt("level"), 4);
    EXPECT_EQ(p->getString("名字"), "小明");
    p->remove("level");
    EXPECT_FALSE(p->has("level"));
}

TEST_F(PrefsTest, InMemoryStoreWorksWithoutAFile) {
    auto p = Prefs::inMemory();
    EXPECT_FALSE(p->persistent());
    p->setFloat("speed", 1.5f);
    EXPECT_EQ(p->getFloat("speed"), 1.5f);
    p->removeAll();
    EXPECT_FALSE(p->has("speed"));
}

TEST_F(PrefsTest, ReopenSwitchesFoldersInPlace) {
    fl::test::TempFolder other;
    auto p = open();
    p->setInt("where", 1);
    // reopen changes the folder behind the same object, so references handed out earlier stay
    // valid.
    Prefs& same = *p;
    same.reopen(other.path());
    EXPECT_EQ(same.filePath(), other / "prefs.sqlite");
    EXPECT_FALSE(same.has("where"));
    same.setInt("where", 2);
    // Going back finds the 1 that was stored before the switch; the 2 written meanwhile belongs to
    // the other folder, as the last check confirms.
    same.reopen(dir.path());
    EXPECT_EQ(same.getInt("where"), 1);
    EXPECT_EQ(Prefs::open(other.path())->getInt("where"), 2);
}

TEST_F(PrefsTest, ProcessStoreOpensInTheDataFolder) {
    // Point the data folder at the test folder before the first use, so the
    // process store never touches the real one.
    fl::setDataFolders(dir / "data", dir / "data/cache");
    fl::Prefs& p = fl::prefs();
    EXPECT_EQ(p.filePath(), dir / "data/prefs.sqlite");
    // Later calls return the same object, not a second store.
    EXPECT_EQ(&p, &fl::prefs());
    p.setInt("opened", 1);
    // A second store on the same file sees the write while the process store is still open.
    EXPECT_EQ(Prefs::open(dir / "data")->getInt("opened"), 1);

    fl::setDataFolders(dir / "moved", dir / "moved/cache");
    // The process store is moved by an explicit reopen, after which it answers from the new, empty
    // folder.
    p.reopen(fl::persistentDataPath());
    EXPECT_EQ(p.filePath(), dir / "moved/prefs.sqlite");
    EXPECT_FALSE(p.has("opened"));
    fl::setDataFolders("", "");
}

}  // namespace

namespace {

TEST_F(PrefsTest, DeletingTheStoreRemovesItsFilesAndNothingElse) {
    // The temporary store closes at the end of this statement, before files are planted beside it.
    open()->setInt("PassedLevel", 3);
    // The first three names belong to SQLite's own working files and must go. The other four only
    // resemble the store or lie in a subfolder, and must stay.
    for (const char* name : {"prefs.sqlite-wal", "prefs.sqlite-shm", "prefs.sqlite-journal", "prefs.sqlite.damaged-1",
                             "prefs.sqlite.old", "notes.txt", "keep/prefs.sqlite"}) {
        std::filesystem::create_directories(std::filesystem::path(dir / name).parent_path());
        ASSERT_TRUE(fl::files::writeText(dir / name, "x"));
    }
    std::vector<std::string> deleted = Prefs::deleteFiles(dir.path());
    // The order of the returned list is not part of the check, so it is sorted to match the
    // expected one.
    std::sort(deleted.begin(), deleted.end());
    EXPECT_EQ(deleted, (std::vector<std::string>{dir / "prefs.sqlite", dir / "prefs.sqlite-journal",
                                                 dir / "prefs.sqlite-shm", dir / "prefs.sqlite-wal"}));
    for (const char* kept : {"prefs.sqlite.damaged-1", "prefs.sqlite.old", "notes.txt", "keep/prefs.sqlite"})
        EXPECT_TRUE(fl::files::exists(dir / kept)) << kept;
    // This open finds nothing stored and also creates the single file that the next line deletes.
    EXPECT_FALSE(open()->has("PassedLevel"));
    EXPECT_TRUE(Prefs::deleteFiles(dir.path() + "/").size() == 1) << "only the file the open just made";
    EXPECT_TRUE(Prefs::deleteFiles(dir / "no-such-folder").empty());
}

TEST_F(PrefsTest, ReopeningTheFolderInUseKeepsTheStoreAsItIs) {
    auto p = open();
    p->setInt("Stars", 2);
    fl::log::clear();
    // Reopening the folder already in use must not load the store again; a fresh load would write
    // a "prefs: " line to the log.
    p->reopen(dir.path());
    EXPECT_FALSE(fl::log::contains("prefs: ")) << "opened once, logged once";
    EXPECT_EQ(p->getInt("Stars"), 2);
    fl::test::TempFolder other;
    p->reopen(other.path());
    // A real change of folder does load, and reports 0 keys for the new store.
    EXPECT_TRUE(fl::log::contains("prefs: 0 keys from " + other / "prefs.sqlite"));
    EXPECT_FALSE(p->has("Stars"));
    p->reopen(dir.path());
    EXPECT_EQ(p->getInt("Stars"), 2);
}

}  // namespace
