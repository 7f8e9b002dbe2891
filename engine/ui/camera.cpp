/*
 * Converts points between screen pixels, the world and the local plane of a rectangle. The
 * conversions work from a View, a snapshot of centre, half-height and screen size taken from the
 * first active camera, or built without one when there is none. View::localToScreen flattens a
 * transform into a 2D affine map, and invert turns that map round to bring screen points back to
 * local units. Cameras add themselves to a shared list when enabled and leave it when disabled.
 */
#include "engine/ui/camera.h"

#include "engine/core/game_object.h"
#include "engine/input/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace fl::ui {
namespace {

std::vector<Camera*>& cameras() {
    static std::vector<Camera*> list;
    return list;
}

// A root canvas 1080 units high gives 1080 × 0.01 × 0.5 = 5.4 world units.
float halfHeightFor(int w, int h) { return rootCanvasSize(w, h).y * kWorldPerUiUnit * 0.5f; }

// Takes the extremes of all four corners, since a rotated or flipped map can put any of them at
// the top left.
void boundsOf(const std::array<Vec2, 4>& pts, ScreenBox& box) {
    float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
    for (const Vec2& p : pts) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    box = ScreenBox{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

FL_REGISTER_COMPONENT(Camera) {}

// 720 pixels over 2 × 5.4 units is about 66.7 pixels per unit. The fallback of 1 avoids dividing
// by a zero half-height.
float View::pixelsPerWorldUnit() const {
    return halfHeight > 0 ? static_cast<float>(screenHeight) / (2.0f * halfHeight) : 1.0f;
}

float View::halfWidth() const { return static_cast<float>(screenWidth) / pixelsPerWorldUnit() * 0.5f; }

Vec3 View::screenToWorld(Vec2 s, float z) const {
    const float ppu = pixelsPerWorldUnit();
    return {center.x + (s.x - screenWidth * 0.5f) / ppu, center.y - (s.y - screenHeight * 0.5f) / ppu, z};
}

Vec2 View::worldToScreen(Vec3 w) const {
    const float ppu = pixelsPerWorldUnit();
    return {screenWidth * 0.5f + (w.x - center.x) * ppu, screenHeight * 0.5f - (w.y - center.y) * ppu};
}

std::array<Vec3, 4> View::screenCornersInWorld(float z) const {
    const auto w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    return {screenToWorld({0, h}, z), screenToWorld({0, 0}, z), screenToWorld({w, 0}, z), screenToWorld({w, h}, z)};
}

// The matrix is column-major: m[0] and m[1] hold the local x axis, m[4] and m[5] the y axis, m[12]
// and m[13] the position. Its z entries are left out, as depth does not shift a point in an
// orthographic view; b and d are negated to turn y downwards.
Transform2D View::localToScreen(const Mat4& m) const {
    const float ppu = pixelsPerWorldUnit();
    Transform2D t;
    t.a = ppu * m.m[0];
    t.c = ppu * m.m[4];
    t.tx = ppu * (m.m[12] - center.x) + screenWidth * 0.5f;
    t.b = -ppu * m.m[1];
    t.d = -ppu * m.m[5];
    t.ty = screenHeight * 0.5f - ppu * (m.m[13] - center.y);
    return t;
}

// The list is in order of enabling, so the camera enabled earliest wins.
Camera* Camera::main() {
    for (Camera* c : cameras())
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

float Camera::orthographicSize() const { return halfHeightFor(screen().width(), screen().height()); }

View Camera::view() const {
    View v;
    v.screenWidth = screen().width();
    v.screenHeight = screen().height();
    v.halfHeight = halfHeightFor(v.screenWidth, v.screenHeight);
    v.center = transform().position().xy();
    return v;
}

void Camera::onEnable() { cameras().push_back(this); }
void Camera::onDisable() { std::erase(cameras(), this); }

View mainView() {
    if (Camera* c = Camera::main()) return c->view();
    View v;
    v.screenWidth = screen().width();
    v.screenHeight = screen().height();
    v.halfHeight = halfHeightFor(v.screenWidth, v.screenHeight);
    return v;
}

// inv must not be the same object as t, which is still read after the first write to inv.
bool invert(const Transform2D& t, Transform2D& inv) {
    const float det = t.a * t.d - t.b * t.c;
    // Relative to the map's own size: a rectangle turned edge-on leaves float dust.
    const float size = t.a * t.a + t.b * t.b + t.c * t.c + t.d * t.d;
    // The negated > also refuses an all-zero map, where 0 > 0 fails. The relative limit lets small
    // maps through: a uniform scale of 0.0005 has det 2.5e-7 against a limit of 5e-13.
    if (!std::isfinite(det) || !(std::abs(det) > 1e-6f * size)) return false;
    const float k = 1.0f / det;
    inv.a = t.d * k;
    inv.b = -t.b * k;
    inv.c = -t.c * k;
    inv.d = t.a * k;
    inv.tx = -(inv.a * t.tx + inv.c * t.ty);
    inv.ty = -(inv.b * t.tx + inv.d * t.ty);
    return true;
}

bool screenToLocalPointInRectangle(const Transform& rect, Vec2 screen, const View& view, Vec2& local) {
    Transform2D back;
    if (!invert(view.localToScreen(rect.localToWorld()), back)) return false;
    local = back.apply(screen);
    return true;
}

bool screenToLocalPointInRectangle(const Transform& rect, Vec2 screen, Vec2& local) {
    return screenToLocalPointInRectangle(rect, screen, mainView(), local);
}

bool worldToLocalPointInRectangle(const Transform& rect, Vec3 world, Vec2& local) {
    // One View serves both steps, so the point is projected and brought back through the same
    // camera.
    const View view = mainView();
    return screenToLocalPointInRectangle(rect, view.worldToScreen(world), view, local);
}

Vec3 localPointToWorld(const Transform& rect, Vec2 local) { return rect.transformPoint(Vec3(local, 0)); }

Vec2 localPointToScreen(const Transform& rect, Vec2 local) { return mainView().worldToScreen(localPointToWorld(rect, local)); }

bool rectangleContainsScreenPoint(const Transform& rect, Vec2 screen) {
    Vec2 local;
    return screenToLocalPointInRectangle(rect, screen, local) && rect.rect().contains(local);
}

std::array<Vec2, 4> screenCornersOnCanvas(const Transform& canvas) {
    const View view = mainView();
    const auto w = static_cast<float>(view.screenWidth), h = static_cast<float>(view.screenHeight);
    const Vec2 screenCorners[4] = {{0, h}, {0, 0}, {w, 0}, {w, h}};
    std::array<Vec2, 4> out{};
    Transform2D back;
    // Callers get four points at zero when the canvas is seen edge-on.
    if (!invert(view.localToScreen(canvas.localToWorld()), back)) return out;
    for (int i = 0; i < 4; ++i) out[static_cast<std::size_t>(i)] = back.apply(screenCorners[i]);
    return out;
}

bool screenBoxOf(const GameObject& object, ScreenBox& box) {
    const View view = mainView();
    const Transform& t = object.transform();
    // A UI rectangle takes precedence over a sprite on the same object and counts even at zero
    // size, while an empty sprite gives false.
    if (t.isRect()) {
        const Transform2D map = view.localToScreen(t.localToWorld());
        const Rect r = t.rect();
        boundsOf({map.apply({r.x, r.y}), map.apply({r.x, r.y + r.h}), map.apply({r.x + r.w, r.y + r.h}),
                  map.apply({r.x + r.w, r.y})},
                 box);
        return true;
    }
    if (const auto* sr = object.getComponent<SpriteRenderer>()) {
        const Rect r = sr->localBounds();
        if (r.w <= 0 || r.h <= 0) return false;
        const Transform2D map = view.localToScreen(t.localToWorld());
        boundsOf({map.apply({r.x, r.y}), map.apply({r.x, r.y + r.h}), map.apply({r.x + r.w, r.y + r.h}),
                  map.apply({r.x + r.w, r.y})},
                 box);
        return true;
    }
    return false;
}

}  // namespace fl::ui
