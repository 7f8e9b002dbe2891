/*
 * Checks the renderers by drawing small scenes and reading single pixels or counters back. A
 * typical test fills a DrawList, passes it through drawOne, which runs one whole frame, and
 * compares the returned Picture with colours worked out by hand. Tests of merging, uploads and
 * texture lifetime also read frameStats or textureStats, and the misuse test reads the log. Sample
 * points sit away from edges where rounding could decide the result, except where the exact edge
 * is what is being checked.
 */
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/render/sprites.h"
#include "engine/render/text.h"
#include "render_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace fl {
namespace {

// Mid grey differs from the colours drawn over it in every scene here, so a missed draw shows up,
// and blending over it gives values that neither a black nor a white ground would.
const Rgba8 kBackground{200, 200, 200, 255};

// The picture is const, so tests that edit pixels after drawing build their own mutable Picture
// instead.
std::shared_ptr<const Picture> solid(int w, int h, Rgba8 c) { return std::make_shared<const Picture>(w, h, c); }

// Draws one list in a fresh frame and hands back the frame.
Picture drawOne(Renderer& r, const DrawList& list, Rgba8 clear = kBackground) {
    // The order is fixed: draw needs an open frame, and readPixels gives an empty picture until
    // endFrame has closed it. MisuseIsLoggedAndHarmless pins both rules.
    r.beginFrame(clear);
    r.draw(list);
    r.endFrame();
    return r.readPixels();
}

// Rows (or columns) of a 100x100 picture that hold the drawn colour.
std::pair<int, int> drawnRange(const Picture& frame, bool rows, Rgba8 drawn) {
    // Scans the middle column for rows or the middle row for columns, matching the colour exactly.
    // Both ends are inclusive, and {-1, -1} means nothing was found. A gap between the two ends
    // would go unnoticed. The fixed 50 and 100 need a picture of at least 100x100.
    int first = -1, last = -1;
    for (int i = 0; i < 100; ++i) {
        Rgba8 c = rows ? frame.pixel(50, i) : frame.pixel(i, 50);
        if (c == drawn) {
            if (first < 0) first = i;
            last = i;
        }
    }
    return {first, last};
}

// The picture-book test scene: every way a sprite can be placed, plus text.
TEST(HeadlessRenderer, DrawsTheTestSceneWithTransformsTintAlphaAndText) {
    auto renderer = createHeadlessRenderer(320, 240);
    // An assertion that stops the test, since everything after it dereferences the renderer.
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->name(), "headless");
    Sprite red = loadSprite("test/red_square");     // 64x64
    Sprite twoTone = loadSprite("test/two_tone");   // 60x40, green over blue
    Sprite white = loadSprite("test/white_square");  // 32x32
    ASSERT_FALSE(red.empty());
    ASSERT_FALSE(twoTone.empty());
    ASSERT_FALSE(white.empty());

    // Positions are sprite centres with y growing downwards, so a 64x64 sprite at (60, 60) spans
    // 28 to 92 before it is turned.
    DrawList list;
    // 1. Rotated 30 degrees about z (counter-clockwise), centred at (60, 60).
    list.addSprite(red, Transform2D::translation(60, 60) * Transform2D::rotation(30));
    // 2. Flipped about x past 90 degrees (cos 120 = -0.5): upside down and half as tall, centred at (200, 60).
    list.addSprite(twoTone, Transform2D::translation(200, 60) * Transform2D::scaling(1, std::cos(120 * std::numbers::pi_v<float> / 180)));
    // 3. A white square tinted orange, at (60, 160).
    list.addSprite(white, Transform2D::translation(60, 160), Rgba8{255, 160, 0, 255});
    // 4. A red square with a half-transparent blue square over its right edge, at (200, 160).
    list.addSprite(red, Transform2D::translation(200, 160));
    // Red spans x 168 to 232 and this 32-wide square 216 to 248, so they overlap from 216 to 232
    // and the rest of the blue lies on grey. It must be added after the red one to blend over it.
    list.addSprite(white, Transform2D::translation(232, 160), Rgba8{0, 0, 255, 128});
    // 5. Chinese and English text.
    TextStyle style;
    style.size = 24;
    style.color = Rgba8{30, 30, 120, 255};
    addText(list, "你好 Fairyland", style, RectF{10, 200, 300, 30});

    // One frame holds all five parts, so every check below reads the same picture.
    Picture frame = drawOne(*renderer, list);
    ASSERT_EQ(frame.width(), 320);
    ASSERT_TRUE(renderer->saveFrame("render_scene.png"));  // in the build folder, to look at

    const Rgba8 kRed{255, 0, 0, 255};
    // 1. Points of the square's own frame, turned 30 degrees counter-clockwise by hand.
    auto rotated = [](float lx, float ly) {
        // With y pointing down, a counter-clockwise turn subtracts lx * sin from y. For (27, 27):
        // x = 60 + 23.4 + 13.5, about 97, and y = 60 - 13.5 + 23.4, about 70.
        float a = 30 * std::numbers::pi_v<float> / 180;
        return std::pair<int, int>(std::lround(60 + lx * std::cos(a) + ly * std::sin(a)),
                                   std::lround(60 - lx * std::sin(a) + ly * std::cos(a)));
    };
    // The centre, then four points 27 out along both axes. The half size is 32, so each is 5
    // pixels inside the edges and clear of any edge smoothing.
    for (auto [lx, ly] : {std::pair{0.f, 0.f}, {27.f, 27.f}, {-27.f, 27.f}, {27.f, -27.f}, {-27.f, -27.f}}) {
        auto [x, y] = rotated(lx, ly);
        EXPECT_TRUE(near(frame.pixel(x, y), kRed)) << "rotated corner " << lx << "," << ly << " at " << x << "," << y;
    }
    // The unrotated square's corners are background now, and so is just past the rotated edges.
    for (auto [x, y] : {std::pair{30, 30}, {90, 30}, {30, 90}, {90, 90}}) EXPECT_TRUE(near(frame.pixel(x, y), kBackground)) << x << "," << y;
    // 37 is 5 pixels past the half size of 32, measured along the turned axes, so this catches a
    // square drawn too large.
    for (auto [lx, ly] : {std::pair{37.f, 0.f}, {0.f, -37.f}}) {
        auto [x, y] = rotated(lx, ly);
        EXPECT_TRUE(near(frame.pixel(x, y), kBackground)) << "outside edge at " << x << "," << y;
    }

    // 2. Upside down: blue (the bottom half) is on top now; 20 rows tall instead of 40.
    EXPECT_TRUE(near(frame.pixel(200, 53), Rgba8{0, 0, 255, 255}));
    // The flipped sprite spans rows 50 to 70 around y = 60, which puts row 53 in its top half and
    // row 67 in its bottom half.
    EXPECT_TRUE(near(frame.pixel(200, 67), Rgba8{0, 255, 0, 255}));
    EXPECT_TRUE(near(frame.pixel(175, 55), Rgba8{0, 0, 255, 255}));  // as wide as ever
    // Rows 46 and 74 would be covered at the full height, 40 to 80, so background here proves the
    // halving.
    EXPECT_TRUE(near(frame.pixel(200, 46), kBackground));
    EXPECT_TRUE(near(frame.pixel(200, 74), kBackground));

    // 3. Tint multiplies white into the tint colour.
    EXPECT_TRUE(near(frame.pixel(60, 160), Rgba8{255, 160, 0, 255}));
    // The 32-pixel square ends at row 176, 16 below its centre, so row 180 is just outside.
    EXPECT_TRUE(near(frame.pixel(60, 180), kBackground));

    // 4. Half-transparent blue over red, and over the background beside it.
    EXPECT_TRUE(near(frame.pixel(200, 160), kRed));
    // Alpha 128 of 255 keeps 127/255 of what is below: red 255 becomes 127 and blue adds 128.
    EXPECT_TRUE(near(frame.pixel(225, 160), Rgba8{127, 0, 128, 255}));
    // Grey 200 * 127/255 is about 100, and blue is 128 + 100 = 228.
    EXPECT_TRUE(near(frame.pixel(242, 160), Rgba8{100, 100, 228, 255}));

    // 5. The text leaves dark pixels along its line, both in the Chinese and in the English part.
    auto darkIn = [&](int x0, int x1) {
        int n = 0;
        // Matches the text colour (30, 30, 120) but not the grey, whose red is 200. A smoothed
        // edge pixel counts once the text makes up roughly 70 percent of it, since red must fall
        // from 200 below 80. The rows are those of the 30-pixel text box.
        for (int y = 200; y < 230; ++y)
            for (int x = x0; x < x1; ++x) n += frame.pixel(x, y).b > 100 && frame.pixel(x, y).r < 80;
        return n;
    };
    int wideWidth = static_cast<int>(measureText("你好", style, 0).x);
    EXPECT_NEAR(wideWidth, 48, 2);  // two full-width characters at 24 px
    EXPECT_GT(darkIn(10, 10 + wideWidth), 40);
    // The 8 extra pixels step past the Chinese part, so that its last strokes cannot be counted as
    // English ones.
    EXPECT_GT(darkIn(10 + wideWidth + 8, 10 + static_cast<int>(measureText("你好 Fairyland", style, 0).x)), 40);
    // Nothing dark may appear from x = 230 on, which bounds the width of the whole line.
    EXPECT_EQ(darkIn(230, 320), 0);
}

struct FillRowsCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores, as GoogleTest requires.
    const char* name;
    Fill fill;
    bool rows;  // check rows (vertical fills) or columns
    // Inclusive ends as drawnRange returns them, with -1 for both when nothing is drawn.
    int first, last;
};

class HeadlessFill : public ::testing::TestWithParam<FillRowsCase> {};

// Stretches a small blue picture over the whole 100x100 frame, so that a fill amount reads
// directly as a number of rows or columns: 0.25 is 25 of them.
TEST_P(HeadlessFill, DrawsOnlyTheFilledRows) {
    const FillRowsCase& c = GetParam();
    auto r = createHeadlessRenderer(100, 100);
    ASSERT_TRUE(r);
    auto picture = solid(10, 10, Rgba8{0, 0, 255, 255});
    DrawList list;
    list.addFilledQuad(picture, transformedCorners(RectF{0, 0, 100, 100}), {0, 0, 1, 1}, Rgba8::white(), c.fill);
    Picture frame = drawOne(*r, list, Rgba8::black());
    auto [first, last] = drawnRange(frame, c.rows, Rgba8{0, 0, 255, 255});
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(last, c.last);
}

// A quarter from the bottom leaves rows 0 to 74 black and fills 75 to 99; half from the right
// fills columns 50 to 99. An amount of 0 must draw nothing, not even one row.
INSTANTIATE_TEST_SUITE_P(
    Fills, HeadlessFill,
    ::testing::Values(FillRowsCase{"VerticalFromTop", {FillMethod::Vertical, FillOrigin::Top, 0.25f}, true, 0, 24},
                      FillRowsCase{"VerticalFromBottom", {FillMethod::Vertical, FillOrigin::Bottom, 0.25f}, true, 75, 99},
                      FillRowsCase{"HorizontalFromRight", {FillMethod::Horizontal, FillOrigin::Right, 0.5f}, false, 50, 99},
                      FillRowsCase{"Empty", {FillMethod::Vertical, FillOrigin::Top, 0.0f}, true, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// Going Top, Bottom and back to Top on one renderer shows that no origin carries over from the
// frame before. Row 10 lies in the top quarter (0 to 24) and row 90 in the bottom quarter (75 to
// 99).
TEST(HeadlessRenderer, FillOriginCanChangeBetweenFrames) {
    auto r = createHeadlessRenderer(100, 100);
    auto picture = solid(4, 4, Rgba8::white());
    Fill fill{FillMethod::Vertical, FillOrigin::Top, 0.25f};
    for (auto [origin, top, bottom] : {std::tuple{FillOrigin::Top, true, false}, {FillOrigin::Bottom, false, true},
                                       {FillOrigin::Top, true, false}}) {
        fill.origin = origin;
        DrawList list;
        list.addFilledQuad(picture, transformedCorners(RectF{0, 0, 100, 100}), {0, 0, 1, 1}, Rgba8::white(), fill);
        Picture frame = drawOne(*r, list, Rgba8::black());
        EXPECT_EQ(frame.pixel(50, 10) == Rgba8::white(), top);
        EXPECT_EQ(frame.pixel(50, 90) == Rgba8::white(), bottom);
    }
}

// Samples the middle of each quadrant, far from the borders between them, and expects a quarter
// fill to cover exactly one.
TEST(HeadlessRenderer, RadialFillSweepsFromItsOrigin) {
    auto r = createHeadlessRenderer(100, 100);
    DrawList list;
    list.addFilledQuad(solid(4, 4, Rgba8::white()), transformedCorners(RectF{0, 0, 100, 100}), {0, 0, 1, 1},
                       Rgba8::white(), Fill{FillMethod::Radial360, FillOrigin::Top, 0.25f, true});
    Picture frame = drawOne(*r, list, Rgba8::black());
    EXPECT_EQ(frame.pixel(75, 25), Rgba8::white());  // top right: a quarter turn clockwise from the top
    EXPECT_EQ(frame.pixel(25, 25), Rgba8::black());
    EXPECT_EQ(frame.pixel(75, 75), Rgba8::black());
    EXPECT_EQ(frame.pixel(25, 75), Rgba8::black());
}

// A clip is x, y, width, height with the far edge left out: {10, 10, 20, 20} covers 10 to 29, so
// pixel 29 is drawn and pixel 30 is not.
TEST(HeadlessRenderer, ClipRectanglesLimitTheirCommandsOnly) {
    auto r = createHeadlessRenderer(100, 100);
    DrawList list;
    list.addRect({0, 0, 100, 100}, Rgba8{255, 0, 0, 255}, PixelRect{10, 10, 20, 20});
    // Placed after a clipped command so that a clip left in force would cut this strip away.
    list.addRect({0, 90, 100, 10}, Rgba8{0, 255, 0, 255});                      // no clip: reaches everywhere
    // A clip of zero size is not the same as no clip: were the two confused, blue would cover the
    // whole frame.
    list.addRect({0, 0, 100, 100}, Rgba8{0, 0, 255, 255}, PixelRect{50, 50, 0, 0});  // an empty clip shows nothing
    Picture frame = drawOne(*r, list, Rgba8::black());
    EXPECT_EQ(frame.pixel(10, 10), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(frame.pixel(29, 29), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(frame.pixel(30, 30), Rgba8::black());
    EXPECT_EQ(frame.pixel(9, 15), Rgba8::black());
    EXPECT_EQ(frame.pixel(5, 95), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(frame.pixel(95, 95), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(frame.pixel(60, 60), Rgba8::black());
}

// The three shapes overlap in steps: (6, 6) lies in all of them and must show blue, the last one
// added, while (10, 10) misses the blue square and (17, 17) has red alone.
TEST(HeadlessRenderer, LaterCommandsDrawOverEarlierOnes) {
    auto r = createHeadlessRenderer(20, 20);
    DrawList list;
    list.addRect({0, 0, 20, 20}, Rgba8{255, 0, 0, 255});
    list.addQuad(solid(2, 2, Rgba8{0, 255, 0, 255}), transformedCorners(RectF{5, 5, 10, 10}), {0, 0, 1, 1}, Rgba8::white());
    list.addRect({0, 0, 8, 8}, Rgba8{0, 0, 255, 255});
    Picture frame = drawOne(*r, list);
    EXPECT_EQ(frame.pixel(2, 2), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(frame.pixel(6, 6), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(frame.pixel(10, 10), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(frame.pixel(17, 17), (Rgba8{255, 0, 0, 255}));
}

// Merging joins only commands that follow each other directly. In the interleaved case the two
// uses of one texture stay apart, because joining them would change what ends up on top where
// quads overlap.
TEST(HeadlessRenderer, NeighboursWithTheSameTextureAndClipAreDrawnTogether) {
    auto r = createHeadlessRenderer(50, 50);
    auto a = solid(2, 2, Rgba8::white());
    auto b = solid(2, 2, Rgba8::black());
    Quad q = transformedCorners(RectF{0, 0, 10, 10});
    struct Case {
        const char* name;
        // One texture and optional clip per command, in drawing order; a null texture stands for a
        // plain colour.
        std::vector<std::pair<std::shared_ptr<const Picture>, std::optional<PixelRect>>> cmds;
        int calls;
    } cases[] = {
        {"same", {{a, {}}, {a, {}}, {a, {}}}, 1},
        {"interleaved", {{a, {}}, {b, {}}, {a, {}}}, 3},
        {"clip differs", {{a, {}}, {a, PixelRect{0, 0, 5, 5}}, {a, PixelRect{0, 0, 5, 5}}}, 2},
        {"plain colour", {{nullptr, {}}, {nullptr, {}}}, 1},
    };
    for (const auto& c : cases) {
        DrawList list;
        for (const auto& [texture, clip] : c.cmds) list.addQuad(texture, q, {0, 0, 1, 1}, Rgba8::white(), clip);
        drawOne(*r, list);
        // Merging lowers the draw calls only: commands and triangles, two per quad, still count
        // everything. The renderer is shared between the cases, so the exact numbers also show
        // that the counters start afresh with each frame.
        EXPECT_EQ(r->frameStats().drawCalls, c.calls) << c.name;
        EXPECT_EQ(r->frameStats().commands, static_cast<int>(c.cmds.size())) << c.name;
        EXPECT_EQ(r->frameStats().triangles, 2 * static_cast<int>(c.cmds.size())) << c.name;
    }
}

TEST(HeadlessRenderer, EditedPicturesShowInTheNextFrameThroughTheSameTexture) {
    auto r = createHeadlessRenderer(40, 40);
    auto canvas = std::make_shared<Picture>(40, 40, Rgba8::white());
    DrawList list;
    // The list is built once and reused. It refers to the canvas rather than to a copy of its
    // pixels, which is why later edits show up. The quad matches the frame size, so canvas and
    // frame pixels correspond one to one.
    list.addQuad(canvas, transformedCorners(RectF{0, 0, 40, 40}), {0, 0, 1, 1}, Rgba8::white());
    Picture first = drawOne(*r, list);
    EXPECT_EQ(first.pixel(5, 7), Rgba8::white());
    TextureStats before = r->textureStats();
    EXPECT_EQ(before.created, 1u);
    EXPECT_EQ(before.fullUploads, 1u);

    canvas->setPixel(5, 7, Rgba8{255, 0, 0, 255});
    canvas->setPixel(6, 8, Rgba8{255, 0, 0, 255});
    Picture second = drawOne(*r, list);
    EXPECT_EQ(second.pixel(5, 7), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(second.pixel(6, 8), (Rgba8{255, 0, 0, 255}));
    TextureStats after = r->textureStats();
    EXPECT_EQ(after.created, 1u);
    EXPECT_EQ(after.fullUploads, 1u);
    EXPECT_EQ(after.partialUploads, 1u);
    // The two edits at (5, 7) and (6, 8) are covered by one box, x 5 to 6 and y 7 to 8, so 4
    // pixels go up although only 2 changed.
    EXPECT_EQ(after.pixelsUploaded - before.pixelsUploaded, 4u);  // the 2x2 dirty rectangle

    // Untouched pictures are not uploaded again.
    drawOne(*r, list);
    EXPECT_EQ(r->textureStats().pixelsUploaded, after.pixelsUploaded);
}

TEST(HeadlessRenderer, OnlyTheMarkedRectangleOfDirectWritesIsUploaded) {
    auto r = createHeadlessRenderer(20, 20);
    auto canvas = std::make_shared<Picture>(20, 20, Rgba8::white());
    DrawList list;
    list.addQuad(canvas, transformedCorners(RectF{0, 0, 20, 20}), {0, 0, 1, 1}, Rgba8::white());
    // This first frame uploads the whole white canvas. Without it, both direct writes would go up
    // in the initial upload and the test would show nothing.
    drawOne(*r, list);
    auto bytes = canvas->mutableBytes();
    auto paintBlack = [&](int x, int y) {
        // Four bytes per pixel, 20 pixels per row: (2, 2) starts at (2 * 20 + 2) * 4 = 168. The
        // alpha byte is left at 255, so the result is opaque black.
        std::size_t at = (static_cast<std::size_t>(y) * 20 + x) * 4;
        bytes[at] = bytes[at + 1] = bytes[at + 2] = 0;
    };
    paintBlack(2, 2);
    paintBlack(15, 15);
    canvas->markDirty(PixelRect{0, 0, 5, 5});  // only the first write is announced
    Picture frame = drawOne(*r, list);
    EXPECT_EQ(frame.pixel(2, 2), Rgba8::black());
    EXPECT_EQ(frame.pixel(15, 15), Rgba8::white());  // the texture still has the old pixel there
    EXPECT_EQ(r->textureStats().partialUploads, 1u);
}

TEST(HeadlessRenderer, FreesTexturesOfPicturesThatAreGone) {
    auto r = createHeadlessRenderer(10, 10);
    auto picture = solid(4, 4, Rgba8::white());
    {
        // The list shares ownership of the picture, so it has to go out of scope before reset()
        // can drop the last owner.
        DrawList list;
        list.addQuad(picture, transformedCorners(RectF{0, 0, 10, 10}), {0, 0, 1, 1}, Rgba8::white());
        drawOne(*r, list);
    }
    EXPECT_EQ(r->textureStats().live, 1u);
    picture.reset();
    // A frame without any commands is enough for the texture to be freed. The test also shows that
    // the renderer does not keep a drawn picture alive.
    r->beginFrame(kBackground);
    r->endFrame();
    EXPECT_EQ(r->textureStats().live, 0u);
    EXPECT_EQ(r->textureStats().destroyed, 1u);
}

TEST(HeadlessRenderer, APictureWithASourceLetsItsPixelsGoOnceItsTextureHoldsThem) {
    int rereads = 0;
    auto make = [&] {
        auto p = std::make_shared<Picture>(4, 4, Rgba8{255, 0, 0, 255});
        // The source callback recreates the pixels on demand and counts each call. It refers to
        // the test's own counter, which outlives the pictures.
        p->setSource([&] {
            ++rereads;
            return std::optional<Picture>(Picture(4, 4, Rgba8{255, 0, 0, 255}));
        });
        return std::shared_ptr<const Picture>(p);
    };
    auto sourced = make();
    auto plain = solid(4, 4, Rgba8{0, 0, 255, 255});
    DrawList list;
    list.addQuad(sourced, transformedCorners(RectF{0, 0, 5, 10}), {0, 0, 1, 1}, Rgba8::white());
    list.addQuad(plain, transformedCorners(RectF{5, 0, 5, 10}), {0, 0, 1, 1}, Rgba8::white());
    auto r = createHeadlessRenderer(10, 10);
    // Red fills the left half and blue the right. Repeating the frame shows that drawing goes on
    // after the red picture has let its pixels go.
    for (int i = 0; i < 3; ++i) {
        Picture frame = drawOne(*r, list);
        EXPECT_EQ(frame.pixel(2, 5), (Rgba8{255, 0, 0, 255}));
        EXPECT_EQ(frame.pixel(7, 5), (Rgba8{0, 0, 255, 255}));
    }
    EXPECT_FALSE(sourced->holdsPixels()) << "the texture holds them";
    EXPECT_TRUE(plain->holdsPixels()) << "nothing to read it back from";
    EXPECT_EQ(rereads, 0) << "later frames draw from the texture";
    // Another renderer makes its own texture from the pixels read back.
    auto other = createHeadlessRenderer(10, 10);
    // The picture no longer holds pixels, so a renderer without a texture for it has to call the
    // source, once. The plain blue picture kept its own and adds nothing to the count.
    EXPECT_EQ(drawOne(*other, list).pixel(2, 5), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(rereads, 1);
}

TEST(HeadlessRenderer, ResizeGivesFramesOfTheNewSize) {
    auto r = createHeadlessRenderer(10, 10);
    auto picture = solid(2, 2, Rgba8{0, 255, 0, 255});
    DrawList list;
    // The quad is larger than the first 10x10 frame and exactly fills the resized one, so its last
    // pixel (29, 19) is green only if the whole new area can be drawn on.
    list.addQuad(picture, transformedCorners(RectF{0, 0, 30, 20}), {0, 0, 1, 1}, Rgba8::white());
    drawOne(*r, list);
    ASSERT_TRUE(r->resize(30, 20));
    EXPECT_EQ(r->width(), 30);
    EXPECT_EQ(r->height(), 20);
    Picture frame = drawOne(*r, list);  // the texture is made again for the new renderer
    ASSERT_EQ(frame.width(), 30);
    EXPECT_EQ(frame.pixel(29, 19), (Rgba8{0, 255, 0, 255}));
    // Cleared so that the message found below can only come from the refused resize, which must
    // also leave the old size in place.
    log::clear();
    EXPECT_FALSE(r->resize(0, 20));
    EXPECT_TRUE(log::contains("refused"));
    EXPECT_EQ(r->width(), 30);
}

TEST(HeadlessRenderer, MisuseIsLoggedAndHarmless) {
    log::clear();
    EXPECT_EQ(createHeadlessRenderer(0, 10), nullptr);
    EXPECT_TRUE(log::contains("refused"));
    auto r = createHeadlessRenderer(10, 10);
    // Drops the refusal logged above. The checks that follow each look for a different wording, so
    // the log is not cleared between them.
    log::clear();
    EXPECT_TRUE(r->readPixels().empty());  // nothing drawn yet
    EXPECT_TRUE(log::contains("nothing drawn yet"));
    DrawList list;
    list.addRect({0, 0, 10, 10}, Rgba8::black());
    r->draw(list);  // no frame begun
    EXPECT_TRUE(log::contains("no frame has begun"));
    r->endFrame();
    EXPECT_TRUE(log::contains("without being begun"));
    // A proper frame after the misuse shows that the renderer still works; while it is open,
    // reading gives an empty picture.
    r->beginFrame(Rgba8::white());
    EXPECT_TRUE(r->readPixels().empty());
    EXPECT_TRUE(log::contains("being drawn"));
    r->endFrame();
    EXPECT_EQ(r->readPixels().pixel(5, 5), Rgba8::white());  // the ignored list never reached it
}

// The rectangle covers columns 0 and 1 only, so column 3 shows the clear colour with its alpha
// still 0.
TEST(HeadlessRenderer, TransparentClearColourIsKept) {
    auto r = createHeadlessRenderer(4, 4);
    DrawList list;
    list.addRect({0, 0, 2, 4}, Rgba8{255, 0, 0, 255});
    Picture frame = drawOne(*r, list, Rgba8::transparent());
    EXPECT_EQ(frame.pixel(3, 0).a, 0);
    EXPECT_EQ(frame.pixel(0, 0), (Rgba8{255, 0, 0, 255}));
}

TEST(HeadlessRenderer, OpaquePicturesAtFullAlphaAreCopiedWithoutBlending) {
    auto r = createHeadlessRenderer(40, 20);
    auto opaque = solid(4, 4, Rgba8{0, 0, 255, 255});
    auto holed = std::make_shared<Picture>(4, 4, Rgba8{0, 0, 255, 255});
    // A single transparent pixel is enough to make the whole picture need blending. Stretched from
    // 4 to 20 pixels it covers only the top left corner, so the middle sample stays blue.
    holed->setPixel(0, 0, Rgba8{0, 0, 255, 0});
    const RectF left{0, 0, 20, 20};
    struct Case {
        const char* what;
        std::shared_ptr<const Picture> picture;  // none: a plain colour
        Rgba8 tint;
        // Expected frameStats().unblended for the whole frame: 1 where picture and tint are both
        // opaque, 0 as soon as either lets the background through.
        int unblended;
        // Tint multiplies per channel, so blue times red gives black. Half alpha over grey gives
        // 200 * 127/255, about 100, plus 128 in the drawn channel.
        Rgba8 middle;  // the frame at the middle of the drawn square, over the grey background
    } cases[] = {
        {"opaque picture", opaque, Rgba8::white(), 1, {0, 0, 255, 255}},
        {"opaque picture, tinted", opaque, Rgba8{255, 0, 0, 255}, 1, {0, 0, 0, 255}},
        {"opaque picture, half alpha", opaque, Rgba8{255, 255, 255, 128}, 0, {100, 100, 227, 255}},
        {"picture with a hole", holed, Rgba8::white(), 0, {0, 0, 255, 255}},
        {"plain colour", nullptr, Rgba8{0, 255, 0, 255}, 1, {0, 255, 0, 255}},
        {"plain colour, half alpha", nullptr, Rgba8{0, 255, 0, 128}, 0, {100, 228, 100, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawList list;
        if (c.picture)
            list.addQuad(c.picture, transformedCorners(left), {0, 0, 1, 1}, c.tint);
        else
            list.addRect(left, c.tint);
        // A turned copy on the right goes through the triangle path.
        Transform2D turn = Transform2D::translation(30, 10) * Transform2D::rotation(20);
        // The square is centred on the origin so that it turns about its own middle before it is
        // moved to (30, 10).
        if (c.picture)
            list.addQuad(c.picture, transformedCorners(RectF{-5, -5, 10, 10}, turn), {0, 0, 1, 1}, c.tint);
        Picture frame = drawOne(*r, list);
        EXPECT_EQ(r->frameStats().unblended, c.unblended);
        EXPECT_TRUE(near(frame.pixel(10, 10), c.middle));
        if (c.picture) {
            EXPECT_TRUE(near(frame.pixel(30, 10), c.middle));
        }
        // The point is 9 above the copy's centre, and half the diagonal of a 10x10 square is about
        // 7.1, so no angle could reach it. It also lies right of the plain square, which ends at x
        // = 20.
        EXPECT_EQ(frame.pixel(30, 1), kBackground);  // beside the turned copy
    }
}

// Runs the same draw and read cycle on a hidden window. The blue quad covers the left 32 columns;
// everything right of it must show the yellow clear colour, both at the first size and after the
// resize.
TEST(WindowRenderer, OpensWithoutADisplayAndReadsBackItsFrame) {
    WindowOptions options;
    options.title = "render test";
    options.width = 64;
    options.height = 48;
    options.hidden = true;
    auto r = createWindowRenderer(options);
    ASSERT_TRUE(r) << "the dummy video driver should give a software window";
    EXPECT_EQ(r->width(), 64);
    EXPECT_EQ(r->height(), 48);
    DrawList list;
    list.addQuad(solid(2, 2, Rgba8{0, 0, 255, 255}), transformedCorners(RectF{0, 0, 32, 48}), {0, 0, 1, 1},
                 Rgba8::white());
    Picture frame = drawOne(*r, list, Rgba8{255, 255, 0, 255});
    ASSERT_EQ(frame.width(), 64);
    EXPECT_EQ(frame.pixel(10, 10), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(frame.pixel(50, 10), (Rgba8{255, 255, 0, 255}));
    ASSERT_TRUE(r->resize(80, 40));
    frame = drawOne(*r, list, Rgba8{255, 255, 0, 255});
    EXPECT_EQ(frame.width(), 80);
    EXPECT_EQ(frame.pixel(70, 30), (Rgba8{255, 255, 0, 255}));
}

}  // namespace
}  // namespace fl
