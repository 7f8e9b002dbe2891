#pragma once
// An outline of `points` (moved by `offset`) in its object's local space,
// convex or concave, in either winding; the outline closes itself from the
// last point back to the first. Fewer than three points cover nothing.
#include "engine/physics2d/collider2d.h"

#include <vector>

namespace fl {

class PolygonCollider2D final : public Collider2D {
    FL_COMPONENT(PolygonCollider2D, Collider2D)

    std::vector<Vec2> points;

    // Warns once, before the first frame, when the outline has fewer than three points.
    void start() override;

protected:
    bool containsLocal(Vec2 p) const override;
    std::optional<float> entryLocal(Vec2 a, Vec2 b) const override;
    physics2d::Shape2D shapeInWorld(const physics2d::Affine2D& toWorld) const override;
    float localReachSquared() const override;
};

}  // namespace fl
