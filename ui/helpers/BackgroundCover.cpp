#include "ui/helpers/BackgroundCover.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fl {
namespace {

// How far each strip reaches past the screen's edge, in UI units: enough
// that no seam of rounding shows.
constexpr float kOverlap = 2;
// The row or column a strip repeats lies this far inside the picture (in UI
// units), and the strip covers the picture up to it: pictures often close
// their shapes with an outline along the very edge, which would otherwise be
// carried on as a band of outline colour.
constexpr float kInset = 8;

struct Strip {
    const char* name;
    int col;  // -1 left of the picture, 0 over it, 1 right of it
    int row;  // -1 below, 0 over it, 1 above
};
constexpr std::array<Strip, 8> kStrips{{
    {"Edge_Top", 0, 1},
    {"Edge_Bottom", 0, -1},
    {"Edge_Left", -1, 0},
    {"Edge_Right", 1, 0},
    {"Edge_TopLeft", -1, 1},
    {"Edge_TopRight", 1, 1},
    {"Edge_BottomLeft", -1, -1},
    {"Edge_BottomRight", 1, -1},
}};

// The pixels of the picture a strip repeats: a few rows, columns or pixels
// `inset` picture pixels in from the edge (more than one: the renderer's
// smooth stretch of a single row reads past it).
constexpr int kThickness = 2;

Sprite edgeOf(const Sprite& whole, int col, int row, int insetX, int insetY) {
    Sprite s = whole;
    const PixelRect r = whole.rect;
    const int tx = std::min(kThickness, r.w), ty = std::min(kThickness, r.h);
    if (col < 0) s.rect = {r.x + insetX, s.rect.y, tx, s.rect.h};
    if (col > 0) s.rect = {r.right() - tx - insetX, s.rect.y, tx, s.rect.h};
    // Picture rows run down from the top.
    if (row > 0) s.rect = {s.rect.x, r.y + insetY, s.rect.w, ty};
    if (row < 0) s.rect = {s.rect.x, r.bottom() - ty - insetY, s.rect.w, ty};
    return s;
}

bool same(const Rect& a, const Rect& b) {
    return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f && std::abs(a.w - b.w) < 0.01f &&
           std::abs(a.h - b.h) < 0.01f;
}

}  // namespace

FL_REGISTER_COMPONENT(BackgroundCover) { t.op("Refresh", &BackgroundCover::Refresh); }

void BackgroundCover::onEnable() { Refresh(); }

void BackgroundCover::lateUpdate() {
    GameObject* parent = gameObject().parent();
    const auto* image = gameObject().getComponent<ui::Image>();
    if (!parent || !image) return;
    // Only when something moved: the canvas, the picture's place or the picture.
    Rect canvas = parent->transform().rect();
    Rect picture = transform().rect();
    const Vec2 at = transform().localPosition().xy();
    picture.x += at.x;
    picture.y += at.y;
    if (same(canvas, m_laidFor) && same(picture, m_picture) && image->sprite.picture.get() == m_pictureOf) return;
    Refresh();
}

void BackgroundCover::Refresh() {
    GameObject* parent = gameObject().parent();
    auto* image = gameObject().getComponent<ui::Image>();
    if (!parent || !image || !transform().isRect() || !parent->transform().isRect()) return;

    // Everything in the background's own units: the picture is its rectangle,
    // the canvas is the parent's rectangle seen from here.
    const Rect own = transform().rect();
    const Vec2 at = transform().localPosition().xy();
    const Rect canvas = parent->transform().rect();
    m_laidFor = canvas;
    m_picture = {own.x + at.x, own.y + at.y, own.w, own.h};
    m_pictureOf = image->sprite.picture.get();

    const float left = canvas.x - at.x, right = canvas.x + canvas.w - at.x;
    const float bottom = canvas.y - at.y, top = canvas.y + canvas.h - at.y;
    // How far the canvas reaches past each side of the picture.
    const float gapLeft = own.x - left, gapRight = right - (own.x + own.w);
    const float gapBottom = own.y - bottom, gapTop = top - (own.y + own.h);

    // The inset in the picture's pixels and in UI units (never more than a
    // quarter of the picture).
    const PixelRect px = image->sprite.rect;
    const int insetX = std::clamp(static_cast<int>(kInset * static_cast<float>(px.w) / std::max(own.w, 1.0f)), 0, px.w / 4);
    const int insetY = std::clamp(static_cast<int>(kInset * static_cast<float>(px.h) / std::max(own.h, 1.0f)), 0, px.h / 4);
    const float inX = px.w > 0 ? static_cast<float>(insetX) * own.w / static_cast<float>(px.w) : 0;
    const float inY = px.h > 0 ? static_cast<float>(insetY) * own.h / static_cast<float>(px.h) : 0;

    for (const Strip& strip : kStrips) {
        const float w = strip.col < 0 ? gapLeft : strip.col > 0 ? gapRight : own.w;
        const float h = strip.row < 0 ? gapBottom : strip.row > 0 ? gapTop : own.h;
        GameObject* o = gameObject().find(strip.name);
        const bool needed = w > 0.01f && h > 0.01f && !image->sprite.empty();
        if (!needed) {
            if (o) o->setActive(false);
            continue;
        }
        if (!o) {
            o = GameObject::createUI(strip.name, &gameObject());
            o->addComponent<ui::Image>();
        }
        auto* edge = o->getComponent<ui::Image>();
        edge->sprite = edgeOf(image->sprite, strip.col, strip.row, insetX, insetY);
        edge->color = image->color;
        edge->raycastTarget = image->raycastTarget;
        // Along the picture a strip is as long as the picture; outward it
        // reaches from its row inside the picture to a little past the
        // screen's edge.
        const float sizeX = strip.col == 0 ? own.w : w + inX + kOverlap;
        const float sizeY = strip.row == 0 ? own.h : h + inY + kOverlap;
        const float centreX = strip.col < 0   ? own.x + inX - sizeX / 2
                              : strip.col > 0 ? own.x + own.w - inX + sizeX / 2
                                              : own.x + own.w / 2;
        const float centreY = strip.row < 0   ? own.y + inY - sizeY / 2
                              : strip.row > 0 ? own.y + own.h - inY + sizeY / 2
                                              : own.y + own.h / 2;
        Transform& t = o->transform();
        t.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        t.setPivot({0.5f, 0.5f});
        t.setSizeDelta({sizeX, sizeY});
        // The rectangle's centre sits at the pivot's reference: the middle of
        // the background's rectangle.
        t.setAnchoredPosition({centreX - (own.x + own.w / 2), centreY - (own.y + own.h / 2)});
        o->setActive(true);
    }
}

}  // namespace fl
