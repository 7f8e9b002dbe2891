// The tween system's cost per frame: ten thousand running position tweens on
// ten thousand objects, and the same number of value tweens.
#include "engine/core/engine.h"
#include "engine/tween/control.h"
#include "engine/tween/move.h"
#include "engine/tween/value.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60;

// Every tween loops for ever, so each frame of the measurement moves all of them.
void startMoves(fl::GameObject* parent) {
    for (int i = 0; i < kTweens; ++i) {
        fl::GameObject* o = fl::GameObject::create("o", parent);
        fl::tween::moveTo(o, {static_cast<float>(i % 100), static_cast<float>(i / 100), 0}, 2.0f)
            .setLoops(-1, fl::tween::LoopType::Yoyo);
    }
}

void FrameOfTenThousandMovesOfRootObjects(benchmark::State& state) {
    fl::Engine engine;
    fl::tween::install(engine);
    startMoves(nullptr);
    engine.step(kFrame);
    for (auto _ : state) engine.step(kFrame);
    state.counters["tweens"] = static_cast<double>(fl::tween::runningCount());
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(FrameOfTenThousandMovesOfRootObjects)->Unit(benchmark::kMicrosecond);

void FrameOfTenThousandMovesUnderOneParent(benchmark::State& state) {
    fl::Engine engine;
    fl::tween::install(engine);
    fl::GameObject* parent = fl::GameObject::create("parent");
    parent->transform().setLocalPosition({1, 2, 0});
    startMoves(parent);
    engine.step(kFrame);
    for (auto _ : state) engine.step(kFrame);
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(FrameOfTenThousandMovesUnderOneParent)->Unit(benchmark::kMicrosecond);

void FrameOfTenThousandValueTweens(benchmark::State& state) {
    fl::Engine engine;
    fl::tween::install(engine);
    std::vector<float> values(kTweens, 0.0f);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[static_cast<std::size_t>(i)];
        fl::tween::floatTo([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 2.0f)
            .setLoops(-1, fl::tween::LoopType::Restart);
    }
    engine.step(kFrame);
    for (auto _ : state) engine.step(kFrame);
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(FrameOfTenThousandValueTweens)->Unit(benchmark::kMicrosecond);

void FrameOfAnEmptyEngine(benchmark::State& state) {
    fl::Engine engine;
    fl::tween::install(engine);
    for (int i = 0; i < kTweens; ++i) fl::GameObject::create("o");
    engine.step(kFrame);
    for (auto _ : state) engine.step(kFrame);
}
BENCHMARK(FrameOfAnEmptyEngine)->Unit(benchmark::kMicrosecond);

void StartTenThousandMoves(benchmark::State& state) {
    fl::Engine engine;
    fl::tween::install(engine);
    std::vector<fl::GameObject*> objects;
    for (int i = 0; i < kTweens; ++i) objects.push_back(fl::GameObject::create("o"));
    for (auto _ : state) {
        for (fl::GameObject* o : objects) fl::tween::moveTo(o, {1, 1, 0}, 1.0f);
        state.PauseTiming();
        fl::tween::killAll();
        engine.step(kFrame);  // frees the killed tweens
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(StartTenThousandMoves)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
