#pragma once
// Safe activation, copying and destroying of scene objects. Every operation
// takes a missing object (null) and then does nothing.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

#include <concepts>
#include <string>
#include <vector>

namespace fl {

class GameObjectTools {
public:
    GameObjectTools() = delete;

    // The object a transform or a component belongs to (null for null).
    static GameObject* ObjectOf(Transform* tran) { return tran ? &tran->gameObject() : nullptr; }
    static GameObject* ObjectOf(Component* component) { return component ? &component->gameObject() : nullptr; }

    // Sets the object's own active flag, only when it differs.
    static void SetActive(GameObject* go, bool value);
    static void SetActive(Transform* tran, bool value) { SetActive(ObjectOf(tran), value); }
    static void SetActive(Component* component, bool value) { SetActive(ObjectOf(component), value); }
    // Only the entry at `index` active, every other one inactive; an index
    // outside the list leaves them all inactive.
    static void SetActive(const std::vector<GameObject*>& gos, int index);

    // A copy of `prefab` under `parent`, local scale 1 and local position 0,
    // named exactly like the original.
    static GameObject* CreateEntity(GameObject* prefab, GameObject* parent = nullptr);
    static GameObject* CreateEntity(GameObject* prefab, Transform* parent) { return CreateEntity(prefab, ObjectOf(parent)); }
    // The same with the template registered under a resource path; null and
    // an error line when there is none.
    static GameObject* CreateEntity(const std::string& path, GameObject* parent = nullptr);
    static GameObject* CreateEntity(const std::string& path, Transform* parent) { return CreateEntity(path, ObjectOf(parent)); }

    // Destroys the object (for a component: the object it is on).
    static void Destroy(GameObject* go);
    static void Destroy(Component* component) { Destroy(ObjectOf(component)); }
    // Destroys the object of every entry.
    template <std::derived_from<Component> C>
    static void Destroy(const std::vector<C*>& components) {
        for (C* c : components) Destroy(static_cast<Component*>(c));
    }
};

}  // namespace fl
