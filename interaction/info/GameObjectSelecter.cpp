/*
 * Tries several spellings of a name against the engine's findByName and stops at the first hit.
 * Find and FindWithExpand do the trying through findExactly; the button, trigger and drag-item
 * lookups only supply suffix lists.
 */
#include "interaction/info/GameObjectSelecter.h"

#include "engine/core/engine.h"
#include "engine/core/text.h"

#include <algorithm>
#include <cctype>

namespace fl {

namespace {
GameObject* findExactly(const std::string& name) {
    // Without an engine, each lookup ends in null.
    if (!Engine::exists()) return nullptr;
    return Engine::instance().findByName(name);
}
}  // namespace

std::string GameObjectSelecter::Lower(std::string text) { return lowerAscii(text); }

GameObject* GameObjectSelecter::Find(const std::string& name) {
    if (GameObject* found = findExactly(name)) return found;
    return findExactly(Lower(name));
}

GameObject* GameObjectSelecter::FindWithExpand(const std::string& name, const std::vector<std::string>& expandNames) {
    for (const std::string& suffix : expandNames)
        if (GameObject* found = findExactly(name + "_" + suffix)) return found;
    // Lower case is tried only after all suffixes as written: Door_Button, Door_Btn, Door_button,
    // Door_btn. The name part itself is not lowered here.
    for (const std::string& suffix : expandNames)
        if (GameObject* found = findExactly(name + "_" + Lower(suffix))) return found;
    return nullptr;
}

GameObject* GameObjectSelecter::FindButton(const std::string& name) { return FindWithExpand(name, {"Button", "Btn"}); }

GameObject* GameObjectSelecter::FindTrigger(const std::string& name) {
    return FindWithExpand(name, {"Trigger", "TriggerActivation"});
}

GameObject* GameObjectSelecter::FindDragItem(const std::string& name) { return FindWithExpand(name, {"DragItem", "Drag"}); }

}  // namespace fl
