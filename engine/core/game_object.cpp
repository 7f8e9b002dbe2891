/*
 * Builds and tears down the tree of scene objects and answers lookups in it. Links to children are
 * raw pointers, yet an object owns its children and deletes them in its destructor, while
 * components sit in unique_ptrs. Creation, activation and attaching update the object's own fields
 * first and then notify the Engine singleton, which therefore sees the new state.
 */
#include "engine/core/game_object.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace fl {

GameObject::GameObject(std::string name, bool ui) : m_name(std::move(name)), m_transform(this) {
    if (ui) m_transform.makeRect();
}

GameObject::~GameObject() {
    // Recurses through the subtree. A child deleted elsewhere must first leave this list, or it
    // would be deleted twice.
    for (GameObject* c : m_children) delete c;
    m_children.clear();
    m_components.clear();
}

GameObject* GameObject::create(const std::string& name, GameObject* parent) {
    auto* obj = new GameObject(name, false);
    if (parent) {
        obj->m_parent = parent;
        obj->m_scene = parent->m_scene;
        parent->m_children.push_back(obj);
    }
    Engine::instance().onObjectCreated(obj);
    return obj;
}

GameObject* GameObject::createUI(const std::string& name, GameObject* parent) {
    GameObject* obj = create(name, parent);
    obj->m_transform.makeRect();
    return obj;
}

void GameObject::setActive(bool on) {
    if (m_activeSelf == on || !alive()) return;
    m_activeSelf = on;
    Engine::instance().onActiveChanged(this);
}

GameObject* GameObject::child(int i) const {
    if (i < 0 || i >= static_cast<int>(m_children.size())) return nullptr;
    return m_children[static_cast<std::size_t>(i)];
}

GameObject* GameObject::find(std::string_view path) const {
    const GameObject* cur = this;
    // For "a/b" the first pass matches a child named a and cuts the path to "b"; the second
    // searches below a. A missing part makes cur null and ends the walk.
    while (!path.empty() && cur) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (GameObject* c : cur->m_children)
            if (c->alive() && c->m_name == part) {
                next = c;
                break;
            }
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    // An empty path never leaves this object, so it yields null instead of the object itself.
    return const_cast<GameObject*>(cur == this ? nullptr : cur);
}

GameObject* GameObject::findDeep(std::string_view name) const {
    for (GameObject* c : m_children) {
        if (c->m_name == name) return c;
        if (GameObject* f = c->findDeep(name)) return f;
    }
    return nullptr;
}

bool GameObject::isChildOf(const GameObject* ancestor) const {
    for (const GameObject* p = m_parent; p; p = p->m_parent)
        if (p == ancestor) return true;
    return false;
}

Component* GameObject::addComponentByName(std::string_view typeName) {
    auto c = types::create(typeName);
    if (!c) return nullptr;
    return attach(std::move(c));
}

Component* GameObject::attach(std::unique_ptr<Component> c) {
    if (!c) return nullptr;
    if (!alive()) {
        log::warn("component {} not added: \"{}\" is destroyed", c->typeName(), m_name);
        return nullptr;
    }
    // The raw pointer stays valid as the vector grows, since only the unique_ptrs move.
    Component* raw = c.get();
    raw->m_gameObject = this;
    m_components.push_back(std::move(c));
    Engine::instance().onComponentAttached(raw);
    return raw;
}

Component* GameObject::getComponentByName(std::string_view typeName) const {
    const TypeInfo* t = types::byName(typeName);
    if (!t) return nullptr;
    for (const auto& c : m_components)
        if (c->alive() && c->type().isA(*t)) return c.get();
    return nullptr;
}

}  // namespace fl
