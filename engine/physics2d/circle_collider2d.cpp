/*
 * Answers the collider's local-space queries for a disc, leaving the conversion from world space
 * to the base class.
 */
#include "engine/physics2d/circle_collider2d.h"

#include "engine/physics2d/geometry2d.h"

#include <cmath>

namespace fl {

FL_REGISTER_COMPONENT(CircleCollider2D) {}

bool CircleCollider2D::containsLocal(Vec2 p) const {
    Vec2 d = p - offset;
    // Comparing squares avoids a root and lets a negative radius count by its magnitude.
    return d.dot(d) <= radius * radius;
}

std::optional<float> CircleCollider2D::entryLocal(Vec2 a, Vec2 b) const {
    return physics2d::circleEntry(a, b, offset, std::fabs(radius));
}

physics2d::Shape2D CircleCollider2D::shapeInWorld(const physics2d::Affine2D& toWorld) const {
    return physics2d::Shape2D::circle(toWorld, offset, radius);
}

float CircleCollider2D::localReachSquared() const { return radius * radius; }

}  // namespace fl
