#pragma once
// Component helpers on objects: get-or-add (switching the component on),
// removing if present, and walking a subtree. A missing object is accepted
// and nothing happens (null comes back).
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "ui/helpers/GameObjectTools.h"

#include <functional>

namespace fl {

class MethodExtensionForNimbo {
public:
    MethodExtensionForNimbo() = delete;

    // The object's T, added when missing, and switched on.
    template <typename T>
    static T* GetOrAddComponent(GameObject* go) {
        if (!go) return nullptr;
        T* c = go->getOrAddComponent<T>();
        if (c) c->setEnabled(true);
        return c;
    }
    template <typename T>
    static T* GetOrAddComponent(Transform* tran) {
        return GetOrAddComponent<T>(GameObjectTools::ObjectOf(tran));
    }
    // The same on the component's object; switched on only with `set_enable`.
    template <typename T>
    static T* GetOrAddComponent(Component* component, bool set_enable) {
        GameObject* go = GameObjectTools::ObjectOf(component);
        if (!go) return nullptr;
        T* c = go->getOrAddComponent<T>();
        if (c && set_enable) c->setEnabled(true);
        return c;
    }

    // Destroys the object's T at once, when it has one.
    template <typename T>
    static void RemoveComponentTry(GameObject* go) {
        if (!go) return;
        if (T* c = go->getComponent<T>()) Engine::instance().destroy(c);
    }

    // Calls `action` on the object, then on every object below it: depth
    // first, each object before its children, children in order.
    static void walk(GameObject* go, const std::function<void(GameObject*)>& action);
};

}  // namespace fl
