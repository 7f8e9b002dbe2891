#pragma once
// A text on a canvas: Chinese and English in UTF-8, in its rectangle, aligned,
// wrapped to the rectangle's width (or not), with line spacing and an optional
// outline. Sizes are UI units; the text is rendered at the canvas's pixel
// scale, so it stays sharp at any screen size. Every field may change at any
// time: the picture is rendered again, and layouts that depend on the text's
// size are redone, only when something that matters changed.
#include "engine/render/text.h"
#include "engine/ui/alignment.h"
#include "engine/ui/graphic.h"

#include <cstdint>
#include <string>

namespace fl::ui {

class Text : public Graphic {
    FL_COMPONENT(Text, Graphic)

    Text() { color = Color::black(); }

    std::string text;
    float fontSize = 32.0f;
    Alignment alignment = Alignment::UpperLeft;
    bool wrap = true;          // false: lines break at line feeds only and may overflow
    float lineSpacing = 1.0f;  // times the font's own line distance
    bool outline = false;
    Color outlineColor = Color::black();
    float outlineWidth = 2.0f;

    void setText(const std::string& s) { text = s; }

    // Widest line without wrapping, and the height of all lines at a width
    // (its rectangle's width when none is given), in UI units.
    float preferredWidth() const override;
    float preferredHeight() const override;
    float preferredHeightFor(float width) const;

    // Changes every time something that moves the text's size changes
    // (layouts compare it).
    std::uint64_t layoutVersion();

    void draw(const DrawArgs& args) override;

private:
    TextStyle styleAt(float pixelScale) const;
    float pixelScale() const;

    struct LayoutKey {
        std::string text;
        float fontSize = 0, lineSpacing = 0, outlineWidth = 0;
        bool wrap = false, outline = false;
    };
    struct RenderKey {
        std::string text;
        TextStyle style;
        float boxWidth = -1;
        bool valid = false;
    };
    LayoutKey m_layoutKey;
    std::uint64_t m_layoutVersion = 0;
    RenderKey m_renderKey;
    TextBlock m_block;
};

}  // namespace fl::ui
