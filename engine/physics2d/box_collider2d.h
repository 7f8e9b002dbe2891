#pragma once
// A rectangle of `size` centred on `offset` in its object's local space. It
// turns, stretches and mirrors with the object.
#include "engine/physics2d/collider2d.h"

namespace fl {

class BoxCollider2D final : public Collider2D {
    FL_COMPONENT(BoxCollider2D, Collider2D)

    Vec2 size{1, 1};

    // Covers the object's UI rectangle exactly (in UI units; the canvas scale
    // makes them world units). Returns false, with a log line, when the
    // object has no UI rectangle.
    bool fitToRect();
    // The four corners in local space, offset included.
    std::vector<Vec2> localCorners() const;

protected:
    bool containsLocal(Vec2 p) const override;
    std::optional<float> entryLocal(Vec2 a, Vec2 b) const override;
    physics2d::Shape2D shapeInWorld(const physics2d::Affine2D& toWorld) const override;
    float localReachSquared() const override;
};

}  // namespace fl
