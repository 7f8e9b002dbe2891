/*
 * Answers world-space queries by carrying the point or segment into local space, where the derived
 * collider tests its own shape. A cheap distance check comes first, then the degenerate check that
 * inverting needs. Enabling registers the collider with the shared physics world; disabling or
 * destruction withdraws it.
 */
#include "engine/physics2d/collider2d.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/geometry2d.h"
#include "engine/physics2d/world2d.h"

namespace fl {

namespace {
std::uint64_t nextOrder() {
    static std::uint64_t counter = 0;
    return ++counter;
}
}  // namespace

FL_REGISTER_COMPONENT(Collider2D) {}

Collider2D::Collider2D() : m_order(nextOrder()) {}

// m_world is deliberately not copied: the copy is not registered until its own onEnable.
Collider2D::Collider2D(const Collider2D& o) : Component(o), offset(o.offset), isTrigger(o.isTrigger), m_order(nextOrder()) {}

Collider2D::~Collider2D() {
    // The weak pointer is empty if the world has gone or onDisable has already withdrawn this
    // collider.
    if (auto w = m_world.lock()) w->remove(this, false);
}

int Collider2D::layer() const { return gameObject().layer; }

physics2d::Affine2D Collider2D::localToWorld2D() const {
    return physics2d::Affine2D::fromWorldMatrix(transform().localToWorld());
}

namespace {

// Squared; slightly generous, so rounding never turns away a point on the edge.
float reachInWorld(float localReachSquared, const physics2d::Affine2D& t) {
    // Under an identity transform a squared reach of 5 becomes about 10.02, as maxStretchSquared
    // is 2 there.
    return localReachSquared * t.maxStretchSquared() * 1.002f + 1e-12f;
}

}  // namespace

bool Collider2D::containsPoint(Vec2 world) const {
    physics2d::Affine2D t = localToWorld2D();
    Vec2 d = world - t.apply(offset);
    if (d.dot(d) > reachInWorld(localReachSquared(), t)) return false;
    if (t.degenerate()) return false;
    return containsLocal(t.inverse().apply(world));
}

std::optional<float> Collider2D::segmentEntry(Vec2 a, Vec2 b) const {
    physics2d::Affine2D t = localToWorld2D();
    float gap = physics2d::distanceToSegment(t.apply(offset), a, b);
    if (gap * gap > reachInWorld(localReachSquared(), t)) return std::nullopt;
    if (t.degenerate()) return std::nullopt;
    // An affine map keeps fractions along a segment, so the local answer is the world one.
    physics2d::Affine2D inv = t.inverse();
    Vec2 la = inv.apply(a);
    if (containsLocal(la)) return 0.0f;
    // A zero-length segment has no direction to test, and containsLocal has already settled its
    // only point.
    if (a == b) return std::nullopt;
    return entryLocal(la, inv.apply(b));
}

physics2d::Shape2D Collider2D::worldShape() const {
    physics2d::Affine2D t = localToWorld2D();
    if (t.degenerate()) return {};
    return shapeInWorld(t);
}

void Collider2D::onEnable() {
    std::shared_ptr<physics2d::World> w = physics2d::World::acquire();
    if (!w) return;
    w->add(this);
    m_world = w;
}

void Collider2D::onDisable() {
    if (auto w = m_world.lock()) w->remove(this, true);
    m_world.reset();
}

}  // namespace fl
