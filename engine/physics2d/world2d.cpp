/*
 * Finds or creates the running engine's World and keeps its colliders sorted by creation order.
 * The engine's system holds the world, while a process-wide weak pointer lets current find it
 * again.
 */
#include "engine/physics2d/world2d.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics2d/collider2d.h"

#include <algorithm>

namespace fl::physics2d {

namespace {

constexpr const char* kSystemName = "physics2d.overlaps";

// The world lives in its engine's system; this only points at it.
std::weak_ptr<World>& latest() {
    static std::weak_ptr<World> w;
    return w;
}

bool byOrder(const Collider2D* a, const Collider2D* b) { return a->creationOrder() < b->creationOrder(); }

}  // namespace

std::shared_ptr<World> World::current() {
    std::shared_ptr<World> w = latest().lock();
    // The weak pointer may still reach a world made for another engine, so the owner is compared
    // as well.
    if (!w || !Engine::exists() || w->m_engine != &Engine::instance()) return nullptr;
    return w;
}

std::shared_ptr<World> World::acquire() {
    if (std::shared_ptr<World> w = current()) return w;
    if (!Engine::exists()) {
        log::error("2D collider not placed in a world: there is no engine");
        return nullptr;
    }
    Engine& engine = Engine::instance();
    auto w = std::make_shared<World>(engine);
    // The lambda's copy of the pointer keeps the world alive for as long as the system exists.
    engine.addSystem(Phase::Late, kSystemName, [w] { w->trackOverlaps(); });
    latest() = w;
    return w;
}

void World::add(Collider2D* c) {
    auto it = std::lower_bound(m_colliders.begin(), m_colliders.end(), c, byOrder);
    if (it != m_colliders.end() && *it == c) return;
    m_colliders.insert(it, c);
}

void World::remove(Collider2D* c, bool notify) {
    auto it = std::lower_bound(m_colliders.begin(), m_colliders.end(), c, byOrder);
    if (it == m_colliders.end() || *it != c) return;
    // Erased before forget runs, because listeners told there may change the list and make the
    // iterator invalid.
    m_colliders.erase(it);
    m_overlaps.forget(*c, notify);
}

void World::trackOverlaps() {
    // A copy: listeners may add or remove colliders while they are told.
    std::vector<Collider2D*> snapshot = m_colliders;
    m_overlaps.update(snapshot);
}

}  // namespace fl::physics2d
