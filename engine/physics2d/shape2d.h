#pragma once
// A collider's outline in world space, as used to tell whether two colliders
// overlap: a circle, or an outline of points (boxes, polygons, and circles
// squashed by an uneven scale, which become a fine outline of an ellipse).
#include "engine/core/math.h"
#include "engine/physics2d/affine2d.h"

#include <vector>

namespace fl::physics2d {

struct Shape2D {
    enum class Kind { Empty, Circle, Outline };
    Kind kind = Kind::Empty;
    Vec2 centre;
    float radius = 0;
    std::vector<Vec2> points;
    Vec2 lo, hi;  // bounding box

    static Shape2D circle(const Affine2D& toWorld, Vec2 localCentre, float localRadius);
    static Shape2D outline(const Affine2D& toWorld, const std::vector<Vec2>& localPoints, Vec2 localOffset);
};

bool overlap(const Shape2D& a, const Shape2D& b);

}  // namespace fl::physics2d
