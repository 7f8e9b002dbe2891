/*
 * Tests the file helpers against real files in a temporary folder: whole-file reads and writes,
 * folder creation and bulk deletion. Most tests build a small tree, make one call and then compare
 * the full listing from namesIn() with the expected set, so stray or missing entries both show.
 * Failures are expected as return values and log messages, with what was on disk left as it was.
 */
#include "engine/platform/files.h"

#include "engine/core/log.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;
namespace files = fl::files;

class FilesTest : public ::testing::Test {
protected:
    // Log checks search everything logged so far, so each test starts with an empty log.
    void SetUp() override { fl::log::clear(); }
    // Paths are relative to the folder and directories end in "/", so one set comparison covers
    // nested entries and tells a folder from a file of the same name.
    std::set<std::string> namesIn(const std::string& folder) const {
        std::set<std::string> out;
        for (const auto& e : fs::recursive_directory_iterator(folder))
            out.insert(fs::relative(e.path(), folder).string() + (e.is_directory() ? "/" : ""));
        return out;
    }
    fl::test::TempFolder dir;
};

TEST_F(FilesTest, BytesRoundTripExactly) {
    std::vector<std::uint8_t> bytes;
    // The cast wraps modulo 256 (i = 37 gives 259, stored as 3). As 7 is odd, each run of 256
    // bytes holds every byte value, zeros and line ends included, so text-style handling would
    // show up as a mismatch.
    for (int i = 0; i < 70000; ++i) bytes.push_back(static_cast<std::uint8_t>(i * 7));
    bytes[5] = 0;
    const std::string path = dir / "piece.bin";
    EXPECT_FALSE(files::exists(path));
    ASSERT_TRUE(files::writeBytes(path, bytes));
    EXPECT_TRUE(files::exists(path));
    EXPECT_EQ(files::readBytes(path), bytes);

    // An empty file has to read as a present but empty result, unlike a missing file, which gives
    // no result.
    ASSERT_TRUE(files::writeBytes(dir / "empty", std::vector<std::uint8_t>{}));
    const auto empty = files::readBytes(dir / "empty");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

TEST_F(FilesTest, AWriteClearsTheTemporaryFilesAKilledWriteOfTheSameFileLeft) {
    // What runs killed between making their temporary file and renaming it
    // leave (no process has a number that high), beside those of writers
    // still at work: this process and the first one.
    const std::string gone = "2147480000", alive = std::to_string(::getpid());
    // Both names have the full pattern: the target's name, ".tmp-", the number of a process that
    // is gone, and six characters.
    const std::set<std::string> left = {"tree.txt.tmp-" + gone + "-AbC123", "tree.txt.tmp-" + gone + "-zzzzzz"};
    // Each of these breaks the pattern in one way and has to survive: a live process, process 1,
    // another target file, five characters instead of six, no process number, or no temporary
    // marker. A looser match would delete a running writer's file or an unrelated one.
    const std::set<std::string> kept = {"tree.txt.tmp-" + alive + "-AbC123", "tree.txt.tmp-1-AbC123",
                                        "other.txt.tmp-" + gone + "-AbC123", "tree.txt.tmp-" + gone + "-short",
                                        "tree.txt.tmp-AbC123", "tree.txt.bak"};
    for (const auto& names : {left, kept})
        for (const auto& name : names) ASSERT_TRUE(files::writeText(dir / name, "left over"));
    // This write does the clearing; the expected listing is what had to be kept plus the new file.
    ASSERT_TRUE(files::writeText(dir / "tree.txt", "the tree"));
    std::set<std::string> after = kept;
    after.insert("tree.txt");
    EXPECT_EQ(namesIn(dir.path()), after);
    EXPECT_EQ(files::readText(dir / "tree.txt"), "the tree");
}

TEST_F(FilesTest, ReadingAMissingFileGivesNothing) {
    EXPECT_FALSE(files::readBytes(dir / "missing"));
    EXPECT_FALSE(files::readText(dir / "missing"));
    EXPECT_FALSE(files::exists(dir / "missing"));
    EXPECT_FALSE(files::exists(""));
}

TEST_F(FilesTest, WriteReplacesTheFileByRenameNotInPlace) {
    const std::string path = dir / "save.json";
    ASSERT_TRUE(files::writeText(path, "old progress"));
    // A reader that opened the old file keeps reading the old content: the
    // new bytes went to a new file, which then took the name.
    const int reader = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(reader, 0);
    ASSERT_TRUE(files::writeText(path, "new"));
    char buf[64] = {};
    const ssize_t n = ::read(reader, buf, sizeof buf);
    ::close(reader);
    // read() returns -1 on failure; that becomes length 0 here, since converting it to size_t
    // would ask for an enormous string.
    EXPECT_EQ(std::string(buf, n > 0 ? static_cast<std::size_t>(n) : 0), "old progress");
    EXPECT_EQ(files::readText(path), "new");
    // No temporary file is left beside it.
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"save.json"});
}

TEST_F(FilesTest, FailedWriteLeavesTheOldStateAndNoTemporaryFile) {
    ASSERT_TRUE(files::makeFolders(dir / "taken"));
    ASSERT_TRUE(files::writeText(dir / "taken/inside", "keep"));
    struct Case {
        const char* name;
        std::string path;
    };
    // The last two paths have no file name part, so there is nothing a finished temporary file
    // could be renamed to.
    const Case cases[] = {
        {"folder missing", dir / "no/such/folder/file"},
        {"a folder has the name", dir / "taken"},
        {"no file name", dir.path() + "/"},
        {"empty path", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so a message from an earlier case cannot satisfy the check below.
        fl::log::clear();
        EXPECT_FALSE(files::writeText(c.path, "data"));
        EXPECT_TRUE(fl::log::contains("files: cannot"));
    }
    EXPECT_EQ(files::readText(dir / "taken/inside"), "keep");
    // The listing also shows that writeText does not create missing parents: the first case leaves
    // no "no/" behind.
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"taken/", "taken/inside"}));
}

TEST_F(FilesTest, MakeFoldersCreatesParentsAndReportsAFileInTheWay) {
    EXPECT_TRUE(files::makeFolders(dir / "a/b/c"));
    EXPECT_TRUE(fs::is_directory(dir / "a/b/c"));
    EXPECT_TRUE(files::makeFolders(dir / "a/b/c"));  // already there
    ASSERT_TRUE(files::writeText(dir / "plain", "x"));
    EXPECT_FALSE(files::makeFolders(dir / "plain"));
    // A plain file cannot serve as a parent either, so the call fails whether the file is the last
    // part of the path or an earlier one.
    EXPECT_FALSE(files::makeFolders(dir / "plain/sub"));
    EXPECT_FALSE(files::makeFolders(""));
}

TEST_F(FilesTest, DeleteFilesUnderKeepsTheSuffixAndCounts) {
    const std::vector<std::string> tree = {
        "icon.png", "icon.png.meta", "sub/a.txt", "sub/a.txt.meta", "sub/deeper/b.meta.bak", "sub/deeper/.meta",
        "meta",     "sub/c.META",
    };
    struct Case {
        const char* keepSuffix;
        int deleted;
        std::set<std::string> left;  // files and folders still there
    };
    // Of the eight files, three end in ".meta", so five go. "meta" has no dot, "c.META" differs in
    // case and "b.meta.bak" has the suffix in the middle, so none of them is kept. An empty suffix
    // keeps no file at all. Folders stay even when emptied and are not counted.
    const Case cases[] = {
        {".meta", 5, {"icon.png.meta", "sub/", "sub/a.txt.meta", "sub/deeper/", "sub/deeper/.meta"}},
        {".png", 7, {"icon.png", "sub/", "sub/deeper/"}},
        {"", 8, {"sub/", "sub/deeper/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keepSuffix);
        const std::string root = dir / "cache";
        // The previous case deleted part of the tree, so each case rebuilds it from nothing;
        // remove_all accepts a folder that does not exist yet.
        fs::remove_all(root);
        for (const std::string& f : tree) {
            // For a top-level name such as "meta" the parent is root itself, so this also creates
            // root.
            ASSERT_TRUE(files::makeFolders(fs::path(root + "/" + f).parent_path().string()));
            ASSERT_TRUE(files::writeText(root + "/" + f, f));
        }
        EXPECT_EQ(files::deleteFilesUnder(root, c.keepSuffix), c.deleted);
        EXPECT_EQ(namesIn(root), c.left);
    }
}

TEST_F(FilesTest, DeleteFilesUnderRemovesLinksWithoutFollowingThem) {
    ASSERT_TRUE(files::makeFolders(dir / "outside"));
    ASSERT_TRUE(files::writeText(dir / "outside/precious", "x"));
    ASSERT_TRUE(files::makeFolders(dir / "cache"));
    fs::create_directory_symlink(dir / "outside", dir / "cache/link");
    // The link itself is the one deletion; following it would have removed the file in "outside".
    EXPECT_EQ(files::deleteFilesUnder(dir / "cache", ".meta"), 1);
    EXPECT_TRUE(files::exists(dir / "outside/precious"));
    // symlink_status looks at the link and not at its target, so even a dangling link would be
    // noticed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "cache/link")));
}

TEST_F(FilesTest, DeleteFilesUnderAMissingOrPlainFolderDeletesNothing) {
    EXPECT_EQ(files::deleteFilesUnder(dir / "missing", ".meta"), 0);
    ASSERT_TRUE(files::writeText(dir / "plain", "x"));
    // A plain file given as the folder is left alone, not treated as a tree of one file.
    EXPECT_EQ(files::deleteFilesUnder(dir / "plain", ".meta"), 0);
    EXPECT_TRUE(files::exists(dir / "plain"));
}

}  // namespace
