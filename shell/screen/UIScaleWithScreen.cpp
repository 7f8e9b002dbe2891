/*
 * Both components compare the screen's shape with another: the first with the reference resolution
 * of the root canvas's scaler, the second with the element's own size. Start fills in the sizes
 * left at -1 before the first Resize. Resize is also registered as an operation, so it can run
 * again later.
 */
#include "shell/screen/UIScaleWithScreen.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "ui/helpers/MyUGUI.h"

#include <cmath>

namespace fl {
namespace {

// Walks up from the object itself and takes the first enabled canvas, so a disabled one is passed
// over in favour of one further up.
ui::Canvas* canvasOf(GameObject& obj) {
    for (GameObject* o = &obj; o; o = o->parent())
        if (auto* c = o->getComponent<ui::Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

// The scaler that scales the canvas: the root canvas's.
const ui::CanvasScaler* scalerOf(ui::Canvas* canvas) {
    if (!canvas) return nullptr;
    return canvas->rootCanvas()->gameObject().getComponent<ui::CanvasScaler>();
}

Vec2 referenceOf(ui::Canvas* canvas) {
    const ui::CanvasScaler* s = scalerOf(canvas);
    return s ? s->referenceResolution : Vec2{1920, 1080};
}

void takeOwnSize(Transform& t, float& width, float& height) {
    if (width == -1) width = t.rect().w;
    if (height == -1) height = t.rect().h;
}

}  // namespace

FL_REGISTER_COMPONENT(UIScaleWithScreen) { t.op("Resize", &UIScaleWithScreen::Resize); }
FL_REGISTER_COMPONENT(UIScaleWithScreen2) { t.op("Resize", &UIScaleWithScreen2::Resize); }

void UIScaleWithScreen::start() {
    takeOwnSize(transform(), width, height);
    if (!canvas) canvas = canvasOf(gameObject());
    Resize();
}

void UIScaleWithScreen::Resize() {
    const float W = static_cast<float>(screen().width()), H = static_cast<float>(screen().height());
    const Vec2 ref = referenceOf(canvas ? canvas.get() : canvasOf(gameObject()));
    // The negated tests also reject NaN, and they keep the divisions below away from zero.
    if (!(W > 0) || !(H > 0) || !(ref.x > 0) || !(ref.y > 0)) return;
    Vec3 s = transform().localScale();
    // The scale is set outright, not multiplied in, so a second Resize on the same screen gives
    // the same result.
    if (scaleWidth && W / H > ref.x / ref.y) s.x = W / H - ref.x / ref.y + 1;
    if (scaleHeight && H / W > ref.y / ref.x) s.y = H / W - ref.y / ref.x + 1;
    transform().setLocalScale(s);
}

void UIScaleWithScreen::remapAfterClone(const CloneMap& map) { canvas = map.remap(canvas); }

void UIScaleWithScreen2::start() {
    takeOwnSize(transform(), width, height);
    Resize();
}

void UIScaleWithScreen2::Resize() {
    const int W = screen().width(), H = screen().height();
    ui::Canvas* canvas = canvasOf(gameObject());
    const Vec2 ref = referenceOf(canvas);
    const Vec2 parent = canvas ? canvas->rootCanvas()->transform().rect().size() : Vec2{};
    log::info("width:{} height{}", W, H);
    log::info("referenceResolution:({}, {})", ref.x, ref.y);
    log::info("parent size:({}, {})", parent.x, parent.y);
    if (!(width > 0) || !(height > 0) || H <= 0) return;
    // A 2400 x 1080 screen (2.22) against a 1920 x 1080 element (1.78) takes the width.
    if (static_cast<float>(W) / static_cast<float>(H) > width / height)
        MyUGUI::RectScaleWithWidth(&gameObject(), static_cast<int>(std::lround(parent.x)));
    else
        MyUGUI::RectScaleWithHeight(&gameObject(), static_cast<int>(std::lround(parent.y)));
}

}  // namespace fl
