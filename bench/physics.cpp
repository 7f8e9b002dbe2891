// Costs of the 2D colliders: point queries over a thousand mixed colliders
// (turned boxes, ellipses, concave outlines), segment queries, and the
// per-frame overlap check with a few listening baskets.
#include "engine/core/engine.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/overlap_listener.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/polygon_collider2d.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Spreads turned colliders over a field and times point queries, segment queries and whole engine
// steps against them. Each benchmark makes its own engine and Sequence and fills the field with
// buildField. The three query benchmarks then step once and take their points from places, all
// before the timed loop. Field and points come from one running Sequence, so the order of draws
// matters: one more draw in buildField moves every later collider and query point.
constexpr int kColliders = 1000;
constexpr int kQueries = 1000;
constexpr float kField = 100;  // colliders are spread over a 100 x 100 field

// A small repeatable sequence, so every run queries the same places.
struct Sequence {
    // Every benchmark starts from this same seed, so the query benchmarks meet the same field and
    // the same points, and their times can be compared.
    std::uint32_t state = 12345;
    float next01() {
        // Unsigned overflow wraps, which keeps the state in 32 bits. The upper 24 bits are used
        // because a float holds them exactly, so the result can be 0 but never reaches 1.
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    fl::Vec2 inField() { return {next01() * kField, next01() * kField}; }
};

class Basket : public fl::Component, public fl::OverlapListener {
    FL_COMPONENT(Basket, fl::Component)
    int notices = 0;
    void onOverlapBegin(fl::Collider2D&) override { ++notices; }
    void onOverlapEnd(fl::Collider2D&) override { ++notices; }
};

FL_REGISTER_COMPONENT(Basket) {}

void buildField(Sequence& seq) {
    for (int i = 0; i < kColliders; ++i) {
        fl::GameObject* o = fl::GameObject::create("c");
        fl::Vec2 p = seq.inField();
        o->transform().setLocalPosition({p.x, p.y, 0});
        o->transform().setLocalEulerAngles({0, 0, seq.next01() * 360});
        switch (i % 3) {
        case 0: o->addComponent<fl::BoxCollider2D>()->size = {1 + seq.next01() * 3, 1 + seq.next01() * 3}; break;
        case 1:
            o->addComponent<fl::CircleCollider2D>()->radius = 0.5f + seq.next01() * 1.5f;
            // Only odd i get the uneven scale that makes an ellipse: 1 and 7 do, 4 stays a circle.
            if (i % 2) o->transform().setLocalScale({1.5f, 0.75f, 1});
            break;
        default:
            // A U-shaped outline turning about its corner at the origin. The point (1.5, 2) lies
            // in the notch, inside the bounding box but outside the shape, so a box test alone
            // can't settle it.
            o->addComponent<fl::PolygonCollider2D>()->points = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
            break;
        }
    }
}

std::vector<fl::Vec2> places(Sequence& seq) {
    std::vector<fl::Vec2> out;
    for (int i = 0; i < kQueries; ++i) out.push_back(seq.inField());
    return out;
}

void PointQueries(benchmark::State& state) {
    fl::Engine engine;
    Sequence seq;
    buildField(seq);
    engine.step(1.0f / 60);
    std::vector<fl::Vec2> at = places(seq);
    std::size_t hits = 0;
    for (auto _ : state) {
        for (fl::Vec2 p : at) hits += fl::physics2d::pointQuery(p).size();
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * kQueries);
    state.counters["hits/query"] = static_cast<double>(hits) / static_cast<double>(state.iterations() * kQueries);
}
BENCHMARK(PointQueries)->Unit(benchmark::kMillisecond);

void FirstHitAtPoint(benchmark::State& state) {
    fl::Engine engine;
    Sequence seq;
    buildField(seq);
    engine.step(1.0f / 60);
    std::vector<fl::Vec2> at = places(seq);
    for (auto _ : state)
        for (fl::Vec2 p : at) benchmark::DoNotOptimize(fl::physics2d::overlapPoint(p));
    state.SetItemsProcessed(state.iterations() * kQueries);
}
BENCHMARK(FirstHitAtPoint)->Unit(benchmark::kMillisecond);

void SegmentQueries(benchmark::State& state) {
    fl::Engine engine;
    Sequence seq;
    buildField(seq);
    engine.step(1.0f / 60);
    std::vector<fl::Vec2> at = places(seq);
    std::size_t hits = 0;
    for (auto _ : state) {
        // Each segment is about 7 units long and may end outside the field, as far out as 105.
        for (fl::Vec2 p : at) hits += fl::physics2d::lineHits(p, p + fl::Vec2{5, 5}).size();
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * kQueries);
}
BENCHMARK(SegmentQueries)->Unit(benchmark::kMillisecond);

void FrameWithTenBaskets(benchmark::State& state) {
    fl::Engine engine;
    Sequence seq;
    buildField(seq);
    std::vector<fl::GameObject*> baskets;
    for (int i = 0; i < 10; ++i) {
        fl::GameObject* o = fl::GameObject::create("basket");
        o->addComponent<fl::BoxCollider2D>()->size = {4, 4};
        o->addComponent<Basket>();
        baskets.push_back(o);
    }
    float t = 0;
    for (auto _ : state) {
        t += 0.1f;
        // Baskets 4 wide start 10 apart and move 0.7 a frame along y = 50, so overlaps keep
        // beginning and ending. fmod brings a basket that passes 100 back to 0.
        for (int i = 0; i < 10; ++i)
            baskets[static_cast<std::size_t>(i)]->transform().setLocalPosition(
                {std::fmod(t * 7 + static_cast<float>(i) * 10, kField), 50, 0});
        engine.step(1.0f / 60);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FrameWithTenBaskets)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
