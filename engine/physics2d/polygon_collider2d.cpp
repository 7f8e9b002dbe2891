/*
 * Supplies the collider's local tests and world shape from a list of points, leaving the geometry
 * to the outline functions.
 */
#include "engine/physics2d/polygon_collider2d.h"

#include "engine/core/log.h"
#include "engine/physics2d/geometry2d.h"

#include <algorithm>
#include <cmath>

namespace fl {

FL_REGISTER_COMPONENT(PolygonCollider2D) {}

void PolygonCollider2D::start() {
    if (points.size() < 3)
        log::warn("PolygonCollider2D on \"{}\" has {} points; it covers nothing until it has at least 3", name(),
                  points.size());
}

bool PolygonCollider2D::containsLocal(Vec2 p) const { return physics2d::polygonContains(points, p - offset); }

// Both ends move by the same amount, so the fraction found against the unshifted points holds for
// the shifted outline without conversion.
std::optional<float> PolygonCollider2D::entryLocal(Vec2 a, Vec2 b) const {
    return physics2d::polygonEntry(a - offset, b - offset, points);
}

physics2d::Shape2D PolygonCollider2D::shapeInWorld(const physics2d::Affine2D& toWorld) const {
    return physics2d::Shape2D::outline(toWorld, points, offset);
}

float PolygonCollider2D::localReachSquared() const {
    float far2 = 0;
    for (Vec2 p : points) far2 = std::max(far2, p.dot(p));
    return far2;
}

}  // namespace fl
