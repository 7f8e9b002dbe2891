/*
 * Answers questions about the colliders in play by walking the current world's list in creation
 * order and testing the geometry of those the filter accepts. The overloads that take a mask wrap
 * it in a QueryFilter and forward, so the rules for leaving colliders out sit in accepts. Without
 * a world the queries come back empty. lineQuery reduces the result of lineHits to its colliders
 * and keeps the nearest-first order.
 */
#include "engine/physics2d/physics2d.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/world2d.h"

#include <algorithm>

namespace fl::physics2d {

namespace {

bool g_queriesHitTriggers = true;

QueryFilter masked(LayerMask mask) { return QueryFilter{mask, TriggerHits::Default}; }

}  // namespace

void setQueriesHitTriggers(bool hit) { g_queriesHitTriggers = hit; }
bool queriesHitTriggers() { return g_queriesHitTriggers; }

bool QueryFilter::accepts(const Collider2D& c) const {
    if (!c.inPlay()) return false;
    // layerBit gives 0 for a layer outside 0..31, so such a collider fails every narrower mask but
    // still answers kAllLayers, which skips the test.
    if (mask != kAllLayers && (mask & layerBit(c.layer())) == 0) return false;
    switch (triggers) {
    case TriggerHits::Default:
        return !c.isTrigger || g_queriesHitTriggers;
    case TriggerHits::Include:
        return true;
    case TriggerHits::Ignore:
        return !c.isTrigger;
    case TriggerHits::Only:
        return c.isTrigger;
    }
    // Reached when triggers holds a value that is none of the enumerators.
    return true;
}

std::vector<Collider2D*> pointQuery(Vec2 point, LayerMask mask) { return pointQuery(point, masked(mask)); }

std::vector<Collider2D*> pointQuery(Vec2 point, const QueryFilter& filter) {
    std::vector<Collider2D*> out;
    // Holding the shared pointer keeps the world, and the list being walked, alive until the query
    // returns.
    std::shared_ptr<World> w = World::current();
    if (!w) return out;
    for (Collider2D* c : w->colliders())
        if (filter.accepts(*c) && c->containsPoint(point)) out.push_back(c);
    return out;
}

Collider2D* overlapPoint(Vec2 point, LayerMask mask) { return overlapPoint(point, masked(mask)); }

Collider2D* overlapPoint(Vec2 point, const QueryFilter& filter) {
    std::shared_ptr<World> w = World::current();
    if (!w) return nullptr;
    for (Collider2D* c : w->colliders())
        if (filter.accepts(*c) && c->containsPoint(point)) return c;
    return nullptr;
}

std::vector<LineHit> lineHits(Vec2 a, Vec2 b, LayerMask mask) { return lineHits(a, b, masked(mask)); }

std::vector<LineHit> lineHits(Vec2 a, Vec2 b, const QueryFilter& filter) {
    std::vector<LineHit> out;
    std::shared_ptr<World> w = World::current();
    if (!w) return out;
    for (Collider2D* c : w->colliders()) {
        if (!filter.accepts(*c)) continue;
        // The fraction also gives the world point: 0.25 along (0,0) to (8,0) is (2,0).
        if (auto t = c->segmentEntry(a, b)) out.push_back(LineHit{c, *t, Vec2::lerp(a, b, *t)});
    }
    // The list is in creation order already; a stable sort keeps it among equals.
    std::stable_sort(out.begin(), out.end(), [](const LineHit& x, const LineHit& y) { return x.fraction < y.fraction; });
    return out;
}

std::vector<Collider2D*> lineQuery(Vec2 a, Vec2 b, LayerMask mask) { return lineQuery(a, b, masked(mask)); }

std::vector<Collider2D*> lineQuery(Vec2 a, Vec2 b, const QueryFilter& filter) {
    std::vector<Collider2D*> out;
    for (const LineHit& h : lineHits(a, b, filter)) out.push_back(h.collider);
    return out;
}

bool overlaps(const Collider2D& a, const Collider2D& b) {
    if (!a.inPlay() || !b.inPlay()) return false;
    return overlap(a.worldShape(), b.worldShape());
}

bool hasCollider2D(const GameObject* obj) {
    if (!obj || obj->destroyed()) return false;
    // Asks for the collider's own switch and not inPlay, so a collider on an inactive object still
    // counts.
    for (const auto& c : obj->components())
        if (c->alive() && c->enabled() && c->is<Collider2D>()) return true;
    return false;
}

}  // namespace fl::physics2d
