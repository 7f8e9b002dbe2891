/*
 * Runs the picture cache against a real folder made afresh for each fixture test. A key built from
 * the source bytes and the scale names one .pic entry; loadSvgCached looks that entry up and, on a
 * miss, rasterises the SVG and stores the result. SetUp points the process-wide cache at the
 * test's folder, so the loader, pictureCache() and the tests' own file reads all see the same
 * entries. The log is cleared there too, because several tests count its "damaged" lines. The hash
 * test at the end needs no folder.
 */
#include "engine/core/log.h"
#include "engine/render/picture_cache.h"
#include "render_test_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace fl {
namespace {

namespace fs = std::filesystem;

// One flat colour fills the whole drawing, so a test may sample any pixel. The default side of 40
// is what the width checks of 40, and 80 at scale 2, rest on.
std::string svgOf(const char* fill, int size = 40) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 {0} {0}">)"
                       R"(<rect x="0" y="0" width="{0}" height="{0}" fill="{1}"/></svg>)",
                       size, fill);
}

std::vector<std::uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }

// A file that cannot be opened gives an empty vector, not an error.
std::vector<std::uint8_t> readFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& file, const std::vector<std::uint8_t>& bytes) {
    // Truncating matters when a damaged, shorter version replaces an entry: no old tail may
    // survive.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Blue holds the seed itself, so pictures made from two different seeds differ in every pixel and
// a mixture of both matches neither.
Picture pattern(int w, int h, std::uint8_t seed) {
    Picture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.setPixel(x, y, Rgba8{std::uint8_t(x * 7 + seed), std::uint8_t(y * 5), std::uint8_t(seed), 255});
    return p;
}

bool samePixels(const Picture& a, const Picture& b) {
    // Sizes are compared first, so std::equal, which takes no end for b, cannot run past b's
    // bytes.
    return a.width() == b.width() && a.height() == b.height() &&
           std::equal(a.bytes().begin(), a.bytes().end(), b.bytes().begin());
}

class PictureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so it needs a writable string.
        std::string pattern = (fs::temp_directory_path() / "fl-piccache-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        // The subfolder is not created here, so storing also has to work when the folder does not
        // exist yet.
        folder_ = root_ + "/pictures";
        setPictureCacheFolder(folder_);
        log::clear();
    }
    void TearDown() override {
        // The setting outlives the fixture, so the cache is turned away from the folder before the
        // folder is deleted.
        setPictureCacheFolder({});
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    std::string writeSvg(const std::string& name, const std::string& text) {
        std::string file = root_ + "/" + name;
        writeFile(file, bytesOf(text));
        return file;
    }
    std::size_t entries() const {
        std::size_t n = 0;
        std::error_code ec;
        // With an error code, a missing folder yields an empty iteration, so the count is 0 and
        // nothing is thrown. Files with other extensions are not counted.
        for (auto& e : fs::directory_iterator(folder_, ec)) n += e.path().extension() == ".pic";
        return n;
    }

    std::string root_, folder_;
};

TEST_F(PictureCacheTest, StoredPictureReadsBackWholeAndOnlyUnderItsOwnKey) {
    PictureCache cache(folder_);
    PictureKey key = pictureKey(bytesOf(svgOf("red")), 1.0f);
    EXPECT_FALSE(cache.find(key));
    Picture p = pattern(33, 17, 9);
    // The key comes from an SVG and the pixels do not: the cache takes the caller's word that the
    // two belong together.
    ASSERT_TRUE(cache.store(key, p));
    auto back = cache.find(key);
    ASSERT_TRUE(back);
    EXPECT_TRUE(samePixels(*back, p));
    // Other source bytes, or the same bytes at another scale, are other entries.
    EXPECT_FALSE(cache.find(pictureKey(bytesOf(svgOf("blue")), 1.0f)));
    EXPECT_FALSE(cache.find(pictureKey(bytesOf(svgOf("red")), 2.0f)));
    // A plain miss must not be reported as damage.
    EXPECT_EQ(log::count("damaged"), 0u);
}

TEST_F(PictureCacheTest, SvgIsRasterisedOnceThenReadFromTheCache) {
    std::string file = writeSvg("a.svg", svgOf("#ff0000"));
    auto first = loadSvgCached(file);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->pixel(20, 20), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(entries(), 1u);
    // Put other pixels under the file's key: a second load shows them, so it
    // read the cache instead of rasterising again.
    PictureKey key = pictureKey(readFile(file), 1.0f);
    // The planted picture has the drawing's own 40 by 40 size and the key uses scale 1, so only
    // the pixels reveal where the second load got its picture.
    ASSERT_TRUE(pictureCache().store(key, pattern(40, 40, 3)));
    auto second = loadSvgCached(file);
    ASSERT_TRUE(second);
    EXPECT_TRUE(samePixels(*second, pattern(40, 40, 3)));
}

TEST_F(PictureCacheTest, ChangedFileOrSizeIsRasterisedAgain) {
    std::string file = writeSvg("b.svg", svgOf("#ff0000"));
    ASSERT_TRUE(loadSvgCached(file));
    // The path stays the same and only the contents change, which is enough because the key is
    // made from the bytes.
    writeSvg("b.svg", svgOf("#0000ff"));
    auto changed = loadSvgCached(file);
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->pixel(5, 5), (Rgba8{0, 0, 255, 255}));
    auto larger = loadSvgCached(file, 2.0f);
    ASSERT_TRUE(larger);
    EXPECT_EQ(larger->width(), 80);
    EXPECT_EQ(larger->pixel(70, 70), (Rgba8{0, 0, 255, 255}));
    auto again = loadSvgCached(file);  // the first size is still kept beside it
    ASSERT_TRUE(again);
    EXPECT_EQ(again->width(), 40);
    // Red at scale 1, blue at scale 1 and blue at scale 2: changing the file does not remove the
    // entry of its old contents.
    EXPECT_EQ(entries(), 3u);
}

TEST_F(PictureCacheTest, DamagedFilesAreDetectedIgnoredAndReplaced) {
    std::string file = writeSvg("c.svg", svgOf("#00ff00"));
    std::string other = writeSvg("d.svg", svgOf("#ffffff", 20));
    // The source file is not touched again, so key and entry path stay valid for all the cases
    // below.
    const PictureKey key = pictureKey(readFile(file), 1.0f);
    const std::string entry = pictureCache().pathOf(key);
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
    } cases[] = {
        {"a pixel changed", [](auto& b) { b[b.size() / 2] ^= 0x40; }},
        {"last byte cut off", [](auto& b) { b.pop_back(); }},
        {"cut inside the header", [](auto& b) { b.resize(12); }},
        {"empty", [](auto& b) { b.clear(); }},
        {"one byte too many", [](auto& b) { b.push_back(0); }},
        {"not a cached picture", [](auto& b) { b[0] = 'X'; }},
        {"the size in the header changed", [](auto& b) { b[24] ^= 1; }},
        {"another picture's file", [&](auto& b) {
             // This entry is whole and consistent in itself but belongs to another key, so it can
             // only be caught by comparing the key asked for with what the file holds. A failed
             // assertion here leaves only the lambda.
             ASSERT_TRUE(loadSvgCached(other));
             b = readFile(pictureCache().pathOf(pictureKey(readFile(other), 1.0f)));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Makes sure a whole entry exists to be damaged; after the first round it is the one
        // stored at the end of the round before.
        ASSERT_TRUE(loadSvgCached(file));
        std::vector<std::uint8_t> bytes = readFile(entry);
        ASSERT_FALSE(bytes.empty());
        c.damage(bytes);
        writeFile(entry, bytes);
        // Cleared right before the lookup, so the single "damaged" line counted below comes from
        // that lookup.
        log::clear();
        EXPECT_FALSE(pictureCache().find(key));
        EXPECT_EQ(log::count("damaged"), 1u);
        // The lookup itself removes the bad file.
        EXPECT_FALSE(fs::exists(entry));
        // The next load rasterises the file again and stores a whole entry.
        auto picture = loadSvgCached(file);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width(), 40);
        EXPECT_EQ(picture->pixel(10, 10), (Rgba8{0, 255, 0, 255}));
        // Looking in the cache directly shows that the load stored its result and did not merely
        // return it.
        auto stored = pictureCache().find(key);
        ASSERT_TRUE(stored);
        EXPECT_TRUE(samePixels(*stored, *picture));
    }
}

TEST_F(PictureCacheTest, WritersAtOnceNeverLeaveAHalfWrittenEntry) {
    // Copies of the game starting together store the same entry while others
    // read it: the entry is replaced whole, so a reader always finds one of
    // the whole pictures, never a missing, mixed or cut one.
    PictureCache cache(folder_);
    const PictureKey key = pictureKey(bytesOf(svgOf("red")), 1.0f);
    const Picture a = pattern(300, 200, 1), b = pattern(300, 200, 2);
    // Stored before any thread starts, so a reader that finds nothing is an error and not just
    // early.
    ASSERT_TRUE(cache.store(key, a));
    std::atomic<int> bad{0}, seen{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 25; ++i) {
                // Threads 0, 2 and 4 write, with 0 and 4 storing a and 2 storing b; threads 1, 3
                // and 5 read.
                if (t % 2 == 0) {
                    if (!cache.store(key, t % 4 == 0 ? a : b)) ++bad;
                    continue;
                }
                auto got = cache.find(key);
                if (got && (samePixels(*got, a) || samePixels(*got, b)))
                    ++seen;
                else
                    ++bad;
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(bad.load(), 0);
    // Three readers with 25 lookups each must all have seen a whole picture.
    EXPECT_EQ(seen.load(), 3 * 25);
    EXPECT_EQ(log::count("damaged"), 0u);
    std::size_t files = 0;  // no temporary file left behind
    // Every regular file is counted whatever its extension, since entries() would overlook a
    // leftover temporary file.
    for (auto& e : fs::directory_iterator(folder_)) files += e.is_regular_file();
    EXPECT_EQ(files, 1u);
    EXPECT_EQ(entries(), 1u);
}

TEST_F(PictureCacheTest, WithoutAUsableFolderPicturesAreStillRasterised) {
    std::string file = writeSvg("e.svg", svgOf("#ff0000"));
    // A regular file stands where a parent folder would be needed, so the folder below it cannot
    // be created.
    writeFile(root_ + "/blocked", {1, 2, 3});
    for (std::string folder : {std::string(), root_ + "/blocked/pictures"}) {
        SCOPED_TRACE(folder);
        setPictureCacheFolder(folder);
        auto picture = loadSvgCached(file);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->pixel(1, 1), (Rgba8{255, 0, 0, 255}));
        // Storing reports the failure, while the load above succeeded without passing it on.
        EXPECT_FALSE(PictureCache(folder).store(pictureKey(readFile(file), 1.0f), *picture));
    }
    // The unusable folder is still set here, so a missing or unreadable source must fail without
    // any help from the cache.
    EXPECT_FALSE(loadSvgCached(root_ + "/missing.svg"));
    EXPECT_FALSE(loadSvgCached(writeSvg("bad.svg", "not a picture")));
}

TEST(PictureHash, DependsOnEveryByteAndTheSeed) {
    std::vector<std::uint8_t> bytes(1000);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 31);
    const std::uint64_t h = hashBytes(bytes);
    EXPECT_EQ(hashBytes(bytes), h);
    EXPECT_NE(hashBytes(bytes, 1), h);
    // One bit is flipped at the first byte, on both sides of the 32 byte mark and at the very last
    // byte, so a hash that works in blocks and forgets its tail would be caught.
    for (std::size_t at : {0u, 7u, 31u, 32u, 500u, 990u, 999u}) {
        auto changed = bytes;
        changed[at] ^= 1;
        EXPECT_NE(hashBytes(changed), h) << at;
    }
    EXPECT_NE(hashBytes(std::span(bytes).first(999)), h);
}

}  // namespace
}  // namespace fl
