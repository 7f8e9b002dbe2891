#pragma once
// The base of the 2D colliders. A collider is a shape in its object's local
// space (offset included), placed in the world by the object's full transform
// as seen on the x-y plane: rotated, scaled, mirrored, or inside a UI canvas.
//
// A collider takes part in queries and overlaps while it is enabled and its
// object is active; the moment it is disabled, destroyed or its object is
// deactivated, it is gone for the very next query.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics2d/affine2d.h"
#include "engine/physics2d/shape2d.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace fl {

namespace physics2d {
class World;
}

class Collider2D : public Component {
    FL_COMPONENT(Collider2D, Component)

    Collider2D();
    Collider2D(const Collider2D& o);
    ~Collider2D() override;

    // Moves the shape within the object's local space.
    Vec2 offset;
    // A sensing area rather than a solid part (a drop target, a rub area).
    // Queries take it or leave it as their filter says (physics2d.h);
    // overlap listeners hear both kinds and read it to tell them apart.
    bool isTrigger = false;

    // The object's collision layer (GameObject::layer).
    int layer() const;
    // Colliders are listed in the order they were created (a copy is a new collider).
    std::uint64_t creationOrder() const { return m_order; }
    // Taking part in queries right now: enabled, on an active object, not destroyed.
    bool inPlay() const { return isActiveAndEnabled(); }

    // The object's local space on the world x-y plane.
    physics2d::Affine2D localToWorld2D() const;
    // Whether the shape covers a world point (edges included).
    bool containsPoint(Vec2 world) const;
    // Where along the segment a→b it first meets the shape, as a fraction
    // 0..1 (0 when a is inside); nothing when it misses.
    std::optional<float> segmentEntry(Vec2 a, Vec2 b) const;
    // The shape in world space.
    physics2d::Shape2D worldShape() const;

    void onEnable() final;
    void onDisable() final;

protected:
    // In the object's local space, offset included.
    virtual bool containsLocal(Vec2 p) const = 0;
    virtual std::optional<float> entryLocal(Vec2 a, Vec2 b) const = 0;
    virtual physics2d::Shape2D shapeInWorld(const physics2d::Affine2D& toWorld) const = 0;
    // The square of how far the shape reaches from `offset` in local units
    // (a quick miss test for queries far away).
    virtual float localReachSquared() const = 0;

private:
    std::uint64_t m_order;
    std::weak_ptr<physics2d::World> m_world;
};

}  // namespace fl
