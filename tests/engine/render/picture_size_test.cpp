// Pictures that declare an enormous size are refused from their header, before
// any pixel exists; sizes are read the way the rasteriser reads them.
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/render/picture.h"
#include "engine/render/picture_size.h"
#include "engine/render/sprites.h"
#include "render_test_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fl {
namespace {

namespace fs = std::filesystem;

// Only a view: the string has to live until the call that reads it returns. A temporary in the
// same expression does.
std::span<const std::uint8_t> spanOf(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// The prolog and comment must be skipped to reach the root. The inner rectangle is a decoy, as its
// width and height must not be taken for the drawing's, and it is large enough to paint every
// pixel red.
std::string svg(const std::string& rootAttributes) {
    return "<?xml version=\"1.0\"?>\n<!-- a comment -->\n<svg xmlns=\"http://www.w3.org/2000/svg\" " +
           rootAttributes + "><rect x=\"0\" y=\"0\" width=\"99999\" height=\"99999\" fill=\"#ff0000\"/></svg>";
}

// A real PNG whose header then claims another size.
std::vector<std::uint8_t> pngClaiming(std::uint32_t w, std::uint32_t h) {
    std::vector<std::uint8_t> png = encodePng(Picture(2, 2, Rgba8::white()));
    // A PNG keeps its width at bytes 16 to 19 and its height at 20 to 23, highest byte first:
    // 100000 becomes 00 01 86 A0. The header's checksum is not renewed, so a refusal that names
    // the size shows that the size is looked at before decoding.
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<std::uint8_t>(w >> (24 - 8 * i));
        png[20 + i] = static_cast<std::uint8_t>(h >> (24 - 8 * i));
    }
    return png;
}

TEST(PictureSize, SvgSizeComesFromWidthAndHeightInTheirUnitsElseFromTheViewBox) {
    // Units count at 96 pixels to the inch, so 72pt and 2.54cm both give 96. A percentage counts
    // as not given, and each side falls back to the viewBox by itself: width 50% with height 10
    // gives 30 by 10. The stroke-width row guards against matching the end of a longer attribute
    // name.
    struct Case {
        const char* attributes;
        double w, h;
    } cases[] = {
        {"width=\"60\" height=\"40\"", 60, 40},
        {"width=\"60px\" height = '40px' viewBox=\"0 0 6 4\"", 60, 40},
        {"width=\"1in\" height=\"0.5in\"", 96, 48},
        {"width=\"72pt\" height=\"2.54cm\"", 96, 96},
        {"viewBox=\"-20 -20 340 280\"", 340, 280},
        {"viewBox=\"0,0,30,20\" width=\"100%\"", 30, 20},
        {"width=\"50%\" height=\"10\" viewBox=\"0 0 30 20\"", 30, 10},
        {"stroke-width=\"900000\" width=\"12\" height=\"8\"", 12, 8},
    };
    for (const Case& c : cases) {
        std::optional<PictureSize> s = declaredSvgSize(spanOf(svg(c.attributes)));
        ASSERT_TRUE(s) << c.attributes;
        EXPECT_NEAR(s->width, c.w, 1e-6) << c.attributes;
        EXPECT_NEAR(s->height, c.h, 1e-6) << c.attributes;
    }
    // One side without a viewBox is not enough, nor is a viewBox of three numbers. Zero and
    // negative sides are refused, and so is 1e999, which is too large for a double.
    for (const char* none : {"", "width=\"10\"", "width=\"0\" height=\"10\"", "viewBox=\"0 0 10\"",
                             "width=\"-5\" height=\"-5\"", "width=\"1e999\" height=\"1\""})
        EXPECT_FALSE(declaredSvgSize(spanOf(svg(none)))) << none;
    // The element's name must end after "svg"; a longer name that starts the same way is not a
    // root.
    EXPECT_FALSE(declaredSvgSize(spanOf("<svgfoo width=\"1\" height=\"1\">")));
}

TEST(PictureSize, PngSizeComesFromItsHeader) {
    std::optional<PictureSize> s = declaredPngSize(encodePng(Picture(7, 3)));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->width, 7);
    EXPECT_EQ(s->height, 3);
    // Reading the size applies no limit; that is left to pictureSizeAllowed.
    EXPECT_EQ(declaredPngSize(pngClaiming(100000, 5))->width, 100000);
    // The signature is right, but the 18 bytes end before the width does.
    EXPECT_FALSE(declaredPngSize(spanOf("\x89PNG\r\n\x1a\n too short")));
    EXPECT_FALSE(declaredPngSize(spanOf(svg("width=\"1\" height=\"1\""))));
}

TEST(PictureSize, TheLimitHoldsForEachSideAndForThePixelsInAll) {
    // 8192 x 8192 is 67108864 pixels, just allowed, and one more row is too many though both sides
    // are within bounds. The half pixel over the side limit must not be rounded away before
    // comparing.
    struct Case {
        double w, h;
        bool allowed;
    } cases[] = {
        {1, 1, true},
        {kMaxPictureSide, 1, true},
        {kMaxPictureSide + 1, 1, false},
        {1, kMaxPictureSide + 0.5, false},
        {8192, 8192, true},
        {8192, 8193, false},
        {0, 10, false},
        {60000, 60000, false},
    };
    for (const Case& c : cases) {
        log::clear();
        EXPECT_EQ(pictureSizeAllowed({c.w, c.h}, "the case"), c.allowed) << c.w << "x" << c.h;
        // A refusal must be logged and an allowed size must not be.
        EXPECT_EQ(log::contains("the case refused"), !c.allowed) << c.w << "x" << c.h;
    }
}

TEST(PictureSize, HugePicturesAreRefusedWithTheirFileAndSizeAndNothingIsDrawn) {
    log::clear();
    EXPECT_FALSE(decodePng(pngClaiming(100000, 100000)));
    EXPECT_TRUE(log::contains("declares 100000x100000 pixels"));

    const std::string file = ::testing::TempDir() + "huge_sprite.svg";
    // 9000 x 9000 fails on its 81 million pixels, and 20000 x 200 on its side alone. The latter
    // declares 10000 x 100 at scale 2, so the limit applies to the scaled size, and that is the
    // size logged.
    struct Case {
        const char* attributes;
        float scale;
        const char* size;
    } cases[] = {
        {"width=\"60000\" height=\"60000\"", 1.0f, "60000x60000"},
        {"width=\"20000\" height=\"20000\"", 1.0f, "20000x20000"},
        {"viewBox=\"0 0 9000 9000\"", 1.0f, "9000x9000"},
        {"width=\"10000\" height=\"100\"", 2.0f, "20000x200"},
        {"width=\"100in\" height=\"200in\"", 1.0f, "9600x19200"},
    };
    for (const Case& c : cases) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // loadSvg opens it.
        std::ofstream(file) << svg(c.attributes);
        log::clear();
        EXPECT_FALSE(loadSvg(file, c.scale)) << c.attributes;
        EXPECT_TRUE(log::contains("SVG \"" + file + "\" refused: it declares " + c.size)) << c.attributes;
    }
    std::ofstream(file) << svg("");
    log::clear();
    EXPECT_FALSE(loadSvg(file));
    // Having no size at all is logged differently from having too large a one.
    EXPECT_TRUE(log::contains("declares no size"));
}

TEST(PictureSize, AHugeSpriteDrawsNothingAndTheLogNamesItsFileAndSize) {
    const fs::path folder = fs::path(::testing::TempDir()) / "huge-sprites";
    fs::create_directories(folder / "sprites" / "test");
    std::ofstream((folder / "sprites" / "test" / "huge.svg").string()) << svg("width=\"60000\" height=\"60000\"");
    std::vector<std::uint8_t> png = pngClaiming(100000, 100000);
    std::ofstream((folder / "sprites" / "test" / "huge_png.png").string(), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // The search folders are shared by the whole process, so they are kept here and put back at
    // the end.
    const auto before = assets::searchFolders();
    assets::setSearchFolders({folder.string()});
    struct Case {
        const char* sprite;
        std::string line;
    } cases[] = {
        {"test/huge", "SVG \"" + (folder / "sprites/test/huge.svg").string() + "\" refused: it declares 60000x60000"},
        {"test/huge_png", "PNG \"" + (folder / "sprites/test/huge_png.png").string() +
                              "\" refused: it declares 100000x100000"},
    };
    for (const Case& c : cases) {
        // Without this a sprite kept from before could be returned, and no log line would be
        // written.
        clearSpriteCache();
        log::clear();
        EXPECT_TRUE(loadSprite(c.sprite).empty()) << c.sprite;
        EXPECT_TRUE(log::contains(c.line)) << c.sprite;
    }
    assets::setSearchFolders(before);
    // Cleared once more after the folders are restored, so no result from the temporary folder
    // stays behind.
    clearSpriteCache();
    fs::remove_all(folder);
}

TEST(PictureSize, PicturesWithinTheLimitAreDrawnAtTheirDeclaredSize) {
    // 0.25in is 0.25 * 96 = 24 pixels. The 10000 x 10 row shows that a long side alone is fine
    // while it stays below the side limit.
    struct Case {
        const char* attributes;
        float scale;
        int w, h;
    } cases[] = {
        {"viewBox=\"0 0 30 20\"", 1.0f, 30, 20},
        {"width=\"0.25in\" height=\"0.125in\"", 1.0f, 24, 12},
        {"width=\"10000\" height=\"10\"", 1.0f, 10000, 10},
        {"width=\"40\" height=\"10\"", 3.0f, 120, 30},
    };
    for (const Case& c : cases) {
        std::string text = svg(c.attributes);
        std::optional<Picture> p = rasteriseSvg(spanOf(text), c.scale);
        ASSERT_TRUE(p) << c.attributes;
        EXPECT_EQ(p->width(), c.w) << c.attributes;
        EXPECT_EQ(p->height(), c.h) << c.attributes;
        // The centre is red at every size because the rectangle reaches far beyond each drawing.
        EXPECT_TRUE(near(p->pixel(c.w / 2, c.h / 2), Rgba8{255, 0, 0, 255})) << c.attributes;
    }
}

}  // namespace
}  // namespace fl
