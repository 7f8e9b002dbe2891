#pragma once
// Adding components given by their type name (as scenes and set-up data name
// them). A missing object or an unknown name gives null; an unknown name is
// also logged.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

#include <string_view>

namespace fl {

class MethodExtensionForComponent {
public:
    MethodExtensionForComponent() = delete;

    // Adds a new component of the named type.
    static Component* AddComponentWithName(GameObject* go, std::string_view componentName);
    static Component* AddComponentWithName(Transform* tran, std::string_view componentName);
    // The object's component of the named type (or of a type derived from
    // it), else a new one.
    static Component* GetOrAddComponentWithName(GameObject* go, std::string_view componentName);
    static Component* GetOrAddComponentWithName(Transform* tran, std::string_view componentName);
};

}  // namespace fl
