/*
 * Sizes and places root canvases so that they fill the screen, and supplies the canvas height from
 * which the camera derives its own. Enabled canvases sit in one shared registry, and the root with
 * the lowest sorting order sets the camera's scale. Data runs from scale factor to canvas size to
 * camera view, which refreshRootRectangle reads back to place each root in the world. Nested
 * canvases find their root by walking up the parents.
 */
#include "engine/ui/canvas.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/screen.h"
#include "engine/ui/camera.h"

#include <algorithm>
#include <cmath>

namespace fl::ui {
namespace {

std::vector<Canvas*>& registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Starts at the parent, so a canvas never finds itself, and passes over inactive ancestors instead
// of stopping there.
Canvas* enabledCanvasAbove(const GameObject& obj) {
    for (GameObject* p = obj.parent(); p; p = p->parent()) {
        if (!p->activeInHierarchy()) continue;
        for (const auto& c : p->components())
            if (c->alive() && c->enabled() && c->is<Canvas>()) return static_cast<Canvas*>(c.get());
    }
    return nullptr;
}

bool nearlyEqual(Vec3 a, Vec3 b) {
    return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f && std::abs(a.z - b.z) < 1e-4f;
}

bool nearlyEqual(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; }

float scaleFactorOf(const GameObject& obj, int w, int h) {
    if (const auto* scaler = obj.getComponent<CanvasScaler>()) return scaler->scaleFactorFor(w, h);
    return defaultScaleFactor(w, h);
}

}  // namespace

FL_REGISTER_COMPONENT(Canvas) {}
FL_REGISTER_COMPONENT(CanvasScaler) {}
FL_REGISTER_COMPONENT(GraphicRaycaster) {}

bool Canvas::isRootCanvas() const { return enabledCanvasAbove(gameObject()) == nullptr; }

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    while (Canvas* above = enabledCanvasAbove(root->gameObject())) root = above;
    return root;
}

// The nearest canvas that overrides sorting decides, or else the root: a nested canvas with order
// 5 and no override, directly under a root of order 2, sorts as 2.
int Canvas::effectiveSortingOrder() const {
    const Canvas* c = this;
    while (!c->overrideSorting) {
        const Canvas* above = enabledCanvasAbove(c->gameObject());
        if (!above) break;
        c = above;
    }
    return c->sortingOrder;
}

float Canvas::scaleFactor() const {
    const Canvas* root = this;
    while (const Canvas* above = enabledCanvasAbove(root->gameObject())) root = above;
    return scaleFactorOf(root->gameObject(), screen().width(), screen().height());
}

void Canvas::refreshRootRectangle() {
    if (!isRootCanvas()) return;
    Transform& t = transform();
    if (!t.isRect()) t.makeRect();
    const int w = screen().width(), h = screen().height();
    const float scale = scaleFactorOf(gameObject(), w, h);
    const Vec2 size{static_cast<float>(w) / scale, static_cast<float>(h) / scale};
    // The camera sees the canvas it follows at 0.01 world unit per UI unit;
    // a root canvas that scales otherwise is sized in the world so that it
    // still fills the screen exactly.
    const float cameraHeight = rootCanvasSize(w, h).y;
    // A canvas 540 units high, when the camera's is 1080, gets 0.01 × 1080 / 540 = 0.02 per unit,
    // and 540 × 0.02 makes the same 10.8 world units.
    const float unit = kWorldPerUiUnit * (size.y > 0 ? cameraHeight / size.y : 1.0f);
    const Vec3 worldScale{unit, unit, unit};
    const View view = mainView();
    const Vec3 place{view.center.x, view.center.y, 0};
    if (!nearlyEqual(t.localScale(), worldScale)) t.setLocalScale(worldScale);
    if (!nearlyEqual(t.rect().size(), size)) t.setSize(size);
    if (!nearlyEqual(t.position(), place)) t.setPosition(place);
}

void Canvas::awake() {
    if (!transform().isRect()) transform().makeRect();
}

void Canvas::onEnable() {
    // Registered first, because the refresh reads the registry through rootCanvasSize and may pick
    // this very canvas as the camera's.
    registry().push_back(this);
    refreshRootRectangle();
}

void Canvas::onDisable() { std::erase(registry(), this); }

const std::vector<Canvas*>& Canvas::enabledCanvases() { return registry(); }

void CanvasScaler::onEnable() {
    // A canvas enabled before its scaler was added has been sized without it, so it is measured
    // again.
    if (Canvas* c = gameObject().getComponent<Canvas>(); c && c->isActiveAndEnabled()) c->refreshRootRectangle();
}

float CanvasScaler::scaleFactorFor(int screenWidth, int screenHeight) const {
    // Written as !(x > 0) so that NaN is caught too. The warning is logged once per scaler.
    if (!(referenceResolution.x > 0) || !(referenceResolution.y > 0) || screenWidth <= 0 || screenHeight <= 0) {
        if (!m_warned)
            log::warn("canvas scaler on \"{}\": reference {}x{} cannot scale the screen, using 1", name(),
                      referenceResolution.x, referenceResolution.y);
        m_warned = true;
        return 1.0f;
    }
    // Blending logarithms treats halving and doubling alike. For a 1920 × 1080 reference on a 960
    // × 1080 screen the logs are -1 and 0; a weight of 0.5 gives 2^-0.5, about 0.707, where a
    // plain average would give 0.75.
    const float logWidth = std::log2(static_cast<float>(screenWidth) / referenceResolution.x);
    const float logHeight = std::log2(static_cast<float>(screenHeight) / referenceResolution.y);
    const float weight = clamp01(std::isfinite(matchWidthOrHeight) ? matchWidthOrHeight : 1.0f);
    float scale = std::exp2(lerpf(logWidth, logHeight, weight));
    // Capping the scale keeps the canvas at least safeArea units in both directions: 1280 pixels
    // with safeArea.x 1600 caps it at 0.8, and 1280 / 0.8 = 1600.
    if (safeArea.x > 0 && safeArea.y > 0 && std::isfinite(safeArea.x) && std::isfinite(safeArea.y))
        scale = std::min({scale, static_cast<float>(screenWidth) / safeArea.x,
                          static_cast<float>(screenHeight) / safeArea.y});
    return scale;
}

float defaultScaleFactor(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return 1.0f;
    // Makes the canvas 1080 units high at any resolution: 720 pixels give 2/3, and 720 / (2/3) =
    // 1080.
    return static_cast<float>(screenHeight) / 1080.0f;
}

Canvas* cameraCanvas() {
    Canvas* best = nullptr;
    // The strict < leaves a tie with the canvas enabled first.
    for (Canvas* c : registry())
        if (c->isRootCanvas() && (!best || c->sortingOrder < best->sortingOrder)) best = c;
    return best;
}

Vec2 rootCanvasSize(int screenWidth, int screenHeight) {
    float scale = defaultScaleFactor(screenWidth, screenHeight);
    if (Canvas* c = cameraCanvas()) scale = scaleFactorOf(c->gameObject(), screenWidth, screenHeight);
    return {static_cast<float>(screenWidth) / scale, static_cast<float>(screenHeight) / scale};
}

}  // namespace fl::ui
