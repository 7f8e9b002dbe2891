/*
 * Breaks text into lines, paints them into a picture and adds that picture to a draw list as one
 * quad. cachedLayout() supplies the measured lines, computeBlock() paints them, and addText()
 * places the result in its box. Layouts and blocks are cached under string keys built from the
 * clamped style values, so anything new that affects line breaks or pixels must join the matching
 * key. The font file is not in the keys, which is why changing it must clear both caches.
 */
#include "engine/render/text.h"

#include "engine/core/log.h"
#include "engine/render/font.h"
#include "engine/render/lru_cache.h"
#include "engine/render/sdl_picture.h"
#include "engine/render/text_layout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace fl {
namespace {

constexpr std::size_t kCachedTexts = 256;
// The pictures of texts no longer shown stay ready up to this many bytes (a
// text on the screen keeps its own picture): a long game would otherwise
// keep the texts of every scene it has passed through.
constexpr std::size_t kCachedTextBytes = 4u << 20;

// Kept apart because one layout can serve several blocks, for instance the same text in two
// colours.
struct TextCaches {
    LruCache<TextLayout> layouts{kCachedTexts};
    LruCache<TextBlock> blocks{kCachedTexts, kCachedTextBytes};
};

TextCaches& caches() {
    static TextCaches c;
    return c;
}

int pixelSize(const TextStyle& s) {
    // The negated test sends NaN to 0 along with sizes that are not positive; 0.3 still becomes 1,
    // and 31.6 becomes 32.
    if (!(s.size > 0.0f)) return 0;
    return std::clamp(static_cast<int>(std::lround(s.size)), 1, 1000);
}
int outlineOf(const TextStyle& s) { return std::clamp(s.outline, 0, 64); }
// NaN would pass through clamp unchanged, so it is replaced by normal spacing first.
float spacingOf(const TextStyle& s) { return std::isfinite(s.lineSpacing) ? std::clamp(s.lineSpacing, 0.1f, 10.0f) : 1.0f; }
// Whole pixels; <= 0: no box.
int boxOf(float boxWidth) { return boxWidth > 0.0f ? static_cast<int>(std::ceil(std::min(boxWidth, 16384.0f))) : 0; }
// The share of the free space left before the text: of 40 spare pixels, Center puts 20 in front
// and Right all 40.
float alignFactor(HAlign a) { return a == HAlign::Left ? 0.0f : a == HAlign::Center ? 0.5f : 1.0f; }
float alignFactor(VAlign a) { return a == VAlign::Top ? 0.0f : a == VAlign::Middle ? 0.5f : 1.0f; }

// Colours and alignment are left out because they do not move line breaks. The text comes last, so
// nothing in it can be mistaken for a style field.
std::string layoutKey(std::string_view text, const TextStyle& s, int box) {
    return fmt::format("{}|{}|{}|{}\x1f{}", pixelSize(s), box, spacingOf(s), outlineOf(s), text);
}

std::string blockKey(std::string_view text, const TextStyle& s, int box) {
    auto c = [](Rgba8 k) { return (k.r << 24) | (k.g << 16) | (k.b << 8) | k.a; };
    return fmt::format("{}|{}|{}|{}|{}|{}|{}\x1f{}", pixelSize(s), box, spacingOf(s), outlineOf(s),
                       static_cast<unsigned>(c(s.color)), static_cast<unsigned>(c(s.outlineColor)),
                       static_cast<int>(s.hAlign), text);
}

int lineWidth(TTF_Font* font, std::string_view line) {
    if (line.empty()) return 0;
    // A string_view need not end in a zero byte, which SDL_ttf relies on.
    std::string z(line);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, z.c_str(), &w, &h) != 0) return 0;
    return w;
}

TextLayout computeLayout(std::string_view text, const TextStyle& style, int box) {
    TextLayout layout;
    TTF_Font* font = fonts::get(pixelSize(style));
    if (!font || text.empty()) return layout;
    int outline = outlineOf(style);
    // The outline uses up room on both sides: a box of 200 with outline 3 wraps at 194. The
    // minimum of 1 keeps a tiny box from becoming 0, which stands for no box.
    int wrapAt = box > 0 ? std::max(1, box - 2 * outline) : 0;
    auto measure = [font](std::string_view s) { return lineWidth(font, s); };
    for (std::string& line : text_layout::breakLines(text, wrapAt, measure)) {
        int w = lineWidth(font, line);
        layout.width = std::max(layout.width, w);
        layout.lines.push_back(TextLine{std::move(line), w});
    }
    if (layout.lines.empty()) return layout;
    layout.lineStep = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * spacingOf(style))));
    layout.width += 2 * outline;
    // The last line takes the full font height, the others one step each: 3 lines at step 40, font
    // height 38 and outline 2 give 38 + 80 + 4 = 122.
    layout.height = TTF_FontHeight(font) + static_cast<int>(layout.lines.size() - 1) * layout.lineStep + 2 * outline;
    return layout;
}

// The reference points into the cache, so read or copy it at once instead of keeping it across
// other text calls.
const TextLayout& cachedLayout(std::string_view text, const TextStyle& style, int box) {
    std::string key = layoutKey(text, style, box);
    if (TextLayout* hit = caches().layouts.find(key)) return *hit;
    return caches().layouts.put(key, computeLayout(text, style, box));
}

// Paints one line in `color` (its alpha fades it) with its top-left at (x, y).
void paintLine(Picture& target, TTF_Font* font, const std::string& line, Rgba8 color, int x, int y) {
    // Rendered opaque because the blend below applies the colour's alpha; using it in both places
    // could fade the text twice.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{color.r, color.g, color.b, 255});
    if (!surface) {
        log::error("text line \"{}\" cannot be drawn: {}", line, TTF_GetError());
        return;
    }
    if (std::optional<Picture> glyphs = pictureFromSurface(surface))
        target.blend(*glyphs, x, y, Rgba8{255, 255, 255, color.a});
}

TextBlock computeBlock(std::string_view text, const TextStyle& style, int box) {
    TextLayout layout = cachedLayout(text, style, box);
    if (layout.lines.empty()) return {};
    int px = pixelSize(style), outline = outlineOf(style);
    TTF_Font* fill = fonts::get(px);
    TTF_Font* edge = outline > 0 ? fonts::get(px, outline) : nullptr;
    if (!fill || (outline > 0 && !edge)) return {};
    // Lines are aligned inside the picture, so it spans the whole box; a line wider than the box
    // widens it instead of being cut.
    int width = std::max(box, layout.width);
    Picture picture(width, layout.height);
    if (picture.empty()) return {};
    float f = alignFactor(style.hAlign);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        if (line.text.empty()) continue;
        // With width 200, outline 2 and a centred line of 96, x is 2 + (200 - 4 - 96) / 2 = 52,
        // and the outline glyphs start at 50.
        int x = outline + static_cast<int>(std::lround((width - 2 * outline - line.width) * f));
        int y = static_cast<int>(i) * layout.lineStep;
        // The outline glyphs are `outline` pixels larger on every side.
        if (edge) paintLine(picture, edge, line.text, style.outlineColor, x - outline, y);
        // Painted after its outline, so the fill stays on top where the two overlap.
        paintLine(picture, fill, line.text, style.color, x, y + outline);
    }
    // Read before the next statement moves the picture away.
    Vec2 size{static_cast<float>(picture.width()), static_cast<float>(picture.height())};
    return TextBlock{std::make_shared<const Picture>(std::move(picture)), size};
}

}  // namespace

TextLayout layoutText(std::string_view text, const TextStyle& style, float boxWidth) {
    return cachedLayout(text, style, boxOf(boxWidth));
}

Vec2 measureText(std::string_view text, const TextStyle& style, float boxWidth) {
    const TextLayout& layout = cachedLayout(text, style, boxOf(boxWidth));
    return Vec2{static_cast<float>(layout.width), static_cast<float>(layout.height)};
}

TextBlock renderText(std::string_view text, const TextStyle& style, float boxWidth) {
    int box = boxOf(boxWidth);
    std::string key = blockKey(text, style, box);
    if (TextBlock* hit = caches().blocks.find(key)) return *hit;
    TextBlock block = computeBlock(text, style, box);
    // An empty block counts as 0 bytes but is stored as well.
    const std::size_t bytes = block.picture ? block.picture->bytes().size() : 0;
    return caches().blocks.put(key, std::move(block), bytes);
}

void addText(DrawList& list, std::string_view text, const TextStyle& style, const RectF& box,
             const Transform2D& toScreen, Rgba8 tint, std::optional<PixelRect> clip) {
    // Passing the box width makes the picture fill the box with its lines already aligned, so the
    // placement below shifts x mainly for boxes without width or narrower than the text.
    addText(list, renderText(text, style, box.w), style, box, toScreen, tint, clip);
}

void addText(DrawList& list, const TextBlock& block, const TextStyle& style, const RectF& box,
             const Transform2D& toScreen, Rgba8 tint, std::optional<PixelRect> clip) {
    if (block.empty()) return;
    // Whole pixels inside the box keep unrotated text sharp.
    float x = std::round(box.x + (std::max(box.w, 0.0f) - block.size.x) * alignFactor(style.hAlign));
    // A text taller than its box sticks out according to its alignment: 40 high, Middle, in a box
    // of height 0 at y 300 starts at 280.
    float y = std::round(box.y + (std::max(box.h, 0.0f) - block.size.y) * alignFactor(style.vAlign));
    list.addQuad(block.picture, transformedCorners(RectF{x, y, block.size.x, block.size.y}, toScreen),
                 RectF{0, 0, 1, 1}, tint, clip);
}

void setTextFont(const std::string& file) {
    fonts::setFontFile(file);
    clearTextCache();
}

bool textFontAvailable() { return fonts::get(16) != nullptr; }

// Blocks already handed out, and draw lists using them, keep their pictures through shared
// ownership.
void clearTextCache() {
    caches().layouts.clear();
    caches().blocks.clear();
}

}  // namespace fl
