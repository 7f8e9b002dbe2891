#pragma once
// What the limiters share about the owners of their records: records of an
// owner kept across scene changes live in a table that outlives any one
// limiter, and records of owners that are gone are dropped.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

#include <unordered_map>

namespace fl {

// True when the owner's object is in a scene kept across scene changes.
inline bool ownerKeptAcrossScenes(const Component* owner) {
    const Scene* s = owner ? owner->gameObject().scene() : nullptr;
    return s && s->isPersistent();
}

// Drops the records of owners that are gone (a set handle that reads empty).
template <typename Records>
void forgetGoneOwners(std::unordered_map<Handle<Component>, Records>& map) {
    std::erase_if(map, [](const auto& entry) { return !entry.first.unset() && !entry.first; });
}

}  // namespace fl
