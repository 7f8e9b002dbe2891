#include "runtime/LimitExec.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "runtime/KeptOwners.h"

namespace fl {

FL_REGISTER_COMPONENT(LimitExec) {}

namespace {

// Records of owners kept across scene changes; they outlive any one limiter.
std::unordered_map<Handle<Component>, LimitExec::Records>& keptRecords() {
    static std::unordered_map<Handle<Component>, LimitExec::Records> records;
    return records;
}

}  // namespace

LimitExec::Records& LimitExec::recordsOf(Component* owner) {
    auto& kept = keptRecords();
    forgetGoneOwners(data);
    forgetGoneOwners(kept);
    if (!owner || !owner->alive()) return data[Handle<Component>()];
    Handle<Component> h(owner);
    if (!ownerKeptAcrossScenes(owner)) return data[h];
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
