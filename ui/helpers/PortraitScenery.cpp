#include "ui/helpers/PortraitScenery.h"

#include "engine/core/game_object.h"
#include "engine/input/screen.h"
#include "engine/render/sprites.h"
#include "engine/ui/image.h"
#include "ui/helpers/UiBuild.h"

#include <algorithm>
#include <cmath>

namespace fl {
namespace {

constexpr const char* kHolder = "PortraitScenery";
// How far a flat colour reaches past its picture: past the top or bottom of
// the tallest screen.
constexpr float kBeyondDepth = 4000;
// The colour strip starts this far inside its picture, so no seam of
// rounding shows between them.
constexpr float kSeamOverlap = 2;

// The scale to read the pictures at: a portrait screen shows the stage
// fitted to its width, smaller than on a landscape one, so the pictures are
// rasterised no finer than the screen shows them (in quarter steps, so that
// screens of near sizes share their pictures), never above their own size.
float pictureScale(float canvasHeight) {
    if (canvasHeight <= 0 || screen().height() <= 0) return 1;
    const float pixelsPerUnit = static_cast<float>(screen().height()) / canvasHeight;
    return std::clamp(std::ceil(pixelsPerUnit * 4) / 4, 0.25f, 1.0f);
}

// The picture on one side (+1 above, -1 below) and its colour past it.
void makePiece(GameObject* holder, const PortraitPiece& piece, float side, Vec2 stage, float scale) {
    if (piece.sprite.empty()) return;
    GameObject* picture = build::node(piece.name, holder, {}, {0, 0});
    auto* image = picture->addComponent<ui::Image>();
    image->setSprite(loadSprite(piece.sprite, scale));
    image->setNativeSize();  // the same size whatever the scale it was read at
    image->raycastTarget = false;
    const Vec2 size = picture->transform().rect().size();
    picture->transform().setAnchoredPosition({0, side * (stage.y + size.y) / 2});
    if (piece.beyond.a <= 0) return;
    const float from = stage.y / 2 + size.y - kSeamOverlap;
    GameObject* strip = build::node(piece.name + "Beyond", holder, {0, side * (from + kBeyondDepth / 2)},
                                    {std::max(stage.x, size.x), kBeyondDepth});
    build::image(strip, "ui/white", piece.beyond)->raycastTarget = false;
}

}  // namespace

FL_REGISTER_COMPONENT(PortraitScenery) { t.op("Refresh", &PortraitScenery::Refresh); }

void PortraitScenery::onEnable() { Refresh(); }

void PortraitScenery::lateUpdate() {
    const GameObject* parent = gameObject().parent();
    if (!parent || !parent->transform().isRect()) return;
    if (std::abs(parent->transform().rect().h - m_laidForHeight) < 0.01f) return;
    Refresh();
}

GameObject* PortraitScenery::holder() const { return gameObject().find(kHolder); }

bool PortraitScenery::showing() const {
    const GameObject* h = holder();
    return h && h->activeSelf();
}

void PortraitScenery::Refresh() {
    GameObject* parent = gameObject().parent();
    if (!parent || !transform().isRect() || !parent->transform().isRect()) return;
    m_laidForHeight = parent->transform().rect().h;
    // Taller than the background: room above and below it.
    const bool tall = m_laidForHeight > transform().rect().h + 0.5f;
    GameObject* h = holder();
    if (!tall) {
        if (h) h->setActive(false);
        return;
    }
    if (!h) {
        if (above.sprite.empty() && below.sprite.empty()) {
            m_laidForHeight = -1;  // not told its pictures yet: look again next frame
            return;
        }
        h = build::stretched(kHolder, &gameObject());
        make(h);
    }
    h->setActive(true);
    // Over the background's edge strips, however late they were made.
    h->transform().setAsLastSibling();
}

void PortraitScenery::make(GameObject* h) {
    const Vec2 stage = transform().rect().size();
    const float scale = pictureScale(m_laidForHeight);
    makePiece(h, above, 1, stage, scale);
    makePiece(h, below, -1, stage, scale);
}

}  // namespace fl
