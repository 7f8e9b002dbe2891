#pragma once
// A list of callbacks that a scene wires up and code can add to ("on click",
// "on finish"). Listeners set by the scene builder are persistent and survive
// removeAllListeners(); listeners added at run time are not. Adding or
// removing listeners while the list is being invoked is safe: a listener added
// during an invoke is first called by the next invoke.
#include "engine/core/log.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

namespace fl {

using ListenerId = std::uint64_t;

template <typename... Args>
class EventList {
public:
    using Fn = std::function<void(Args...)>;

    ListenerId addListener(Fn fn) { return add(std::move(fn), false); }
    // A listener wired by the scene (kept by removeAllListeners).
    ListenerId addPersistentListener(Fn fn) { return add(std::move(fn), true); }

    void removeListener(ListenerId id) {
        for (auto& l : m_listeners)
            if (l.id == id) l.removed = true;
        compact();
    }
    // Removes the listeners added at run time; the scene's own stay.
    void removeAllListeners() {
        for (auto& l : m_listeners)
            if (!l.persistent) l.removed = true;
        compact();
    }
    void removeEveryListener() {
        for (auto& l : m_listeners) l.removed = true;
        compact();
    }

    void invoke(Args... args) {
        ++m_depth;
        std::size_t n = m_listeners.size();
        for (std::size_t i = 0; i < n && i < m_listeners.size(); ++i) {
            if (m_listeners[i].removed) continue;
            Fn fn = m_listeners[i].fn;  // a copy: the listener may remove itself
            try {
                fn(args...);
            } catch (const std::exception& e) {
                log::error("event listener failed: {}", e.what());
            } catch (...) {
                log::error("event listener failed");
            }
        }
        --m_depth;
        compact();
    }
    void operator()(Args... args) { invoke(args...); }

    std::size_t listenerCount() const {
        std::size_t n = 0;
        for (const auto& l : m_listeners)
            if (!l.removed) ++n;
        return n;
    }
    std::size_t persistentCount() const {
        std::size_t n = 0;
        for (const auto& l : m_listeners)
            if (!l.removed && l.persistent) ++n;
        return n;
    }

    // Copies keep the scene's own listeners only (as a copied object would).
    EventList() = default;
    EventList(const EventList& o) {
        for (const auto& l : o.m_listeners)
            if (l.persistent && !l.removed) m_listeners.push_back(l);
        m_nextId = o.m_nextId;
    }
    EventList& operator=(const EventList& o) {
        if (this != &o) {
            m_listeners.clear();
            for (const auto& l : o.m_listeners)
                if (l.persistent && !l.removed) m_listeners.push_back(l);
            m_nextId = o.m_nextId;
        }
        return *this;
    }

private:
    struct Listener {
        ListenerId id;
        Fn fn;
        bool persistent;
        bool removed;
    };
    ListenerId add(Fn fn, bool persistent) {
        ListenerId id = m_nextId++;
        m_listeners.push_back(Listener{id, std::move(fn), persistent, false});
        return id;
    }
    void compact() {
        if (m_depth == 0) std::erase_if(m_listeners, [](const Listener& l) { return l.removed; });
    }
    std::vector<Listener> m_listeners;
    ListenerId m_nextId = 1;
    int m_depth = 0;
};

using Event = EventList<>;

}  // namespace fl
