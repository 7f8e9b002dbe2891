#include "runtime/LimitOnceExec.h"

#include "engine/core/scene.h"
#include "runtime/KeptOwners.h"

#include <algorithm>

namespace fl {

FL_REGISTER_COMPONENT(LimitOnceExec) {}

namespace {

using UsedKeys = std::unordered_map<Handle<Component>, std::vector<std::string>>;

// Keys of owners kept across scene changes; they outlive any one limiter.
UsedKeys& keptKeys() {
    static UsedKeys keys;
    return keys;
}

}  // namespace

bool LimitOnceExec::IsUsable(const std::string& key, Component* owner) {
    UsedKeys& kept = keptKeys();
    forgetGoneOwners(data);
    forgetGoneOwners(kept);
    std::vector<std::string>* used = nullptr;
    if (!owner || !owner->alive()) {
        log::warn("LimitOnceExec: \"{}\" was asked for without an owner; such calls share one list", key);
        used = &data[Handle<Component>()];
    } else if (Handle<Component> h(owner); ownerKeptAcrossScenes(owner)) {
        used = &kept[h];
        // An owner moved out of its scene after its first calls takes its keys along.
        if (auto it = data.find(h); it != data.end()) {
            used->insert(used->end(), it->second.begin(), it->second.end());
            data.erase(it);
        }
    } else {
        used = &data[h];
    }
    if (std::find(used->begin(), used->end(), key) != used->end()) return false;
    used->push_back(key);
    return true;
}

}  // namespace fl
