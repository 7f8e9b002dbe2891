/*
 * Follows a screenshot from request to exported file. A request stays pending until a finished
 * frame is handed to the service, which then stores one picture per requested size and raises
 * captureEnded once. A frame that cannot be read ends the capture too, but without pictures.
 */
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

using namespace fl;

TEST(Screenshot, CaptureOfTheNextFrameAtEachSizeAndItsNotice) {
    auto r = createHeadlessRenderer(64, 32);
    ASSERT_TRUE(r);
    ScreenshotService shots;
    int ended = 0;
    shots.captureEnded.addListener([&] { ++ended; });
    // Nothing asked: a finished frame takes nothing.
    r->beginFrame(Rgba8{10, 20, 30, 255});
    r->endFrame();
    shots.onFrameFinished(*r);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(shots.lastPicture().empty());

    // The empty entry asks for the frame's own size, 64x32 here; the second asks for a half-size
    // copy.
    shots.requestCapture({{}, {32, 16}});
    EXPECT_TRUE(shots.capturePending());
    DrawList list;
    list.addRect(RectF{0, 0, 32, 32}, Rgba8{255, 0, 0, 255});
    r->beginFrame(Rgba8{0, 0, 255, 255});
    r->draw(list);
    r->endFrame();
    // Called after endFrame, since an open frame cannot be read back.
    shots.onFrameFinished(*r);
    EXPECT_FALSE(shots.capturePending());
    // One event for the whole request, not one per size.
    EXPECT_EQ(ended, 1);
    ASSERT_EQ(shots.pictures().size(), 2u);
    EXPECT_EQ(shots.pictures()[0].width(), 64);
    EXPECT_EQ(shots.pictures()[1].width(), 32);
    EXPECT_EQ(shots.pictures()[1].height(), 16);
    // The left half is red, the right half blue, at both sizes.
    EXPECT_EQ(shots.pictures()[0].pixel(5, 5), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(shots.pictures()[0].pixel(60, 5), (Rgba8{0, 0, 255, 255}));
    // (3, 3) in the half-size copy corresponds to about (6, 6) in the frame, and (29, 3) to about
    // (58, 6), well to either side of the colour border at x = 32.
    EXPECT_EQ(shots.pictures()[1].pixel(3, 3), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(shots.pictures()[1].pixel(29, 3), (Rgba8{0, 0, 255, 255}));

    // The process id keeps test runs side by side out of each other's folder. The test does not
    // create the folder itself, so exportAll has to.
    auto dir = std::filesystem::temp_directory_path() / ("fairyland-shots-" + std::to_string(::getpid()));
    auto files = shots.exportAll(dir.string());
    ASSERT_EQ(files.size(), 2u);
    // The files come in the order of the pictures, so the second one is the 32-pixel copy.
    auto back = loadPng(files[1]);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 32);
    std::filesystem::remove_all(dir);
}

TEST(Screenshot, UnreadableFrameStillEndsTheCapture) {
    ScreenshotService shots;
    int ended = 0;
    shots.captureEnded.addListener([&] { ++ended; });
    shots.requestCapture();
    log::clear();
    // An empty picture stands for a failed read. The event must still fire, or whoever waits for
    // the capture would wait forever.
    shots.takeFrom(Picture{});
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(shots.pictures().empty());
    EXPECT_TRUE(log::contains("screenshot: the frame could not be read"));
}
