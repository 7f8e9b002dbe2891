#include "engine/core/log.h"
#include "engine/render/sprite_prefetch.h"
#include "engine/render/sprites.h"

#include <gtest/gtest.h>

namespace fl {
namespace {

class SpritePrefetch : public ::testing::Test {
protected:
    void SetUp() override {
        clearSpriteCache();
        log::clear();
    }
    void TearDown() override { clearSpriteCache(); }
};

TEST_F(SpritePrefetch, ReadSpritesJoinTheCacheOnCollection) {
    prefetchSprites({{"test/red_square"}, {"test/two_tone", 2.0f}});
    waitForPrefetches();
    EXPECT_EQ(prefetchesPending(), 2u);  // read, waiting for the main thread
    std::vector<std::shared_ptr<const Picture>> got = collectPrefetchedSprites();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(prefetchesPending(), 0u);
    // loadSprite hands out the pictures read ahead.
    Sprite red = loadSprite("test/red_square");
    Sprite big = loadSprite("test/two_tone", 2.0f);
    EXPECT_TRUE(red.picture == got[0] || red.picture == got[1]);
    EXPECT_TRUE(big.picture == got[0] || big.picture == got[1]);
    EXPECT_EQ(big.picture->width(), 120);
    EXPECT_FLOAT_EQ(big.pixelsPerUnit, 200);
    EXPECT_EQ(red.picture->pixel(32, 32), (Rgba8{255, 0, 0, 255}));
    EXPECT_TRUE(collectPrefetchedSprites().empty());
}

TEST_F(SpritePrefetch, LoadingASpriteOnItsWayTakesThatReadInsteadOfASecond) {
    prefetchSprites({{"test/red_square"}, {"test/white_square"}});
    Sprite red = loadSprite("test/red_square");  // may wait for the worker
    ASSERT_FALSE(red.empty());
    EXPECT_EQ(red.picture->pixel(1, 1), (Rgba8{255, 0, 0, 255}));
    waitForPrefetches();
    // Only the other one is left to collect; the first is not made twice.
    std::vector<std::shared_ptr<const Picture>> rest = collectPrefetchedSprites();
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(loadSprite("test/white_square").picture, rest[0]);
    EXPECT_EQ(loadSprite("test/red_square").picture, red.picture);
    EXPECT_EQ(prefetchesPending(), 0u);
}

TEST_F(SpritePrefetch, LoadedRepeatedOrMissingSpritesAreNotReadAgain) {
    Sprite red = loadSprite("test/red_square");
    prefetchSprites({{"test/red_square"}, {"test/red_square", 0.0f}});  // scale 0 is taken as 1, like loadSprite
    EXPECT_EQ(prefetchesPending(), 0u);
    prefetchSprites({{"test/no_such_sprite"}, {"test/no_such_sprite"}});
    EXPECT_EQ(prefetchesPending(), 1u);
    waitForPrefetches();
    EXPECT_TRUE(collectPrefetchedSprites().empty());
    // Read ahead only (a scene's remembered list may name a picture it no
    // longer uses): nothing is reported until the game asks for it.
    EXPECT_EQ(log::count("sprite \"test/no_such_sprite\" not found"), 0u);
    EXPECT_TRUE(missingSprites().empty());
    EXPECT_TRUE(loadSprite("test/no_such_sprite").empty());
    EXPECT_TRUE(loadSprite("test/no_such_sprite").empty());
    EXPECT_EQ(log::count("sprite \"test/no_such_sprite\" not found"), 1u);  // reported once
    EXPECT_EQ(missingSprites(), std::vector<std::string>{"test/no_such_sprite"});
    prefetchSprites({{"test/no_such_sprite"}});
    EXPECT_EQ(prefetchesPending(), 0u);
    EXPECT_EQ(loadSprite("test/red_square").picture, red.picture);
}

TEST_F(SpritePrefetch, RecordingListsWhatWasAskedForOnceInOrder) {
    loadSprite("test/white_square");  // before the recording: not in it
    beginSpriteRecording();
    loadSprite("test/red_square");
    loadSprite("test/two_tone", 2.0f);
    loadSprite("test/red_square");
    loadSprite("test/white_square");  // already loaded still counts
    loadSprite("test/two_tone");
    std::vector<SpriteRequest> want = {
        {"test/red_square"}, {"test/two_tone", 2.0f}, {"test/white_square"}, {"test/two_tone"}};
    EXPECT_EQ(endSpriteRecording(), want);
    loadSprite("test/palette");
    beginSpriteRecording();
    EXPECT_TRUE(endSpriteRecording().empty());
}

}  // namespace
}  // namespace fl
