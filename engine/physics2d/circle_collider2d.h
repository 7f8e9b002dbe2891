#pragma once
// A disc of `radius` around `offset` in its object's local space; an uneven
// scale on the object makes it an ellipse.
#include "engine/physics2d/collider2d.h"

namespace fl {

class CircleCollider2D final : public Collider2D {
    FL_COMPONENT(CircleCollider2D, Collider2D)

    float radius = 0.5f;

protected:
    bool containsLocal(Vec2 p) const override;
    std::optional<float> entryLocal(Vec2 a, Vec2 b) const override;
    physics2d::Shape2D shapeInWorld(const physics2d::Affine2D& toWorld) const override;
    float localReachSquared() const override;
};

}  // namespace fl
