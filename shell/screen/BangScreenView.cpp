/*
 * Shows or hides filler bars through their alpha and places them by the screen's shape. Enabled
 * BangScreenView components enter a shared list, and BannerHeightChanged walks it so that each
 * upright bar runs UpdateHeight again. Every layout is computed afresh from the screen and
 * lineHeight, never from the previous position, so repeating it does not add up.
 */
#include "shell/screen/BangScreenView.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/screen.h"
#include "shell/screen/LongScreen.h"
#include "ui/helpers/MyUGUI.h"

#include <algorithm>
#include <vector>

namespace fl {
namespace {

// Built on first use and shared by all bars. It holds handles, which can go empty, so readers
// check each one.
std::vector<Handle<BangScreenView>>& listening() {
    static std::vector<Handle<BangScreenView>> bars;
    return bars;
}

// Lays a rectangle on its parent's top edge, stretched across it.
void atTopEdge(Transform& t) {
    if (!t.isRect()) t.makeRect();
    t.setAnchors({0, 1}, {1, 1});
}

}  // namespace

FL_REGISTER_COMPONENT(BangScreenView) {
    t.op("UpdateHeight", &BangScreenView::UpdateHeight);
    t.op("UpdateWidth", &BangScreenView::UpdateWidth);
}
FL_REGISTER_COMPONENT(BangScreenView2) {}

void BangScreenView::start() {
    GameObject* top = &gameObject();
    while (top->parent()) top = top->parent();
    Engine::instance().dontDestroyOnLoad(top);
    if (!isVertical) {
        MyUGUI::FadeImmediate(&gameObject(), IsLongScreen() ? 1.0f : 0.0f);
        return;
    }
    Transform& t = transform();
    if (!t.isRect()) t.makeRect();
    t.setAnchors({0, 0}, {1, 0});
    UpdateHeight();
}

void BangScreenView::onEnable() {
    auto& bars = listening();
    // Empty handles are dropped here as well, which keeps the list from growing with bars that are
    // gone.
    std::erase_if(bars, [](const Handle<BangScreenView>& h) { return !h; });
    bars.emplace_back(this);
}

void BangScreenView::onDisable() {
    std::erase_if(listening(), [this](const Handle<BangScreenView>& h) { return !h || h.get() == this; });
}

void BangScreenView::BannerHeightChanged() {
    const std::vector<Handle<BangScreenView>> bars = listening();  // a bar may go away while laid out
    for (const Handle<BangScreenView>& h : bars)
        if (BangScreenView* bar = h.get()) bar->UpdateHeight();
}

void BangScreenView::UpdateHeight() {
    if (!isVertical) return;
    // The reported orientation and the measured size must both be upright; if they disagree, the
    // bar is hidden.
    const bool shown = screen().isPortrait() && IsLongScreen() && screen().width() < screen().height();
    const int a = shown ? kBarHeight : 0;
    MyUGUI::FadeImmediate(&gameObject(), shown ? 1.0f : 0.0f);
    Transform& t = transform();
    atTopEdge(t);
    // With lineHeight 100, y is -50 - 64 = -114 when shown and -50 when hidden.
    t.setAnchoredPosition({0, static_cast<float>(-(lineHeight / 2) - a)});
    if (GameObject* bg = BGImg.get()) {
        Transform& b = bg->transform();
        if (!b.isRect()) b.makeRect();
        // Continuing that example, the background is 64 high at y 50 + 32 = 82. With centred
        // anchors and pivots it then fills the 64 units just below the parent's top edge.
        b.setSizeDelta({b.sizeDelta().x, static_cast<float>(a)});
        b.setAnchoredPosition({0, static_cast<float>(lineHeight) * 0.5f + static_cast<float>(a) / 2});
    }
}

// Unlike UpdateHeight, this neither checks isVertical nor sets anchors, so x counts from the
// anchors the rectangle already has.
void BangScreenView::UpdateWidth() {
    // The landscape counterpart: a bar along the side a long screen held
    // landscape keeps its cut-out on.
    const Orientation o = screen().orientation();
    const bool landscape = o == Orientation::LandscapeLeft || o == Orientation::LandscapeRight;
    const bool shown = landscape && IsLongScreen() && screen().width() > screen().height();
    const int a = shown ? kBarHeight : 0;
    MyUGUI::FadeImmediate(&gameObject(), shown ? 1.0f : 0.0f);
    Transform& t = transform();
    if (!t.isRect()) t.makeRect();
    t.setAnchoredPosition({static_cast<float>(-(lineHeight / 2) - a), 0});
    if (GameObject* bg = BGImg.get()) {
        Transform& b = bg->transform();
        if (!b.isRect()) b.makeRect();
        b.setSizeDelta({static_cast<float>(a), b.sizeDelta().y});
        b.setAnchoredPosition({static_cast<float>(lineHeight) * 0.5f + static_cast<float>(a) / 2, 0});
    }
}

// Lets a cloned bar lay out its own background instead of the original's.
void BangScreenView::remapAfterClone(const CloneMap& map) { BGImg = map.remap(BGImg); }

void BangScreenView2::start() { MyUGUI::FadeImmediate(&gameObject(), IsLongScreen() ? 1.0f : 0.0f); }

}  // namespace fl
