#pragma once
// Once-only keys per owner: IsUsable(key, owner) is true the first time that
// owner asks for that key, false ever after.
//
//   if (LimitOnceExec::Instance()->IsUsable("Tip", this)) showTip();
//
// Like LimitExec, a singleton of the current scene: the keys of scene owners
// start afresh in each scene, while the keys of owners kept across scene
// changes are kept apart and survive with their owner.
#include "runtime/Singleton.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace fl {

class LimitOnceExec : public Singleton<LimitOnceExec> {
    FL_COMPONENT(LimitOnceExec, Singleton<LimitOnceExec>)

    // Owner → the keys it has used, for owners that belong to a scene.
    std::unordered_map<Handle<Component>, std::vector<std::string>> data;

    bool IsUsable(const std::string& key, Component* owner);
};

}  // namespace fl
