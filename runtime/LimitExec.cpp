#include "runtime/LimitExec.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace fl {

FL_REGISTER_COMPONENT(LimitExec) {}

namespace {

// Records of owners kept across scene changes; they outlive any one limiter.
std::unordered_map<Handle<Component>, LimitExec::Records>& keptRecords() {
    static std::unordered_map<Handle<Component>, LimitExec::Records> records;
    return records;
}

bool keptAcrossScenes(const Component* owner) {
    const Scene* s = owner ? owner->gameObject().scene() : nullptr;
    return s && s->isPersistent();
}

// Drops the records of owners that are gone (a set handle that reads empty).
void forgetDeadOwners(std::unordered_map<Handle<Component>, LimitExec::Records>& map) {
    std::erase_if(map, [](const auto& entry) { return !entry.first.unset() && !entry.first; });
}

}  // namespace

LimitExec::Records& LimitExec::recordsOf(Component* owner) {
    auto& kept = keptRecords();
    forgetDeadOwners(data);
    forgetDeadOwners(kept);
    if (!owner || !owner->alive()) return data[Handle<Component>()];
    Handle<Component> h(owner);
    if (!keptAcrossScenes(owner)) return data[h];
    // An owner moved out of its scene after its first calls takes its records along.
    if (auto it = data.find(h); it != data.end()) {
        Records& dst = kept[h];
        dst.merge(it->second);
        data.erase(it);
        return dst;
    }
    return kept[h];
}

bool LimitExec::IsUsable(const std::string& key, float intervalTime, Component* owner) {
    if (!owner || !owner->alive())
        log::warn("LimitExec: \"{}\" was asked for without an owner; such calls share one record", key);
    Records& records = recordsOf(owner);
    const float now = Time::time();
    auto it = records.find(key);
    if (it == records.end()) {
        records.emplace(key, Record{key, now});
        return true;
    }
    if (intervalTime < 0) return false;
    if (now > it->second.lastExecTime + intervalTime) {
        it->second.lastExecTime = now;
        return true;
    }
    return false;
}

}  // namespace fl
