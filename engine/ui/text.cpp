/*
 * Measures and renders a string at the canvas's pixel scale and reports sizes back in UI units.
 * Two keys hold the inputs last seen: one lets layoutVersion() tell layouts that the size may have
 * changed, the other lets draw() reuse the rendered block. Since the fields are public and set
 * directly, changes are found by comparing with these keys when either method runs.
 */
#include "engine/ui/text.h"

#include "engine/core/transform.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuild.h"

#include <cmath>

namespace fl::ui {
namespace {

HAlign hAlignOf(Alignment a) {
    // Alignment values are laid out in rows of three: value 5 has column 2 and row 1, so it is
    // right and middle.
    const int col = static_cast<int>(a) % 3;
    return col == 0 ? HAlign::Left : col == 1 ? HAlign::Center : HAlign::Right;
}

VAlign vAlignOf(Alignment a) {
    const int row = static_cast<int>(a) / 3;
    return row == 0 ? VAlign::Top : row == 1 ? VAlign::Middle : VAlign::Bottom;
}

bool sameStyle(const TextStyle& a, const TextStyle& b) {
    return a.size == b.size && a.color == b.color && a.hAlign == b.hAlign && a.vAlign == b.vAlign &&
           a.lineSpacing == b.lineSpacing && a.outline == b.outline && a.outlineColor == b.outlineColor;
}

}  // namespace

FL_REGISTER_COMPONENT(Text) { t.op("SetText", &Text::setText); }

float Text::pixelScale() const {
    if (const Canvas* c = canvas()) return c->scaleFactor();
    return defaultScaleFactor(screen().width(), screen().height());
}

TextStyle Text::styleAt(float k) const {
    TextStyle s;
    s.size = fontSize * k;
    s.hAlign = hAlignOf(alignment);
    s.vAlign = vAlignOf(alignment);
    s.lineSpacing = lineSpacing;
    if (outline) {
        // The glyphs and their outline keep their own colours; the tint only fades.
        s.color = toRgba8(Color(color.r, color.g, color.b, 1.0f));
        // A thin outline at a small scale would round to 0 and vanish, so it keeps at least one
        // pixel.
        s.outline = std::max(1, static_cast<int>(std::lround(outlineWidth * k)));
        s.outlineColor = toRgba8(outlineColor);
    } else {
        // White glyphs, tinted by the colour: colour changes need no new picture.
        s.color = Rgba8::white();
    }
    return s;
}

float Text::preferredWidth() const {
    const float k = pixelScale();
    // Measured in pixels, as it will be rendered, then divided back to UI units. A box width of 0
    // turns wrapping off.
    return measureText(text, styleAt(k), 0).x / k;
}

float Text::preferredHeight() const { return preferredHeightFor(transform().rect().w); }

float Text::preferredHeightFor(float width) const {
    const float k = pixelScale();
    return measureText(text, styleAt(k), wrap ? width * k : 0.0f).y / k;
}

std::uint64_t Text::layoutVersion() {
    LayoutKey& key = m_layoutKey;
    // Alignment and colour are left out because they do not affect the measured size. A new field
    // that does must be added both here and to LayoutKey.
    if (key.text != text || key.fontSize != fontSize || key.lineSpacing != lineSpacing || key.wrap != wrap ||
        key.outline != outline || key.outlineWidth != outlineWidth) {
        key = LayoutKey{text, fontSize, lineSpacing, outlineWidth, wrap, outline};
        ++m_layoutVersion;
        markLayoutDirty();
    }
    return m_layoutVersion;
}

void Text::draw(const DrawArgs& args) {
    if (text.empty() || invisible(color.a * args.alpha)) return;
    const Rect r = transform().rect();
    const float k = args.pixelScale > 0 ? args.pixelScale : 1.0f;
    const TextStyle style = styleAt(k);
    // Without wrapping the width stays 0, so resizing the rectangle moves the text but does not
    // render it again.
    const float boxWidth = wrap ? r.w * k : 0.0f;
    RenderKey& key = m_renderKey;
    if (!key.valid || key.boxWidth != boxWidth || key.text != text || !sameStyle(key.style, style)) {
        m_block = renderText(text, style, boxWidth);
        key.text = text;
        key.style = style;
        key.boxWidth = boxWidth;
        key.valid = true;
    }
    if (m_block.empty()) return;
    // Text pixels (x right, y down from the rectangle's top-left) to the local plane.
    const Transform2D pixelsToLocal{1.0f / k, 0, 0, -1.0f / k, r.x, r.y + r.h};
    const Transform2D map = args.view.localToScreen(transform().localToWorld()) * pixelsToLocal;
    // Outlined glyphs already carry their colours, so the tint is white with just the alpha; plain
    // glyphs are white and take their whole colour here.
    const Rgba8 tint = outline ? Rgba8{255, 255, 255, toRgba8(color, args.alpha).a} : toRgba8(color, args.alpha);
    addText(args.list, m_block, style, RectF{0, 0, r.w * k, r.h * k}, map, tint, args.clip);
}

}  // namespace fl::ui
