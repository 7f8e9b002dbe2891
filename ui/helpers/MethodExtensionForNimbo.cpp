/*
 * Adapts the engine's read-only subtree walk to callbacks that may change the objects they visit.
 */
#include "ui/helpers/MethodExtensionForNimbo.h"

namespace fl {

void MethodExtensionForNimbo::walk(GameObject* go, const std::function<void(GameObject*)>& action) {
    if (!go || !action) return;
    go->walk([&](const GameObject& o) {
        action(const_cast<GameObject*>(&o));
        return true;
    });
}

}  // namespace fl
