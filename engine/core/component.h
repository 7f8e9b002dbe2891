#pragma once
// The base of every game component. The engine calls, in this order:
// awake (once, when the object is first active), onEnable, start (once,
// before the first update), update / lateUpdate every frame while enabled and
// active, onDisable, onDestroy.
#include "engine/core/coroutine.h"
#include "engine/core/object.h"
#include "engine/core/type_info.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace fl {

class GameObject;
class Transform;

// Originals and their copies, for components whose references point into the
// copied tree (a copied panel's button refers to the copied panel).
class CloneMap {
public:
    void add(const EngineObject* from, EngineObject* to) { m_map[from] = to; }
    EngineObject* find(const EngineObject* from) const {
        auto it = m_map.find(from);
        return it == m_map.end() ? nullptr : it->second;
    }
    template <typename T>
    Handle<T> remap(const Handle<T>& h) const {
        T* p = h.get();
        if (!p) return h;
        if (EngineObject* m = find(p)) return Handle<T>(static_cast<T*>(m));
        return h;
    }

private:
    std::unordered_map<const EngineObject*, EngineObject*> m_map;
};

class Component : public EngineObject {
public:
    Component() = default;
    Component(const Component& o);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    static const TypeInfo& staticType();
    virtual const TypeInfo& type() const { return staticType(); }
    virtual std::unique_ptr<Component> cloneComponent() const { return nullptr; }
    // Called on a copy once its whole tree has been copied.
    virtual void remapAfterClone(const CloneMap&) {}
    const std::string& typeName() const { return type().name; }
    template <typename T>
    bool is() const { return type().isA(T::staticType()); }

    GameObject& gameObject() const { return *m_gameObject; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const;
    bool destroyed() const { return !alive(); }

    // Lifecycle hooks.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Calls one of this component's own named operations after `delay`
    // seconds of game time. The call dies with the component; the
    // scheduler's kill-all does not touch it.
    void invoke(const std::string& opName, float delay);
    void invokeRepeating(const std::string& opName, float delay, float interval);
    void cancelInvoke();
    void cancelInvoke(const std::string& opName);
    bool isInvoking(const std::string& opName) const;
    bool isInvoking() const;

    // Runs a coroutine owned by this component; it stops with the component
    // and when the object is deactivated.
    CoroutineId startCoroutine(Co co);
    void stopCoroutine(CoroutineId id);
    void stopAllCoroutines();

    // Calls a named operation of this component directly. Returns false when
    // its type has no operation of that name.
    bool call(std::string_view opName, const Value& arg = {});

private:
    friend class GameObject;
    friend class Engine;
    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_enabledCalled = false;  // onEnable has run and onDisable has not
    bool m_started = false;
    bool m_startQueued = false;
    bool m_inUpdateList = false;
    bool m_inLateUpdateList = false;
    bool m_destroyCalled = false;
};

}  // namespace fl
