#pragma once
// The tween system (internal): owns every tween and sequence, steps the
// running ones once a frame as a Late-phase system of the engine, and finds
// them by handle or by target.
//
// Animations live in a slot table (index + generation, like the engine's own
// objects), so a handle to a finished or killed tween reads as empty. The
// running list keeps creation order: when several tweens drive one property,
// the one created last is updated last and wins. A frame allocates nothing;
// killed animations are freed after the frame's pass.
#include "engine/tween/animation.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace fl {
class Engine;
}

namespace fl::tween::detail {

struct Id {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

class Manager {
public:
    static Manager& get();

    // Hooks the system into the engine's frame unless it is there already. A
    // new engine drops whatever a previous engine left behind.
    void install(Engine& engine);
    // Installs into the engine of this process; false (and a log line) when there is none.
    bool ensureInstalled();

    // Takes a new animation; it runs from the next Late phase on.
    Id add(std::unique_ptr<Animation> anim);
    // The live animation behind a handle, or nullptr once it is finished, killed or freed.
    Animation* find(Id id) const;
    static Id idOf(const Animation& a) { return {a.slot, a.generation}; }

    // Kills (without completing) one animation and everything it runs.
    void kill(Animation& a);
    // Completes one top-level animation and removes it.
    void complete(Animation& a);

    // One frame: every running top-level animation moves by its clock's delta.
    void update();

    // By target (and channel): how many were killed or completed.
    int killTarget(const EngineObject* target, const Channel* channel, bool complete);
    int countTarget(const EngineObject* target, const Channel* channel) const;
    int killAll(bool complete);
    // Top-level animations still running (or paused).
    int runningCount() const;

private:
    struct Slot {
        std::unique_ptr<Animation> anim;
        std::uint32_t generation = 1;
    };
    void release(Animation* a);
    void compact();
    void clear();
    static bool matches(const Animation& a, const EngineObject* target, const Channel* channel);

    std::vector<Slot> m_slots = std::vector<Slot>(1);  // slot 0 is never used: it means "no tween"
    std::vector<std::uint32_t> m_free;
    std::vector<Animation*> m_running;  // top-level, in creation order
    std::vector<Animation*> m_dead;     // kept to spare an allocation per clean-up
    bool m_dirty = false;               // something in m_running was killed or nested
    bool m_updating = false;
};

}  // namespace fl::tween::detail
