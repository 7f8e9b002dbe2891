/*
 * A single static map from group name to weak object handles is filled as components awake and
 * read by the static calls that lock or unlock a group. Handles are resolved anew on each call, so
 * dead objects are skipped there, but their entries are removed only when another member of the
 * same group awakes.
 */
#include "ui/buttons/ButtonGroupLock.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"

#include <algorithm>

namespace fl {

FL_REGISTER_COMPONENT(ButtonGroupLock) {}

std::map<std::string, std::vector<Handle<GameObject>>>& ButtonGroupLock::BtnDic() {
    static std::map<std::string, std::vector<Handle<GameObject>>> dic;
    return dic;
}

void ButtonGroupLock::awake() {
    if (groupName.empty()) return;
    auto& list = BtnDic()[groupName];
    std::erase_if(list, [](const Handle<GameObject>& h) { return h.get() == nullptr; });
    // Keeps an object from being listed twice, which would also count its buttons twice.
    if (std::none_of(list.begin(), list.end(), [this](const Handle<GameObject>& h) { return h.get() == &gameObject(); }))
        list.emplace_back(&gameObject());
}

std::vector<GameObject*> ButtonGroupLock::Objects(const std::string& groupName) {
    std::vector<GameObject*> live;
    // Uses find because indexing would create an empty group for an unknown name.
    auto it = BtnDic().find(groupName);
    if (it == BtnDic().end()) return live;
    for (const auto& h : it->second)
        if (GameObject* o = h.get()) live.push_back(o);
    return live;
}

int ButtonGroupLock::SetInteractable(const std::string& groupName, bool interactable) {
    int count = 0;
    for (GameObject* o : Objects(groupName))
        for (ui::Button* b : o->getComponentsInChildren<ui::Button>(true)) {
            b->interactable = interactable;
            ++count;
        }
    return count;
}

}  // namespace fl
