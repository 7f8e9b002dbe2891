#pragma once
// An object in a scene: a name, an active flag, a transform, ordered
// children and the components attached to it (which it owns).
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fl {

class Scene;

class GameObject : public EngineObject {
public:
    // Creates an active object under `parent`, or at the root of the scene
    // being built (else the active scene) when no parent is given.
    static GameObject* create(const std::string& name, GameObject* parent = nullptr);
    // Same, with a UI rectangle transform.
    static GameObject* createUI(const std::string& name, GameObject* parent = nullptr);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    const std::string& name() const { return m_name; }
    void setName(std::string n) { m_name = std::move(n); }
    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy && alive(); }
    void setActive(bool on);
    bool destroyed() const { return !alive(); }

    int layer = 0;  // collision layer

    GameObject* parent() const { return m_parent; }
    const std::vector<GameObject*>& children() const { return m_children; }
    int childCount() const { return static_cast<int>(m_children.size()); }
    GameObject* child(int i) const;
    // A child by name, or a descendant by relative path "a/b/c".
    GameObject* find(std::string_view path) const;
    // The first descendant with that name, depth-first (this object excluded).
    GameObject* findDeep(std::string_view name) const;
    bool isChildOf(const GameObject* ancestor) const;
    Scene* scene() const { return m_scene; }

    // Components.
    template <typename T>
    T* addComponent() {
        return static_cast<T*>(attach(std::make_unique<T>()));
    }
    Component* addComponentByName(std::string_view typeName);
    Component* attach(std::unique_ptr<Component> c);

    template <typename T>
    T* getComponent() const {
        for (const auto& c : m_components)
            if (c->alive() && c->is<T>()) return static_cast<T*>(c.get());
        return nullptr;
    }
    template <typename T>
    T* getOrAddComponent() {
        if (T* c = getComponent<T>()) return c;
        return addComponent<T>();
    }
    template <typename T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : m_components)
            if (c->alive() && c->is<T>()) out.push_back(static_cast<T*>(c.get()));
        return out;
    }
    // Self first, then the ancestors.
    template <typename T>
    T* getComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o; o = o->m_parent)
            if (includeInactive || o->activeInHierarchy())
                if (T* c = o->getComponent<T>()) return c;
        return nullptr;
    }
    // Self first, then the descendants depth-first.
    template <typename T>
    T* getComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        walk([&](const GameObject& o) {
            if (found) return false;
            if (!includeInactive && !o.activeInHierarchy()) return false;
            found = o.getComponent<T>();
            return !found;
        });
        return found;
    }
    template <typename T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        walk([&](const GameObject& o) {
            if (!includeInactive && !o.activeInHierarchy()) return false;
            for (T* c : o.getComponents<T>()) out.push_back(c);
            return true;
        });
        return out;
    }
    // The component whose type (or a base type) has this name.
    Component* getComponentByName(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    // Depth-first pre-order walk, self first, children in sibling order.
    // `visit` returns false to skip the subtree below the visited object.
    template <typename F>
    void walk(F&& visit) const {
        if (!visit(*this)) return;
        for (std::size_t i = 0; i < m_children.size(); ++i) m_children[i]->walk(visit);
    }

private:
    friend class Engine;
    friend class Transform;
    friend class Scene;
    GameObject(std::string name, bool ui);

    std::string m_name;
    Transform m_transform;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_woken = false;  // has been active once (its components got their chance to wake)
    GameObject* m_parent = nullptr;
    std::vector<GameObject*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    Scene* m_scene = nullptr;
};

}  // namespace fl
