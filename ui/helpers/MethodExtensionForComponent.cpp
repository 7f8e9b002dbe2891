#include "ui/helpers/MethodExtensionForComponent.h"

#include "engine/core/log.h"
#include "engine/core/type_info.h"
#include "ui/helpers/GameObjectTools.h"

namespace fl {

// Every component type of the game and of the engine registers under its
// own name in one table, so one look-up finds either kind.
Component* MethodExtensionForComponent::AddComponentWithName(GameObject* go, std::string_view componentName) {
    if (!go) return nullptr;
    if (!types::byName(componentName)) {
        log::error("AddComponentWithName: no component type is named \"{}\" (for \"{}\")", componentName, go->name());
        return nullptr;
    }
    return go->addComponentByName(componentName);
}

Component* MethodExtensionForComponent::AddComponentWithName(Transform* tran, std::string_view componentName) {
    return AddComponentWithName(GameObjectTools::ObjectOf(tran), componentName);
}

Component* MethodExtensionForComponent::GetOrAddComponentWithName(GameObject* go, std::string_view componentName) {
    if (!go) return nullptr;
    if (Component* found = go->getComponentByName(componentName)) return found;
    return AddComponentWithName(go, componentName);
}

Component* MethodExtensionForComponent::GetOrAddComponentWithName(Transform* tran, std::string_view componentName) {
    return GetOrAddComponentWithName(GameObjectTools::ObjectOf(tran), componentName);
}

}  // namespace fl
