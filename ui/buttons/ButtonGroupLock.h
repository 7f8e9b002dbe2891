#pragma once
// Buttons registered under a group name, so that a whole group can be locked
// and unlocked at once (while a dialogue plays, for example). An object with
// a non-empty `groupName` registers itself when created; the register keeps
// weak handles, so objects that are gone simply drop out of it.
#include "engine/core/component.h"

#include <map>
#include <string>
#include <vector>

namespace fl {

class ButtonGroupLock : public Component {
    FL_COMPONENT(ButtonGroupLock, Component)

    std::string groupName;

    // Group name → the objects registered under it (live or gone).
    static std::map<std::string, std::vector<Handle<GameObject>>>& BtnDic();
    // The live objects of a group, in the order they registered.
    static std::vector<GameObject*> Objects(const std::string& groupName);
    // Makes every button of the group (on the objects and below them)
    // pressable or not. Returns how many buttons were set.
    static int SetInteractable(const std::string& groupName, bool interactable);
    static int Lock(const std::string& groupName) { return SetInteractable(groupName, false); }
    static int Unlock(const std::string& groupName) { return SetInteractable(groupName, true); }

    void awake() override;
};

}  // namespace fl
