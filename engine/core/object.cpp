/*
 * Gives each engine object a slot in one shared table and resolves index and generation pairs back
 * to pointers. Freed slots are reused last in, first out. The table has no locking, so callers
 * must not use it from several threads at once.
 */
#include "engine/core/object.h"

#include <vector>

namespace fl {
namespace {

struct Slot {
    EngineObject* object = nullptr;
    std::uint32_t generation = 1;
};

struct SlotTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used: index 0 means "no object"
    std::vector<std::uint32_t> freeList;
    std::size_t live = 0;
};

SlotTable& table() {
    static SlotTable t;
    return t;
}

}  // namespace

EngineObject::EngineObject() {
    SlotTable& t = table();
    if (!t.freeList.empty()) {
        m_index = t.freeList.back();
        t.freeList.pop_back();
    } else {
        m_index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
    }
    t.slots[m_index].object = this;
    m_generation = t.slots[m_index].generation;
    ++t.live;
}

// Delegates so that the copy registers itself; copying the index would make two objects claim one
// slot.
EngineObject::EngineObject(const EngineObject&) : EngineObject() {}

EngineObject::~EngineObject() { markDead(); }

void EngineObject::markDead() {
    if (m_index == 0) return;
    SlotTable& t = table();
    Slot& s = t.slots[m_index];
    s.object = nullptr;
    // Handles holding the old generation stop matching, even after another object takes over the
    // slot.
    ++s.generation;
    t.freeList.push_back(m_index);
    --t.live;
    m_index = 0;
}

namespace detail {

EngineObject* lookupSlot(std::uint32_t index, std::uint32_t generation) {
    const SlotTable& t = table();
    if (index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[index];
    return s.generation == generation ? s.object : nullptr;
}

std::size_t liveObjectCount() { return table().live; }

}  // namespace detail
}  // namespace fl
