/*
 * Answers the collider's local-space queries for a rectangle and can fit that rectangle to a UI
 * one. The sign of size never matters: the tests and corners use absolute values, and the reach
 * uses squares.
 */
#include "engine/physics2d/box_collider2d.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics2d/geometry2d.h"

#include <cmath>

namespace fl {

FL_REGISTER_COMPONENT(BoxCollider2D) {}

bool BoxCollider2D::fitToRect() {
    const Transform& t = transform();
    if (!t.isRect()) {
        log::warn("BoxCollider2D on \"{}\" not fitted: the object has no UI rectangle", name());
        return false;
    }
    Rect r = t.rect();
    size = r.size();
    offset = r.center();
    return true;
}

std::vector<Vec2> BoxCollider2D::localCorners() const {
    Vec2 h{std::fabs(size.x) / 2, std::fabs(size.y) / 2};
    // Counter-clockwise from the lower left in local space: size (4, 2) at offset (1, 0) gives
    // (-1, -1), (3, -1), (3, 1), (-1, 1).
    return {offset + Vec2{-h.x, -h.y}, offset + Vec2{h.x, -h.y}, offset + Vec2{h.x, h.y}, offset + Vec2{-h.x, h.y}};
}

bool BoxCollider2D::containsLocal(Vec2 p) const {
    Vec2 d = p - offset;
    return std::fabs(d.x) <= std::fabs(size.x) / 2 && std::fabs(d.y) <= std::fabs(size.y) / 2;
}

std::optional<float> BoxCollider2D::entryLocal(Vec2 a, Vec2 b) const {
    if (size.x == 0 || size.y == 0) return std::nullopt;
    return physics2d::polygonEntry(a, b, localCorners());
}

physics2d::Shape2D BoxCollider2D::shapeInWorld(const physics2d::Affine2D& toWorld) const {
    // A box without width or height has no area, so it yields an empty shape.
    if (size.x == 0 || size.y == 0) return {};
    return physics2d::Shape2D::outline(toWorld, localCorners(), Vec2{});
}

// Half the diagonal, squared: size (4, 2) gives 20 / 4 = 5.
float BoxCollider2D::localReachSquared() const { return (size.x * size.x + size.y * size.y) / 4; }

}  // namespace fl
