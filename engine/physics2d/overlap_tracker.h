#pragma once
// Remembers which pairs of colliders overlap and tells their listeners when a
// pair starts or stops overlapping. Only pairs where at least one side's
// object listens are looked at; two colliders on the same object never pair.
#include "engine/core/object.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace fl {
class Collider2D;
}

namespace fl::physics2d {

class OverlapTracker {
public:
    // Checks every listened pair among `colliders` (all in play) and sends
    // the begin and end notices of this frame.
    void update(const std::vector<Collider2D*>& colliders);
    // Drops every pair with `c`; with `notify`, both sides hear the end now.
    void forget(const Collider2D& c, bool notify);
    std::size_t pairCount() const { return m_pairs.size(); }

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;  // creation orders, lower first
    struct Pair {
        Handle<Collider2D> first;
        Handle<Collider2D> second;
    };
    std::map<Key, Pair> m_pairs;
};

}  // namespace fl::physics2d
