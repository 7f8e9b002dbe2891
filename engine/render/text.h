#pragma once
// Texts: Chinese and English in UTF-8, laid out in a box and drawn like a
// sprite (so they rotate and fade with their owner). The font is WenQuanYi
// Micro Hei; sizes are in pixels, already scaled by the caller for the canvas.
//
// A text's picture is rendered once and cached by everything that changes its
// pixels (text, size, colour, box width, horizontal alignment, line spacing,
// outline); vertical alignment only moves it within its box.
//
// Main thread only, like the rest of the drawing layer.
#include "engine/render/draw_list.h"
#include "engine/render/picture.h"
#include "engine/render/transform2d.h"
#include "engine/render/types.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fl {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 32.0f;  // font size in pixels
    Rgba8 color = Rgba8::black();
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    float lineSpacing = 1.0f;  // times the font's own line distance
    int outline = 0;           // pixels around every glyph; 0: none
    Rgba8 outlineColor = Rgba8::black();
};

struct TextLine {
    std::string text;  // as drawn
    int width = 0;     // pixels, outline not included
};

struct TextLayout {
    std::vector<TextLine> lines;
    int width = 0;     // widest line, outline included
    int height = 0;    // all lines, outline included
    int lineStep = 0;  // from one line's top to the next
};

// Breaks `text` into lines for a box `boxWidth` pixels wide (<= 0: only at
// line feeds): English at spaces, Chinese between characters, "\n" always;
// U+00A0 is a space that holds its neighbours together. Empty without a font.
TextLayout layoutText(std::string_view text, const TextStyle& style, float boxWidth);

// The preferred size of `text` at `boxWidth`: widest line and total height.
Vec2 measureText(std::string_view text, const TextStyle& style, float boxWidth);

struct TextBlock {
    std::shared_ptr<const Picture> picture;  // null: nothing to draw
    Vec2 size;                               // of the picture, in pixels
    bool empty() const { return !picture; }
};

// The text rendered into a picture `boxWidth` wide (or as wide as its widest
// line when `boxWidth` <= 0), lines aligned inside it. Cached.
TextBlock renderText(std::string_view text, const TextStyle& style, float boxWidth);

// Adds `text` inside `box` (its own pixels, x right, y down), aligned by the
// style, through `toScreen`; `tint` multiplies it (alpha fades it). A box
// with no width wraps nothing and aligns the text on its x instead.
void addText(DrawList& list, std::string_view text, const TextStyle& style, const RectF& box,
             const Transform2D& toScreen = {}, Rgba8 tint = Rgba8::white(), std::optional<PixelRect> clip = {});
// The same for a block rendered beforehand.
void addText(DrawList& list, const TextBlock& block, const TextStyle& style, const RectF& box,
             const Transform2D& toScreen = {}, Rgba8 tint = Rgba8::white(), std::optional<PixelRect> clip = {});

// The font: a file of our choosing from now on (an empty path: search again).
// Forgets the cached texts.
void setTextFont(const std::string& file);
bool textFontAvailable();
// Forgets every cached text picture and layout.
void clearTextCache();

}  // namespace fl
