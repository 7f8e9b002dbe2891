// The engine core's costs: a frame of many updating objects, message delivery
// by operation name, and handle dereference.
#include "engine/core/engine.h"

#include <benchmark/benchmark.h>

namespace {

// Gives the benchmarks a component whose own work is a single addition or increment, so the times
// mostly reflect the engine around it.
class Spinner : public fl::Component {
    FL_COMPONENT(Spinner, fl::Component)
    float angle = 0;
    int hits = 0;
    void update() override { angle += 1.0f; }
    void Play() { ++hits; }
};

// MessageByName sends this exact string, so the two must change together.
FL_REGISTER_COMPONENT(Spinner) { t.op("Play", &Spinner::Play); }

void FrameOfTenThousandObjects(benchmark::State& state) {
    fl::Engine engine;
    fl::GameObject* root = fl::GameObject::create("root");
    for (int i = 0; i < 10000; ++i) fl::GameObject::create("o", root)->addComponent<Spinner>();
    // One untimed step keeps any first-step work out of the measured loop.
    engine.step(1.0f / 60);
    for (auto _ : state) engine.step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(FrameOfTenThousandObjects)->Unit(benchmark::kMicrosecond);

void MessageByName(benchmark::State& state) {
    fl::Engine engine;
    fl::GameObject* o = fl::GameObject::create("target");
    o->addComponent<Spinner>();
    // A second component with the same operation gives the message two candidate receivers on one
    // object; the item count below still counts messages, one per iteration.
    o->addComponent<Spinner>();
    for (auto _ : state) benchmark::DoNotOptimize(engine.sendMessage(o, "Play"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(MessageByName);

void HandleDereference(benchmark::State& state) {
    fl::Engine engine;
    // Declared after the engine, so the handles are destroyed before it.
    std::vector<fl::Handle<Spinner>> handles;
    for (int i = 0; i < 1000; ++i) handles.emplace_back(fl::GameObject::create("o")->addComponent<Spinner>());
    for (auto _ : state) {
        // Counting the non-null results and handing the total to DoNotOptimize keeps the compiler
        // from dropping the get() calls.
        int live = 0;
        for (auto& h : handles) live += h.get() != nullptr;
        benchmark::DoNotOptimize(live);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(HandleDereference);

}  // namespace

BENCHMARK_MAIN();
