#pragma once
// Finding scene objects by the names the scenes give them, forgiving the
// usual variations: "Door" or "door"; "Door_Button", "Door_Btn" or the same
// with the suffix in lower case. Only active objects are found; each lookup
// gives null when nothing matches.
#include "engine/core/game_object.h"

#include <string>
#include <vector>

namespace fl {

class GameObjectSelecter {
public:
    GameObjectSelecter() = delete;

    // The object of that name, else of its lower-case form.
    static GameObject* Find(const std::string& name);
    // name + "_" + each suffix in turn, then name + "_" + each suffix in
    // lower case: the first object found.
    static GameObject* FindWithExpand(const std::string& name, const std::vector<std::string>& expandNames);
    // Suffixes "Button", "Btn".
    static GameObject* FindButton(const std::string& name);
    // Suffixes "Trigger", "TriggerActivation".
    static GameObject* FindTrigger(const std::string& name);
    // Suffixes "DragItem", "Drag".
    static GameObject* FindDragItem(const std::string& name);

    // ASCII letters in lower case, everything else as it is.
    static std::string Lower(std::string text);
};

}  // namespace fl
