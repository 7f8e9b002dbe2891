#pragma once
// The main camera and the conversions between screen pixels, the world and
// UI rectangles.
//
// The camera is orthographic, looks at the world's x-y plane and is centred
// on its object's position. Its half-height in world units follows the root
// canvas: half-height = root canvas height in UI units × 0.005, so one UI unit
// is 0.01 world unit everywhere (the game turns UI distances into world ones
// with × 0.01). Screen pixels have their origin at the top-left, y down; the
// world has y up.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/render/transform2d.h"

#include <array>

namespace fl::ui {

// World units per UI unit (fixed).
constexpr float kWorldPerUiUnit = 0.01f;

// What the camera sees, as plain numbers; every conversion works from one.
struct View {
    Vec2 center;              // the world point in the middle of the screen
    float halfHeight = 5.4f;  // world units from the middle to the top edge
    int screenWidth = 1280;
    int screenHeight = 720;

    float pixelsPerWorldUnit() const;
    float halfWidth() const;
    // A screen point on the world plane at depth `z`.
    Vec3 screenToWorld(Vec2 screen, float z = 0) const;
    Vec2 worldToScreen(Vec3 world) const;
    // The screen's corners in the world: lower-left, upper-left, upper-right, lower-right.
    std::array<Vec3, 4> screenCornersInWorld(float z = 0) const;
    // The map from a transform's local plane (x right, y up) to screen
    // pixels; a rotation about x or y squashes it, past 90 degrees it flips.
    Transform2D localToScreen(const Mat4& localToWorld) const;
};

class Camera : public Component {
    FL_COMPONENT(Camera, Component)

    // The first enabled camera on an active object, or null.
    static Camera* main();

    // Half-height in world units (follows the root canvas).
    float orthographicSize() const;
    View view() const;
    Vec3 screenToWorldPoint(Vec2 screen) const { return view().screenToWorld(screen); }
    Vec2 worldToScreenPoint(Vec3 world) const { return view().worldToScreen(world); }

    void onEnable() override;
    void onDisable() override;
};

// The main camera's view now, at the current screen size (a camera at the
// world's origin when there is none).
View mainView();

// The inverse of an affine map; false (and `inverse` untouched) when it
// squashes everything onto a line.
bool invert(const Transform2D& map, Transform2D& inverse);

// Where a screen point lands on a UI rectangle's plane, in its local units
// (the space of Transform::rect()). False when the rectangle is seen edge-on.
bool screenToLocalPointInRectangle(const Transform& rect, Vec2 screen, Vec2& local);
bool screenToLocalPointInRectangle(const Transform& rect, Vec2 screen, const View& view, Vec2& local);
// A world point in a rectangle's local units (projected along the view onto its plane).
bool worldToLocalPointInRectangle(const Transform& rect, Vec3 world, Vec2& local);
// A local point of a rectangle in the world, and on the screen.
Vec3 localPointToWorld(const Transform& rect, Vec2 local);
Vec2 localPointToScreen(const Transform& rect, Vec2 local);
// True when the screen point falls inside the rectangle as drawn.
bool rectangleContainsScreenPoint(const Transform& rect, Vec2 screen);
// The screen's corners projected onto a canvas's plane, in its local units:
// lower-left, upper-left, upper-right, lower-right.
std::array<Vec2, 4> screenCornersOnCanvas(const Transform& canvas);

// The bounding box on the screen of an object's rectangle (UI objects) or
// sprite (world sprite renderers), in pixels, y down: {left, top, width, height}.
// False when the object has neither.
struct ScreenBox {
    float left = 0, top = 0, width = 0, height = 0;
    Vec2 center() const { return {left + width / 2, top + height / 2}; }
};
bool screenBoxOf(const GameObject& object, ScreenBox& box);

}  // namespace fl::ui
