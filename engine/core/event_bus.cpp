/*
 * Delivers published records to the listeners of their type; a removal made mid-dispatch just
 * marks the entry, and the erase waits until depth returns to zero.
 */
#include "engine/core/event_bus.h"

#include <algorithm>

namespace fl {

void EventBus::unsubscribe(std::type_index type, SubscriptionId id) {
    auto it = m_channels.find(type);
    if (it == m_channels.end()) return;
    Channel& ch = it->second;
    for (auto& l : ch.listeners)
        if (l.id == id) l.removed = true;
    if (ch.depth == 0) std::erase_if(ch.listeners, [](const Listener& l) { return l.removed; });
}

void EventBus::dispatch(std::type_index t, const void* record) {
    auto it = m_channels.find(t);
    if (it == m_channels.end()) return;
    Channel& ch = it->second;
    ++ch.depth;
    // The size is fixed up front, so a listener subscribed during this dispatch waits for the next
    // one.
    std::size_t n = ch.listeners.size();
    for (std::size_t i = 0; i < n && i < ch.listeners.size(); ++i) {
        if (ch.listeners[i].removed) continue;
        // Copied because a subscribe inside the call can reallocate the vector that holds it.
        auto fn = ch.listeners[i].fn;
        try {
            fn(record);
        } catch (const std::exception& e) {
            log::error("event bus listener failed: {}", e.what());
        } catch (...) {
            log::error("event bus listener failed");
        }
    }
    --ch.depth;
    if (ch.depth == 0) std::erase_if(ch.listeners, [](const Listener& l) { return l.removed; });
}

}  // namespace fl
