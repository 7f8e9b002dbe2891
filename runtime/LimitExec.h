#pragma once
// A keyed rate limiter: may `owner` do `key` now, given that it may do it at
// most once every `intervalTime` seconds of game time?
//
//   if (LimitExec::Instance()->IsUsable("Capture", 1.5f, this)) capture();
//
// The first call for an owner and key is always allowed. After that, an
// interval below 0 means never again; otherwise the call is allowed once the
// game time is later than the last allowed call plus the interval (refused
// calls do not restart the interval).
//
// The limiter is a singleton of the current scene, so the records of scene
// owners start afresh in each scene. The records of owners kept across scene
// changes (the ad manager pacing its interstitials, the start-up canvas's
// one-time set-up) are kept apart and survive scene changes with their owner.
#include "runtime/Singleton.h"

#include <string>
#include <unordered_map>

namespace fl {

class LimitExec : public Singleton<LimitExec> {
    FL_COMPONENT(LimitExec, Singleton<LimitExec>)

    struct Record {
        std::string key;
        float lastExecTime = 0;  // game time in seconds
    };
    using Records = std::unordered_map<std::string, Record>;

    // Owner → key → record, for owners that belong to a scene.
    std::unordered_map<Handle<Component>, Records> data;

    bool IsUsable(const std::string& key, float intervalTime, Component* owner);

private:
    Records& recordsOf(Component* owner);
};

}  // namespace fl
