/*
 * Checks Picture in memory first, then the PNG and SVG code that reads and writes pictures. The
 * in-memory tests cover pixel access, clipping and blending, and two pieces of state: the version
 * with its pending dirty rectangle, and the source from which released pixels are read back. The
 * file tests pass pictures through bytes and files and compare whole pixel lists. Bad input gives
 * an empty result and not an exception, and where a log line is expected, the log is cleared
 * first.
 */
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/render/picture.h"
#include "render_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

namespace fl {
namespace {

std::vector<std::uint8_t> readBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A picture whose every pixel differs, alpha included.
Picture gradient(int w, int h) {
    // The factors suit small pictures: at 6 by 5, the largest used here, red and green stop at 200
    // and alpha at 255 - 9 * 20 = 75, so no channel wraps round.
    Picture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.setPixel(x, y, Rgba8{std::uint8_t(x * 40), std::uint8_t(y * 50), std::uint8_t(255 - x * 10),
                                   std::uint8_t(255 - (x + y) * 20)});
    return p;
}

TEST(Picture, StartsFilledAndStoresPixelsAsRgbaRows) {
    Picture p(3, 2, Rgba8{10, 20, 30, 40});
    ASSERT_EQ(p.width(), 3);
    ASSERT_EQ(p.height(), 2);
    EXPECT_EQ(p.pixel(2, 1), (Rgba8{10, 20, 30, 40}));
    p.setPixel(1, 1, Rgba8{1, 2, 3, 4});
    auto bytes = p.bytes();
    // Rows follow each other without padding, so pixel (1, 1) starts after one row of 12 bytes and
    // one pixel of 4, at byte 16.
    ASSERT_EQ(bytes.size(), 3u * 2u * 4u);
    std::size_t at = (1 * 3 + 1) * 4;  // row 1, column 1
    EXPECT_EQ(bytes[at], 1);
    EXPECT_EQ(bytes[at + 1], 2);
    EXPECT_EQ(bytes[at + 2], 3);
    EXPECT_EQ(bytes[at + 3], 4);
}

TEST(Picture, OutsidePixelsReadTransparentAndIgnoreWrites) {
    Picture p(3, 2, Rgba8::white());
    // Most of these lie one step outside an edge. Without a range check, x = 3 on row 0 would land
    // on the first pixel of row 1.
    struct Case { int x, y; } outside[] = {{-1, 0}, {3, 0}, {0, 2}, {0, -1}, {100, 100}};
    for (auto c : outside) {
        p.setPixel(c.x, c.y, Rgba8::black());
        EXPECT_EQ(p.pixel(c.x, c.y), Rgba8::transparent()) << c.x << "," << c.y;
    }
    // Shows that no refused write ended up on some other pixel.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(p.pixel(x, y), Rgba8::white());
}

TEST(Picture, RefusesImpossibleSizes) {
    // The last size is over the limit for one side, though its pixel count is small. The
    // constructor reports a bad size by leaving the picture empty.
    struct Case { int w, h; } cases[] = {{0, 5}, {5, 0}, {-1, 3}, {20000, 1}};
    for (auto c : cases) {
        Picture p(c.w, c.h);
        EXPECT_TRUE(p.empty()) << c.w << "x" << c.h;
        EXPECT_TRUE(p.bytes().empty());
    }
}

TEST(Picture, FillOfARectangleStaysInsideThePicture) {
    Picture p(4, 4, Rgba8::black());
    // Columns -2 to 1 and rows -2 to 0 leave only two pixels inside the picture: (0, 0) and (1,
    // 0).
    p.fill(PixelRect{-2, -2, 4, 3}, Rgba8::white());
    EXPECT_EQ(p.pixel(0, 0), Rgba8::white());
    EXPECT_EQ(p.pixel(1, 0), Rgba8::white());
    EXPECT_EQ(p.pixel(1, 1), Rgba8::black());  // y -2..0 only
    EXPECT_EQ(p.pixel(2, 0), Rgba8::black());
    p.fill(Rgba8{5, 5, 5, 5});
    EXPECT_EQ(p.pixel(3, 3), (Rgba8{5, 5, 5, 5}));
}

TEST(Picture, BulkReadGivesTheRegionRowByRowClippedToThePicture) {
    Picture p = gradient(5, 4);
    // The region asks for columns 3 to 6 and rows 2 to 5, but the picture ends at column 4 and row
    // 3. The result is packed to the clipped width, so the second row starts at index 2, not 4.
    std::vector<Rgba8> got = p.pixels(PixelRect{3, 2, 4, 4});  // 2x2 inside
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0], p.pixel(3, 2));
    EXPECT_EQ(got[1], p.pixel(4, 2));
    EXPECT_EQ(got[2], p.pixel(3, 3));
    EXPECT_EQ(got[3], p.pixel(4, 3));
    EXPECT_TRUE(p.pixels(PixelRect{10, 10, 2, 2}).empty());
}

TEST(Picture, BlendPaintsOverByAlpha) {
    Picture p(3, 1, Rgba8{200, 0, 0, 255});
    p.setPixel(2, 0, Rgba8::transparent());
    Picture dot(3, 1, Rgba8{0, 0, 255, 128});
    p.blend(dot, 0, 0);
    // At alpha 128 about half of each colour remains: red 200 * 127 / 255 is about 100, and blue
    // 255 * 128 / 255 is 128. The tolerance leaves room for rounding.
    EXPECT_TRUE(near(p.pixel(0, 0), Rgba8{100, 0, 128, 255}, 2));
    // Mixing with the transparent pixel's black would have halved the blue to about 128.
    EXPECT_TRUE(near(p.pixel(2, 0), Rgba8{0, 0, 255, 128}, 1));  // over nothing: the colour itself
    // A tint's alpha fades what is painted; a placement off the edge paints only the overlap.
    Picture q(2, 1, Rgba8::black());
    // Placed at x = 1, only the first white pixel overlaps q, and the tint's alpha of 0 keeps even
    // that one from showing.
    q.blend(Picture(2, 1, Rgba8::white()), 1, 0, Rgba8{255, 255, 255, 0});
    EXPECT_EQ(q.pixel(1, 0), Rgba8::black());
    q.blend(Picture(2, 1, Rgba8::white()), 1, 0);
    EXPECT_EQ(q.pixel(0, 0), Rgba8::black());
    EXPECT_EQ(q.pixel(1, 0), Rgba8::white());
}

TEST(Picture, EditsCollectOneDirtyRectangleUntilTaken) {
    Picture p(10, 10);
    // Gives a known starting point with nothing pending, whatever creating the picture recorded.
    p.acknowledgeChanges();
    std::uint64_t before = p.version();
    EXPECT_TRUE(p.pendingChanges().rect.empty());
    p.setPixel(2, 3, Rgba8::white());
    p.setPixel(6, 4, Rgba8::white());
    EXPECT_NE(p.version(), before);
    // The rectangle is counted from the version last acknowledged, not from the latest edit.
    EXPECT_EQ(p.pendingChanges().since, before);
    // One box spans both edits: columns 2 to 6 and rows 3 to 4, so 5 by 2, including pixels nobody
    // touched.
    EXPECT_EQ(p.pendingChanges().rect, (PixelRect{2, 3, 5, 2}));
    p.acknowledgeChanges();
    EXPECT_TRUE(p.pendingChanges().rect.empty());
    p.markDirty(PixelRect{8, 8, 5, 5});  // clipped to the picture
    EXPECT_EQ(p.pendingChanges().rect, (PixelRect{8, 8, 2, 2}));
    // A copy is a picture of its own: nothing it shares with the original's textures.
    Picture copy = p;
    EXPECT_NE(copy.version(), p.version());
    // The copy does not take over the original's pending 2 by 2 rectangle or the version it counts
    // from.
    EXPECT_EQ(copy.pendingChanges().since, 0u);
    EXPECT_EQ(copy.pixel(2, 3), Rgba8::white());
}

TEST(Picture, WithASourceItsPixelsGoAndComeBackUnchanged) {
    const Picture original = gradient(5, 4);
    int rereads = 0;
    Picture p = original;
    p.setSource([&] {
        ++rereads;
        return std::optional<Picture>(original);
    });
    // Taken after the source is set, so that only the release and the read back lie between the
    // two readings of the version.
    const std::uint64_t version = p.version();
    ASSERT_TRUE(p.releasePixels());
    EXPECT_FALSE(p.holdsPixels());
    // The size stays known while the pixels are gone, and asking for it does not read them back.
    EXPECT_EQ(p.width(), 5);
    EXPECT_EQ(p.height(), 4);
    EXPECT_EQ(p.pixel(3, 2), original.pixel(3, 2)) << "read back on the first look";
    EXPECT_TRUE(p.holdsPixels());
    EXPECT_TRUE(std::equal(p.bytes().begin(), p.bytes().end(), original.bytes().begin()));
    // The pixel() and bytes() calls after the release share one read.
    EXPECT_EQ(rereads, 1) << "held again once read back";
    EXPECT_EQ(p.version(), version) << "the same picture: no texture needs it again";
    // A copy reads its pixels through the source too.
    p.releasePixels();
    // The copy is made while the original holds no pixels, so it needs the source as well as the
    // size.
    Picture copy = p;
    EXPECT_EQ(copy.pixel(1, 1), original.pixel(1, 1));
}

TEST(Picture, AnEditEndsTheTieAndAPictureWithoutSourceKeepsItsPixels) {
    Picture plain(3, 3, Rgba8::white());
    // Nothing could bring these pixels back, so the release is refused and they stay.
    EXPECT_FALSE(plain.releasePixels());
    EXPECT_TRUE(plain.holdsPixels());

    Picture p(3, 3, Rgba8::white());
    p.setSource([] { return std::optional<Picture>(Picture(3, 3, Rgba8::white())); });
    p.releasePixels();
    // The edit needs the released pixels first, or the other eight would be lost.
    p.setPixel(1, 1, Rgba8::black());  // read back, then painted
    EXPECT_EQ(p.pixel(0, 0), Rgba8::white());
    EXPECT_FALSE(p.hasSource());
    // After the edit the source would return white at (1, 1), so letting the pixels go now would
    // lose the black one.
    EXPECT_FALSE(p.releasePixels()) << "the file no longer holds what it shows";
    EXPECT_EQ(p.pixel(1, 1), Rgba8::black());
}

TEST(Picture, ASourceThatFailsGivesATransparentPictureAndALogLine) {
    struct Case {
        const char* what;
        std::optional<Picture> given;
    };
    // The second source does answer, but a 2 by 2 picture cannot stand in for one of 4 by 3, so it
    // counts as a failure too.
    const Case cases[] = {{"nothing", std::nullopt}, {"another size", Picture(2, 2, Rgba8::white())}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Picture p(4, 3, Rgba8::white());
        p.setSource([&] { return c.given; });
        p.releasePixels();
        log::clear();
        EXPECT_EQ(p.pixel(2, 2), Rgba8::transparent());
        // The buffer keeps its full 48 bytes even then, so code that walks it by width and height
        // stays inside.
        EXPECT_EQ(p.bytes().size(), 4u * 3 * 4);
        EXPECT_TRUE(log::contains("cannot be read back"));
    }
}

TEST(PictureFiles, PngRoundTripKeepsEveryPixel) {
    Picture original = gradient(6, 5);
    std::vector<std::uint8_t> png = encodePng(original);
    ASSERT_FALSE(png.empty());
    // A PNG starts with a byte above the ASCII range, followed by the letters PNG.
    EXPECT_EQ(png[1], 'P');
    std::optional<Picture> back = decodePng(png);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->width(), 6);
    ASSERT_EQ(back->height(), 5);
    // Alpha varies from pixel to pixel, so equality also shows that colours are not multiplied by
    // alpha on the way, which would round them.
    EXPECT_EQ(back->pixels(back->bounds()), original.pixels(original.bounds()));

    std::string file = ::testing::TempDir() + "picture_round_trip.png";
    ASSERT_TRUE(savePng(original, file));
    std::optional<Picture> loaded = loadPng(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->pixels(loaded->bounds()), original.pixels(original.bounds()));
}

TEST(PictureFiles, OpaquePicturesAreWrittenWithoutAlphaAndReadBackTheSame) {
    // IHDR's colour type (byte 25): 2 is RGB, 6 is RGBA.
    Picture frame(320, 180);
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            frame.setPixel(x, y, Rgba8{std::uint8_t(x), std::uint8_t(y), std::uint8_t(x ^ y), 255});
    Picture almost = frame;
    // Only the very last pixel is translucent, and barely, so a check for opacity has to look at
    // every pixel and accept nothing below 255.
    almost.setPixel(319, 179, Rgba8{1, 2, 3, 254});
    struct Case {
        const char* what;
        // A reference saves copying the frames. The gradient temporary in the table lives as long
        // as the array only because brace initialisation binds it directly; a container of cases
        // would leave it dangling.
        const Picture& picture;
        int colourType;
    } cases[] = {{"opaque", frame, 2}, {"one translucent pixel", almost, 6}, {"gradient", gradient(6, 5), 6}};
    for (const Case& c : cases) {
        std::vector<std::uint8_t> png = encodePng(c.picture);
        // Guards the read of byte 25 below.
        ASSERT_GT(png.size(), 26u) << c.what;
        EXPECT_EQ(png[25], c.colourType) << c.what;
        std::optional<Picture> back = decodePng(png);
        ASSERT_TRUE(back) << c.what;
        EXPECT_EQ(back->pixels(back->bounds()), c.picture.pixels(c.picture.bounds())) << c.what;
    }
}

TEST(PictureFiles, DecodesAPngMadeElsewhere) {
    auto file = assets::find("sprites/test/palette.png");
    ASSERT_TRUE(file);
    std::optional<Picture> p = loadPng(*file);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->width(), 4);
    ASSERT_EQ(p->height(), 2);
    // These values are fixed by the asset, so an error that encoder and decoder share, which a
    // round trip would hide, shows up here.
    EXPECT_EQ(p->pixel(0, 0), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(p->pixel(2, 0), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(p->pixel(3, 0), (Rgba8{255, 255, 255, 128}));
    // Only alpha is checked, as the colour of a fully transparent pixel cannot be seen.
    EXPECT_EQ(p->pixel(2, 1).a, 0);
    EXPECT_EQ(p->pixel(3, 1), (Rgba8{255, 255, 0, 255}));
}

TEST(PictureFiles, DamagedOrMissingPngsLogAndGiveNothing) {
    std::vector<std::uint8_t> good = encodePng(gradient(4, 4));
    // Forty bytes hold the 8 byte signature, the 25 byte header chunk and the start of the next
    // chunk, so the size is readable but the pixels are missing.
    std::vector<std::uint8_t> truncated(good.begin(), good.begin() + 40);
    std::vector<std::uint8_t> garbage{'h', 'e', 'l', 'l', 'o'};
    for (const auto& bytes : {truncated, garbage, std::vector<std::uint8_t>{}}) {
        log::clear();
        EXPECT_FALSE(decodePng(bytes));
        EXPECT_TRUE(log::contains("PNG decode failed"));
    }
    log::clear();
    EXPECT_FALSE(loadPng("/no/such/folder/picture.png"));
    // The log line has to name the file, since the caller gets only an empty result.
    EXPECT_TRUE(log::contains("/no/such/folder/picture.png"));
    log::clear();
    EXPECT_TRUE(encodePng(Picture()).empty());
    // Saving does not create missing folders.
    EXPECT_FALSE(savePng(gradient(2, 2), "/no/such/folder/out.png"));
    EXPECT_TRUE(log::contains("cannot be written"));
}

TEST(PictureFiles, SvgIsRasterisedAtItsDeclaredSizeOrScaled) {
    auto file = assets::find("sprites/test/two_tone.svg");  // 60x40: green top half, blue bottom half
    ASSERT_TRUE(file);
    struct Case { float scale; int w, h; } cases[] = {{1.0f, 60, 40}, {2.0f, 120, 80}, {0.5f, 30, 20}};
    for (auto c : cases) {
        std::optional<Picture> p = loadSvg(*file, c.scale);
        ASSERT_TRUE(p) << c.scale;
        EXPECT_EQ(p->width(), c.w) << c.scale;
        EXPECT_EQ(p->height(), c.h) << c.scale;
        // The samples lie at an eighth and seven eighths of the height, rows 5 and 35 of 40, well
        // away from the border in the middle where scaling may blend the two colours. That is why
        // exact values can be expected.
        EXPECT_EQ(p->pixel(c.w / 2, c.h / 8), (Rgba8{0, 255, 0, 255})) << c.scale;
        EXPECT_EQ(p->pixel(c.w / 2, c.h * 7 / 8), (Rgba8{0, 0, 255, 255})) << c.scale;
    }
}

TEST(PictureFiles, BadSvgsAndScalesAreRefused) {
    auto svg = readBytes(*assets::find("sprites/test/two_tone.svg"));
    float nan = std::numeric_limits<float>::quiet_NaN();
    // The drawing itself is valid, so only the scale can be at fault. NaN is listed because it
    // passes a plain "scale <= 0" check.
    for (float scale : {0.0f, -1.0f, nan}) {
        log::clear();
        EXPECT_FALSE(rasteriseSvg(svg, scale)) << scale;
        EXPECT_TRUE(log::contains("SVG scale"));
    }
    std::string text = "not a drawing";
    log::clear();
    // The span points into text, which therefore has to be a named string that outlives the call.
    EXPECT_FALSE(rasteriseSvg(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())));
    EXPECT_TRUE(log::contains("SVG rasterise failed"));
}

}  // namespace
}  // namespace fl
