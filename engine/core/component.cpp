/*
 * Holds the parts of a component that need the engine: delayed calls and coroutines are handed to
 * the Engine instance with this component as their owner, while call() runs a named operation on
 * the spot. Most entry points first check that the component is alive.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace fl {

const TypeInfo& Component::staticType() {
    static const TypeInfo info = [] {
        TypeInfo t;
        t.name = "Component";
        return t;
    }();
    return info;
}

// A copy belongs to no object until it is attached, and starts its life anew.
Component::Component(const Component& o) : EngineObject(o), m_enabled(o.m_enabled) {}

Component::~Component() = default;

// Needs a component already attached to an object, as name() does.
Transform& Component::transform() const { return m_gameObject->transform(); }

const std::string& Component::name() const { return m_gameObject->name(); }

void Component::setEnabled(bool on) {
    // Setting the same state again sends no notice. The new value is stored before the engine is
    // told, and an unattached or destroyed component only stores it.
    if (m_enabled == on) return;
    m_enabled = on;
    if (m_gameObject && alive() && Engine::exists()) Engine::instance().onEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
    return alive() && m_enabled && m_gameObject && m_gameObject->activeInHierarchy();
}

void Component::invoke(const std::string& opName, float delay) {
    if (!alive()) return;
    Engine::instance().scheduleInvoke(this, opName, delay, -1);
}

void Component::invokeRepeating(const std::string& opName, float delay, float interval) {
    if (!alive()) return;
    // invoke() passes -1 as its interval, so a negative one is raised to 0 here to keep a
    // repeating call distinct from a single one.
    Engine::instance().scheduleInvoke(this, opName, delay, interval < 0 ? 0 : interval);
}

// A null name covers all operations; the overload below passes the address of one name.
void Component::cancelInvoke() { Engine::instance().cancelInvokes(this, nullptr); }

void Component::cancelInvoke(const std::string& opName) { Engine::instance().cancelInvokes(this, &opName); }

bool Component::isInvoking(const std::string& opName) const { return Engine::instance().hasInvoke(this, &opName); }

bool Component::isInvoking() const { return Engine::instance().hasInvoke(this, nullptr); }

CoroutineId Component::startCoroutine(Co co) {
    if (!alive()) {
        log::warn("coroutine not started: its component is destroyed");
        return 0;
    }
    // A component not yet attached passes this check. Refusals return 0, as the runner does for an
    // invalid coroutine.
    if (m_gameObject && !m_gameObject->activeInHierarchy()) {
        log::warn("coroutine not started: \"{}\" is inactive", m_gameObject->name());
        return 0;
    }
    return Engine::instance().coroutines().start(std::move(co), this);
}

void Component::stopCoroutine(CoroutineId id) { Engine::instance().coroutines().stop(id); }

void Component::stopAllCoroutines() { Engine::instance().coroutines().stopAll(this); }

// Looks the operation up by the component's runtime type and runs it before returning, whether or
// not the component is enabled.
bool Component::call(std::string_view opName, const Value& arg) {
    const Operation* op = type().findOp(opName);
    if (!op) return false;
    (*op)(*this, arg);
    return true;
}

}  // namespace fl
