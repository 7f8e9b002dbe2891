/*
 * Finds the listened pairs that overlap now, compares them with the pairs kept from the previous
 * update, and tells both sides what changed. The new set is stored before any notice goes out,
 * because a listener may destroy colliders and so come back into forget. Ends are sent before
 * begins. forget ends a single collider's pairs outside the per-frame check, and both routes
 * deliver through tell.
 */
#include "engine/physics2d/overlap_tracker.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/overlap_listener.h"

#include <exception>

namespace fl::physics2d {

namespace {

bool objectListens(const GameObject& obj) {
    for (const auto& c : obj.components())
        if (c->isActiveAndEnabled() && dynamic_cast<OverlapListener*>(c.get())) return true;
    return false;
}

// Tells the listeners on `self`'s object about `other`.
void tell(Collider2D& self, Collider2D& other, bool begin) {
    // Handles are gathered first, since a listener may add or remove components and upset a walk
    // over the live list. Whether each one is enabled is asked just before its call, so changes
    // made by an earlier listener count.
    std::vector<Handle<Component>> listeners;
    for (const auto& c : self.gameObject().components())
        if (dynamic_cast<OverlapListener*>(c.get())) listeners.emplace_back(c.get());
    Handle<Collider2D> otherHandle(&other);
    for (const auto& h : listeners) {
        Component* c = h.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        // A listener may destroy the other collider; its end notice has then been sent.
        if (!otherHandle) return;
        auto* l = dynamic_cast<OverlapListener*>(c);
        const char* what = begin ? "overlap begin" : "overlap end";
        // A listener that throws is logged, and the remaining ones still get their notice.
        try {
            if (begin)
                l->onOverlapBegin(other);
            else
                l->onOverlapEnd(other);
        } catch (const std::exception& e) {
            log::error("{} of {} on \"{}\" failed: {}", what, c->typeName(), c->name(), e.what());
        } catch (...) {
            log::error("{} of {} on \"{}\" failed", what, c->typeName(), c->name());
        }
    }
}

}  // namespace

void OverlapTracker::update(const std::vector<Collider2D*>& colliders) {
    struct Entry {
        Collider2D* collider;
        bool listens;
        bool shaped = false;
        Shape2D shape;
    };
    std::vector<Entry> entries;
    entries.reserve(colliders.size());
    bool anyListener = false;
    for (Collider2D* c : colliders) {
        if (!c->inPlay()) continue;
        bool listens = objectListens(c->gameObject());
        anyListener = anyListener || listens;
        entries.push_back(Entry{c, listens, false, {}});
    }

    std::map<Key, Pair> now;
    // With no listener left, the new set stays empty and every remembered pair ends below.
    if (anyListener) {
        // Works out a world shape on first need and at most once per update. The returned
        // reference stays good because entries no longer grows.
        auto shapeOf = [&](Entry& e) -> const Shape2D& {
            if (!e.shaped) {
                e.shape = e.collider->worldShape();
                e.shaped = true;
            }
            return e.shape;
        };
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (!entries[i].listens) continue;
            for (std::size_t j = 0; j < entries.size(); ++j) {
                // If entries 0 and 2 listen and 1 does not, i = 0 tests 1 and 2, while i = 2 tests
                // just 1.
                if (j == i || (entries[j].listens && j < i)) continue;  // a listened pair is looked at once
                Collider2D* a = entries[i].collider;
                Collider2D* b = entries[j].collider;
                if (&a->gameObject() == &b->gameObject()) continue;
                if (!overlap(shapeOf(entries[i]), shapeOf(entries[j]))) continue;
                // The older collider goes first, so a pair has the same key each frame whichever
                // side was found listening.
                if (a->creationOrder() > b->creationOrder()) std::swap(a, b);
                now.emplace(Key{a->creationOrder(), b->creationOrder()}, Pair{a, b});
            }
        }
    }

    std::vector<Pair> ended;
    std::vector<Key> begun;
    for (const auto& [key, pair] : m_pairs)
        if (!now.contains(key)) ended.push_back(pair);
    for (const auto& [key, pair] : now)
        if (!m_pairs.contains(key)) begun.push_back(key);
    // Ended pairs are now out of the map, so a forget called by a listener cannot report them a
    // second time.
    m_pairs = std::move(now);

    // From here on listeners run and may destroy anything: only handles are followed.
    for (const Pair& p : ended) {
        Collider2D* a = p.first.get();
        Collider2D* b = p.second.get();
        if (!a || !b) continue;
        tell(*a, *b, false);
        if ((a = p.first.get()) && (b = p.second.get())) tell(*b, *a, false);
    }
    for (const Key& key : begun) {
        auto it = m_pairs.find(key);
        // An earlier listener may have removed one of the colliders; forget has then dropped the
        // pair and no begin must follow.
        if (it == m_pairs.end()) continue;
        // A copy, because tell can lead to forget, which erases the map entry.
        Pair p = it->second;
        Collider2D* a = p.first.get();
        Collider2D* b = p.second.get();
        if (!a || !b) continue;
        tell(*a, *b, true);
        if (!m_pairs.contains(key)) continue;
        if ((a = p.first.get()) && (b = p.second.get())) tell(*b, *a, true);
    }
}

void OverlapTracker::forget(const Collider2D& c, bool notify) {
    const std::uint64_t order = c.creationOrder();
    std::vector<Pair> dropped;
    for (auto it = m_pairs.begin(); it != m_pairs.end();) {
        if (it->first.first == order || it->first.second == order) {
            // Pairs leave the map before anyone is told, so a nested forget neither disturbs this
            // loop nor repeats their notices.
            dropped.push_back(it->second);
            it = m_pairs.erase(it);
        } else {
            ++it;
        }
    }
    if (!notify) return;
    for (const Pair& p : dropped) {
        Collider2D* a = p.first.get();
        Collider2D* b = p.second.get();
        if (!a || !b) continue;
        Collider2D& gone = a->creationOrder() == order ? *a : *b;
        Collider2D& stays = a->creationOrder() == order ? *b : *a;
        Handle<Collider2D> goneHandle(&gone);
        Handle<Collider2D> staysHandle(&stays);
        // The side that stays hears first; its listener may destroy either collider, hence the
        // handle check before the second notice.
        tell(stays, gone, false);
        if (goneHandle && staysHandle) tell(gone, stays, false);
    }
}

}  // namespace fl::physics2d
