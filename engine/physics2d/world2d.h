#pragma once
// The colliders in play in this engine, in creation order, and the per-frame
// overlap check. One world belongs to each engine: the first collider that
// comes into play creates it and installs its Late-phase system, and it goes
// with that engine. Colliders join on enable and leave on disable, so nothing
// here outlives a collider.
#include "engine/physics2d/overlap_tracker.h"

#include <memory>
#include <vector>

namespace fl {
class Collider2D;
class Engine;
}  // namespace fl

namespace fl::physics2d {

class World {
public:
    explicit World(Engine& engine) : m_engine(&engine) {}
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // This engine's world, or nullptr when no collider has come into play yet.
    static std::shared_ptr<World> current();
    // This engine's world, created (with its system) when there is none yet.
    static std::shared_ptr<World> acquire();

    void add(Collider2D* c);
    // With `notify`, the colliders it overlapped hear the end at once.
    void remove(Collider2D* c, bool notify);
    // In play, in creation order.
    const std::vector<Collider2D*>& colliders() const { return m_colliders; }

    // Once a frame: begin and end notices for the pairs being listened to.
    void trackOverlaps();
    const OverlapTracker& overlaps() const { return m_overlaps; }

private:
    Engine* m_engine;
    std::vector<Collider2D*> m_colliders;
    OverlapTracker m_overlaps;
};

}  // namespace fl::physics2d
