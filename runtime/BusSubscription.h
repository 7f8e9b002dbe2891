#pragma once
// A component's subscription to one record type of the engine's event bus,
// kept while it listens (usually from onEnable to onDisable) and taken off
// when it stops or goes. A copy of the component starts without one, so a
// copied listener subscribes for itself.
#include "engine/core/engine.h"
#include "engine/core/event_bus.h"

#include <functional>
#include <utility>

namespace fl {

template <typename Record>
class BusSubscription {
public:
    BusSubscription() = default;
    BusSubscription(const BusSubscription&) {}
    BusSubscription& operator=(const BusSubscription&) { return *this; }
    ~BusSubscription() { release(); }

    // Subscribes once: a second call while subscribed does nothing.
    void subscribe(std::function<void(const Record&)> fn) {
        if (m_id != 0 || !Engine::exists()) return;
        m_id = Engine::instance().events().subscribe<Record>(std::move(fn));
    }
    void release() {
        if (m_id != 0 && Engine::exists()) Engine::instance().events().unsubscribe<Record>(m_id);
        m_id = 0;
    }
    bool subscribed() const { return m_id != 0; }

private:
    SubscriptionId m_id = 0;
};

}  // namespace fl
