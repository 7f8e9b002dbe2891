/*
 * Checks how text is broken into lines, measured, rendered, cached and drawn. Layout tests compare
 * the text and width of the lines, while render tests look for ink in parts of the picture, as
 * exact pixels depend on the installed font. The fixture stops a test when no font can be used and
 * empties the cache of rendered texts. The chosen font is shared by all tests, so the one that
 * changes it has to set it back.
 */
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/render/text.h"
#include "render_test_util.h"

#include <gtest/gtest.h>

namespace fl {
namespace {

const char* kLongEnglish = "Build a little bridge over the river so the rabbits can visit their friends";
const char* kChinese = "小朋友们一起来建造美丽的童话王国吧";

TextStyle style(float size = 24) {
    TextStyle s;
    s.size = size;
    return s;
}

// Puts the lines together again, with between in each gap and nothing at the ends. Comparing the
// result with the source text shows that wrapping lost, doubled or added nothing.
std::string joined(const TextLayout& layout, const char* between = "") {
    std::string out;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) out += (i ? between : "") + layout.lines[i].text;
    return out;
}

// Count of pixels at least half covered.
int covered(const Picture& p, PixelRect r) {
    int n = 0;
    for (Rgba8 c : p.pixels(r)) n += c.a > 128;
    return n;
}

class Text : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so a missing font gives this
        // one message instead of many odd measurements.
        ASSERT_TRUE(textFontAvailable()) << "the WenQuanYi Micro Hei font should be installed";
        clearTextCache();
    }
};

TEST_F(Text, LongEnglishWrapsAtSpacesIntoMoreLinesWhenNarrower) {
    // A box width of 0 means no limit, so the text stays on one line.
    TextLayout wide = layoutText(kLongEnglish, style(), 0);
    ASSERT_EQ(wide.lines.size(), 1u);
    int previousLines = 1;
    float previousHeight = measureText(kLongEnglish, style(), 0).y;
    // Each width is half the one before and must give more lines and a greater height, so both
    // results are carried over to the next pass.
    for (float width : {600.0f, 300.0f, 150.0f}) {
        TextLayout layout = layoutText(kLongEnglish, style(), width);
        Vec2 size = measureText(kLongEnglish, style(), width);
        EXPECT_GT(static_cast<int>(layout.lines.size()), previousLines) << width;
        EXPECT_GT(size.y, previousHeight) << width;
        EXPECT_LE(size.x, width) << width;
        EXPECT_EQ(joined(layout, " "), kLongEnglish) << "broken only at spaces, at " << width;
        for (const TextLine& line : layout.lines) {
            EXPECT_LE(line.width, width);
            // The space at a break belongs to neither line. front and back need a line that is not
            // empty, which holds here because the text has no line feeds.
            EXPECT_NE(line.text.front(), ' ');
            EXPECT_NE(line.text.back(), ' ');
        }
        previousLines = static_cast<int>(layout.lines.size());
        previousHeight = size.y;
    }
}

TEST_F(Text, ChineseWrapsBetweenAnyTwoCharacters) {
    // Each character is 24 wide at this size, so 124 holds five and leaves 4, too little for a
    // sixth. The 17 characters fall into lines of 5, 5, 5 and 2.
    TextLayout layout = layoutText(kChinese, style(), 24 * 5 + 4);  // five characters a line
    ASSERT_EQ(layout.lines.size(), 4u);  // 17 characters
    EXPECT_EQ(layout.lines[0].text, "小朋友们一");
    EXPECT_EQ(joined(layout), kChinese);
    EXPECT_EQ(layout.lines.back().text, "国吧");
}

TEST_F(Text, ClosingMarksStayWithTheCharacterBeforeThem) {
    const char* text = "你好，小熊。我们去摘西瓜！";
    // These widths have room for two to five characters, which moves the break along the text. At
    // 60, for example, 你好 fills a line and the comma would be next to open one.
    for (float width : {60.0f, 70.0f, 80.0f, 100.0f, 130.0f}) {
        TextLayout layout = layoutText(text, style(), width);
        EXPECT_EQ(joined(layout), text);
        for (const TextLine& line : layout.lines) {
            // Searching backwards from position 0 can match at the front alone, so the result is 0
            // exactly when the line starts with the mark.
            EXPECT_NE(line.text.rfind("，", 0), 0u) << width;
            EXPECT_NE(line.text.rfind("。", 0), 0u) << width;
            EXPECT_NE(line.text.rfind("！", 0), 0u) << width;
        }
    }
}

TEST_F(Text, MixedChineseAndEnglishBreaksAroundChineseButNotInsideWords) {
    TextLayout layout = layoutText("你好Fairyland朋友", style(), 24 * 2 + 4);
    std::vector<std::string> lines;
    for (const auto& l : layout.lines) lines.push_back(l.text);
    // A minimum, not an exact count, because a word wider than the 52 of the box may itself be
    // split by letters.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "你好");
    EXPECT_EQ(joined(layout), "你好Fairyland朋友");
}

TEST_F(Text, LineFeedsAlwaysStartANewLine) {
    TextLayout layout = layoutText("one\ntwo\n\nfour", style(), 0);
    ASSERT_EQ(layout.lines.size(), 4u);
    EXPECT_EQ(layout.lines[1].text, "two");
    // Two line feeds in a row leave an empty line that keeps its place and its height.
    EXPECT_EQ(layout.lines[2].text, "");
    EXPECT_EQ(layout.lines[3].text, "four");
    // The first line counts with its own height and each further line adds one step, so four lines
    // have three steps.
    EXPECT_EQ(layout.height, measureText("x", style(), 0).y + 3 * layout.lineStep);
    // The carriage return goes with the line feed and does not stay at the end of the line.
    EXPECT_EQ(layoutText("windows\r\nline", style(), 0).lines[0].text, "windows");
}

TEST_F(Text, NoBreakSpaceHoldsWordsTogether) {
    const char* text = "big\u00A0red ball";
    // The cast cuts off a fraction of less than 1. The 2 added to the box width below makes up for
    // it and leaves a little room.
    int bigRed = static_cast<int>(measureText("big red", style(), 0).x);
    // Room for "big red" but not the whole text: the plain space breaks.
    TextLayout roomy = layoutText(text, style(), bigRed + 2);
    ASSERT_EQ(roomy.lines.size(), 2u);
    EXPECT_EQ(roomy.lines[0].text, "big red");
    // Room for "big" only: still not broken at the no-break space, so "big red" is broken by letters.
    TextLayout tight = layoutText(text, style(), static_cast<float>(measureText("big r", style(), 0).x + 1));
    EXPECT_EQ(tight.lines[0].text, "big r");
}

TEST_F(Text, AWordLongerThanTheBoxIsBrokenBetweenLetters) {
    TextLayout layout = layoutText("Supercalifragilistic", style(), 60);
    EXPECT_GT(layout.lines.size(), 2u);
    // Equal to the word as given, so no hyphen or other mark is put in at the breaks.
    EXPECT_EQ(joined(layout), "Supercalifragilistic");
    for (const TextLine& line : layout.lines) EXPECT_LE(line.width, 60);
}

TEST_F(Text, LineSpacingAndOutlineChangeTheSize) {
    Vec2 plain = measureText("a\nb\nc", style(), 0);
    TextStyle spaced = style();
    spaced.lineSpacing = 2.0f;
    EXPECT_GT(measureText("a\nb\nc", spaced, 0).y, plain.y * 1.5f);
    TextStyle outlined = style();
    outlined.outline = 3;
    Vec2 o = measureText("a\nb\nc", outlined, 0);
    // An outline of 3 adds 3 on each side of the whole block. The height therefore grows by 6 in
    // all, not by 6 for each of the three lines.
    EXPECT_FLOAT_EQ(o.x, plain.x + 6);
    EXPECT_FLOAT_EQ(o.y, plain.y + 6);
    EXPECT_EQ(measureText("", style(), 100), (Vec2{0, 0}));
    EXPECT_TRUE(renderText("", style(), 100).empty());
}

TEST_F(Text, BiggerFontsMeasureBigger) {
    Vec2 small = measureText("Hello 你好", style(16), 0);
    Vec2 big = measureText("Hello 你好", style(48), 0);
    // Going from 16 to 48 is a factor of 3; the tolerance leaves room for widths that do not scale
    // exactly.
    EXPECT_NEAR(big.x / small.x, 3.0f, 0.3f);
    EXPECT_GT(big.y, 2.5f * small.y);
}

TEST_F(Text, RenderedTextsAreCachedByWhatChangesTheirPixels) {
    TextStyle s = style();
    TextBlock a = renderText("Hello", s, 200);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a.size.x, 200);  // as wide as its box
    EXPECT_EQ(renderText("Hello", s, 200).picture, a.picture);
    TextStyle moved = s;
    moved.vAlign = VAlign::Bottom;  // placement only
    EXPECT_EQ(renderText("Hello", moved, 200).picture, a.picture);
    TextStyle red = s;
    red.color = Rgba8{255, 0, 0, 255};
    TextStyle right = s;
    right.hAlign = HAlign::Right;
    TextStyle outlined = s;
    outlined.outline = 2;
    // Each entry changes one input: colour, alignment, outline, box width, text or size. "Hellp"
    // has the length of "Hello", so a cache that compared lengths would fail here.
    for (const TextBlock& other : {renderText("Hello", red, 200), renderText("Hello", right, 200),
                                   renderText("Hello", outlined, 200), renderText("Hello", s, 150),
                                   renderText("Hellp", s, 200), renderText("Hello", style(25), 200)})
        EXPECT_NE(other.picture, a.picture);
}

TEST_F(Text, TheTextsKeptReadyHoldAFewMegabytesAtMost) {
    // Small texts stay ready however many are shown...
    TextBlock first = renderText("Hello", style(), 200);
    // The forty texts all differ, so each takes a place of its own beside the first.
    for (int i = 0; i < 40; ++i) renderText("Small " + std::to_string(i), style(), 200);
    EXPECT_EQ(renderText("Hello", style(), 200).picture, first.picture);
    // ...but a few big ones (each about 1.8 MB) push the oldest out.
    TextBlock big = renderText("Big", style(200), 2000);
    // Makes sure the block is over 1 MB (1 << 20 bytes). Otherwise the four that follow might not
    // fill the cache, and the next check would say nothing about the limit.
    ASSERT_GT(big.picture->bytes().size(), 1u << 20);
    for (int i = 0; i < 4; ++i) renderText("Big " + std::to_string(i), style(200), 2000);
    // A different pointer means that the text had to be rendered again.
    EXPECT_NE(renderText("Big", style(200), 2000).picture, big.picture);
    // The last one put always stays, however big.
    TextBlock huge = renderText("Huge", style(600), 4000);
    // If a block over the limit were dropped at once, a text this big would be rendered anew each
    // time it is shown.
    EXPECT_EQ(renderText("Huge", style(600), 4000).picture, huge.picture);
}

TEST_F(Text, AlignmentPlacesLinesInTheirBox) {
    // A 1 marks the side strip where ink is expected. Centred text has 0 on both sides and is
    // recognised by the middle strip.
    struct Case { HAlign align; int leftInk, rightInk; } cases[] = {
        {HAlign::Left, 1, 0}, {HAlign::Right, 0, 1}, {HAlign::Center, 0, 0}};
    for (auto c : cases) {
        TextStyle s = style();
        s.hAlign = c.align;
        TextBlock b = renderText("Hi", s, 300);
        ASSERT_FALSE(b.empty());
        const Picture& p = *b.picture;
        // The strips cover columns 0–59, 240–299 and 120–179 of the 300-wide box. "Hi" is narrow
        // enough to leave ink in just one of them.
        bool left = covered(p, PixelRect{0, 0, 60, p.height()}) > 0;
        bool right = covered(p, PixelRect{240, 0, 60, p.height()}) > 0;
        bool middle = covered(p, PixelRect{120, 0, 60, p.height()}) > 0;
        EXPECT_EQ(left, c.leftInk == 1);
        EXPECT_EQ(right, c.rightInk == 1);
        EXPECT_EQ(middle, c.align == HAlign::Center);
    }
}

TEST_F(Text, OutlinedTextHasADarkEdgeAroundLightGlyphs) {
    TextStyle s = style(40);
    s.color = Rgba8::white();
    s.outline = 3;
    s.outlineColor = Rgba8{40, 20, 0, 255};
    TextBlock b = renderText("O", s, 0);
    ASSERT_FALSE(b.empty());
    int light = 0, dark = 0;
    for (Rgba8 c : b.picture->pixels(b.picture->bounds())) {
        // Soft edge pixels are left out, so that only solid fill and solid outline are counted.
        if (c.a < 250) continue;
        light += c.r > 230 && c.g > 230;
        // The limits lie a little above the outline colour (40, 20, 0), as the ones for the fill
        // lie a little below white.
        dark += c.r < 60 && c.g < 40;
    }
    EXPECT_GT(light, 20);
    EXPECT_GT(dark, 20);
}

TEST_F(Text, DrawnThroughTheListItFadesAndAlignsVertically) {
    auto r = createHeadlessRenderer(200, 100);
    TextStyle s = style(30);
    s.color = Rgba8::black();
    s.vAlign = VAlign::Bottom;
    DrawList list;
    addText(list, "Hello", s, RectF{0, 0, 200, 100});
    ASSERT_EQ(list.commands().size(), 1u);
    r->beginFrame(Rgba8::white());
    r->draw(list);
    r->endFrame();
    Picture frame = r->readPixels();
    // Counts dark pixels in rows y0 up to, but not including, y1. The 200 columns must match the
    // width of the renderer.
    auto inkRows = [&](const Picture& f, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < 200; ++x) n += f.pixel(x, y).r < 100;
        return n;
    };
    // One line of size 30 at the bottom of a box 100 high stays out of the upper half.
    EXPECT_EQ(inkRows(frame, 0, 50), 0);
    EXPECT_GT(inkRows(frame, 60, 100), 30);
    // Half faded: no pixel is darker than half way.
    DrawList faded;
    addText(faded, "Hello", s, RectF{0, 0, 200, 100}, Transform2D{}, Rgba8{255, 255, 255, 128});
    r->beginFrame(Rgba8::white());
    r->draw(faded);
    r->endFrame();
    Picture half = r->readPixels();
    // Black at alpha 128 leaves 255 × (1 − 128 / 255) = 127 of the white. That is above the limit
    // of 100 used here and below the 140 used for the greys.
    EXPECT_EQ(inkRows(half, 0, 100), 0);
    int greys = 0;
    for (Rgba8 c : half.pixels(half.bounds())) greys += c.r < 140;
    EXPECT_GT(greys, 30);
}

TEST_F(Text, MissingFontLogsOnceAndTextsDrawNothing) {
    setTextFont("/no/such/font.ttc");
    // Cleared after the font is set, so the single message counted below comes from the calls that
    // follow, all of which need the font.
    log::clear();
    EXPECT_FALSE(textFontAvailable());
    EXPECT_EQ(measureText("Hello", style(), 100), (Vec2{0, 0}));
    EXPECT_TRUE(renderText("Hello", style(), 100).empty());
    DrawList list;
    addText(list, "你好", style(), RectF{0, 0, 100, 40});
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(log::count("text font not found"), 1u);
    // Without this the tests that run later would stop in SetUp. The checks after it show that an
    // earlier failure does not stick.
    setTextFont("");
    EXPECT_TRUE(textFontAvailable());
    EXPECT_GT(measureText("Hello", style(), 100).x, 0);
}

}  // namespace
}  // namespace fl
