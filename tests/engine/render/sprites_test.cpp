/*
 * Checks how pictures are loaded by path into sprites, kept, and drawn on a headless renderer. The
 * fixture empties the sprite cache and the log before each test, so pointer comparisons, the list
 * of misses and log counts start from nothing. Equal picture pointers stand for a cache hit,
 * different ones for a picture made anew. The last test also turns on the picture cache on disk, a
 * setting that outlives the test unless it is set back.
 */
#include "engine/core/log.h"
#include "engine/render/picture_cache.h"
#include "engine/render/renderer.h"
#include "engine/render/sprites.h"
#include "render_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace fl {
namespace {

class Sprites : public ::testing::Test {
protected:
    void SetUp() override {
        clearSpriteCache();
        log::clear();
    }
};

TEST_F(Sprites, LoadsAnSvgByPathAtItsNativeSizeAndCachesIt) {
    Sprite s = loadSprite("test/red_square");
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s.rect, (PixelRect{0, 0, 64, 64}));
    EXPECT_EQ(s.pivot, (Vec2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(s.pixelsPerUnit, 100);
    EXPECT_EQ(s.nativeSize(), (Vec2{64, 64}));
    EXPECT_EQ(s.picture->pixel(32, 32), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(loadSprite("test/red_square").picture, s.picture);  // rasterised once
    // The path also loads with its extension written out. Just the width is compared, so this does
    // not promise that both spellings share one picture.
    EXPECT_EQ(loadSprite("test/red_square.svg").picture->width(), 64);
}

TEST_F(Sprites, FallsBackToPng) {
    Sprite s = loadSprite("test/palette");
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s.rect, (PixelRect{0, 0, 4, 2}));
    EXPECT_EQ(s.picture->pixel(3, 1), (Rgba8{255, 255, 0, 255}));
}

TEST_F(Sprites, ScaledSvgHasMorePixelsButTheSameNativeSize) {
    Sprite s = loadSprite("test/two_tone", 2.0f);
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s.picture->width(), 120);
    EXPECT_EQ(s.picture->height(), 80);
    // Scale 2 doubles both the pixels (60×40 to 120×80) and the pixels per unit (100 to 200), so
    // 120 / 200 = 60 / 100 and the sprite is drawn no larger.
    EXPECT_FLOAT_EQ(s.pixelsPerUnit, 200);
    EXPECT_EQ(s.nativeSize(), (Vec2{60, 40}));
    // The scale helps tell cached pictures apart; a match on the path alone would return the
    // 120×80 picture here.
    EXPECT_NE(loadSprite("test/two_tone").picture, s.picture);
}

TEST_F(Sprites, MissingSpriteWarnsOnceAndDrawsNothing) {
    for (const char* path : {"test/no_such_sprite", "../outside", ""}) {
        log::clear();
        EXPECT_TRUE(loadSprite(path).empty()) << path;
        EXPECT_TRUE(loadSprite(path).empty()) << path;
        EXPECT_EQ(log::count(std::string("sprite \"") + path + "\""), 1u) << path;
    }
    auto r = createHeadlessRenderer(16, 16);
    DrawList list;
    list.addSprite(loadSprite("test/no_such_sprite"), Transform2D::translation(8, 8));
    // The list takes no command for an empty sprite, so the frame below shows nothing but its
    // clear colour.
    EXPECT_TRUE(list.empty());
    r->beginFrame(Rgba8::white());
    r->draw(list);
    r->endFrame();
    Picture frame = r->readPixels();
    for (Rgba8 c : frame.pixels(frame.bounds())) ASSERT_EQ(c, Rgba8::white());
}

TEST_F(Sprites, EveryMissAskedForIsListedOnceUntilTheCacheIsCleared) {
    EXPECT_TRUE(missingSprites().empty());
    loadSprite("test/red_square");
    loadSprite("test/zz_missing");
    loadSprite("test/aa_missing", 2.0f);
    loadSprite("test/zz_missing");
    // The list is sorted by path: zz_missing was asked for first and twice, yet stands last and
    // once. The scale of 2 leaves no trace in the entry.
    EXPECT_EQ(missingSprites(), (std::vector<std::string>{"test/aa_missing", "test/zz_missing"}));
    clearSpriteCache();
    EXPECT_TRUE(missingSprites().empty());
}

TEST_F(Sprites, LoadedBeforeAnyRendererAndDrawnByTwo) {
    Sprite s = loadSprite("test/red_square");
    // Each pass has a renderer of its own, and the first is gone when the second starts. Each must
    // therefore make its own texture from the shared picture.
    for (int i = 0; i < 2; ++i) {
        auto r = createHeadlessRenderer(64, 64);
        DrawList list;
        list.addSprite(s, Transform2D::translation(32, 32));
        r->beginFrame(Rgba8::black());
        r->draw(list);
        r->endFrame();
        EXPECT_EQ(r->readPixels().pixel(10, 50), (Rgba8{255, 0, 0, 255}));
        EXPECT_EQ(r->textureStats().created, 1u);
    }
}

TEST_F(Sprites, PartsOfOnePictureShareIt) {
    Sprite palette = loadSprite("test/palette");
    Sprite right = palette;
    right.rect = PixelRect{2, 0, 2, 2};
    EXPECT_EQ(right.picture, palette.picture);
    // Columns 2 and 3 of a 4-pixel-wide picture start at 2 / 4 = 0.5 and span 2 / 4 = 0.5; the
    // full height gives 0 and 1.
    EXPECT_EQ(right.uv(), (RectF{0.5f, 0.0f, 0.5f, 1.0f}));
    auto r = createHeadlessRenderer(20, 20);
    DrawList list;
    right.pivot = {0, 1};  // top-left
    list.addSprite(right, Transform2D::scaling(10, 10));
    r->beginFrame(Rgba8::black());
    r->draw(list);
    r->endFrame();
    Picture frame = r->readPixels();
    // Smooth scaling blends neighbouring pixels a little; the colours are those of the part.
    EXPECT_TRUE(near(frame.pixel(5, 5), Rgba8{0, 0, 255, 255}, 40));     // palette (2,0)
    EXPECT_TRUE(near(frame.pixel(15, 15), Rgba8{255, 255, 0, 255}, 40));  // palette (3,1)
}

TEST_F(Sprites, SvgSpritesAreKeptInThePictureCache) {
    std::string pattern = (std::filesystem::temp_directory_path() / "fl-sprites-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real folder name from here on.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    setPictureCacheFolder(pattern);
    Sprite first = loadSprite("test/red_square");
    ASSERT_FALSE(first.empty());
    std::size_t files = 0;
    for (auto& e : std::filesystem::directory_iterator(pattern)) files += e.path().extension() == ".pic";
    EXPECT_EQ(files, 1u);
    // A later run (a cleared sprite cache) reads the stored pixels back.
    clearSpriteCache();
    Sprite second = loadSprite("test/red_square");
    ASSERT_FALSE(second.empty());
    // A new pointer rules out the cache in memory, so the equal bytes below come from a second
    // load.
    EXPECT_NE(second.picture, first.picture);
    EXPECT_TRUE(std::equal(first.picture->bytes().begin(), first.picture->bytes().end(),
                           second.picture->bytes().begin(), second.picture->bytes().end()));
    EXPECT_EQ(log::count("damaged"), 0u);
    // Set back before the folder is deleted, so that later loads do not use a folder that is gone.
    setPictureCacheFolder({});
    std::filesystem::remove_all(pattern);
}

}  // namespace
}  // namespace fl
