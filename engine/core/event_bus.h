#pragma once
// A typed publish/subscribe bus. Listeners subscribe to a record type (the
// usual pattern: subscribe in onEnable, unsubscribe in onDisable) and get
// every record of that type that is published. Subscribing and unsubscribing
// during a dispatch is safe.
#include "engine/core/log.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace fl {

using SubscriptionId = std::uint64_t;

class EventBus {
public:
    template <typename T>
    SubscriptionId subscribe(std::function<void(const T&)> fn) {
        SubscriptionId id = m_nextId++;
        channel(typeid(T)).listeners.push_back(
            {id, [fn = std::move(fn)](const void* p) { fn(*static_cast<const T*>(p)); }, false});
        return id;
    }
    template <typename T>
    void unsubscribe(SubscriptionId id) {
        unsubscribe(typeid(T), id);
    }
    void unsubscribe(std::type_index type, SubscriptionId id);
    template <typename T>
    void publish(const T& record) {
        dispatch(typeid(T), &record);
    }
    template <typename T>
    std::size_t subscriberCount() const {
        auto it = m_channels.find(typeid(T));
        if (it == m_channels.end()) return 0;
        std::size_t n = 0;
        for (const auto& l : it->second.listeners)
            if (!l.removed) ++n;
        return n;
    }
    void clear() { m_channels.clear(); }

private:
    struct Listener {
        SubscriptionId id;
        std::function<void(const void*)> fn;
        bool removed;
    };
    struct Channel {
        std::vector<Listener> listeners;
        int depth = 0;
    };
    Channel& channel(std::type_index t) { return m_channels[t]; }
    void dispatch(std::type_index t, const void* record);
    std::unordered_map<std::type_index, Channel> m_channels;
    SubscriptionId m_nextId = 1;
};

}  // namespace fl
