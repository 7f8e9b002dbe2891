// Cold start: a new game process from its start to its first frame presented
// (the game runs one frame and quits), against the raw SDL program built
// beside it (bench/raw_sdl) that opens, draws one frame and quits. Headless
// and in a window (under the environment's SDL video driver: run it with a
// display, or under xvfb-run, for a real window), on a warm picture cache and
// on an empty one. Each benchmark runs both programs in turn and reports
// their medians and the ratio game / raw SDL.
#include "run_game.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace bench_run;

enum class Cache { Warm, Empty };

void coldStart(benchmark::State& state, bool window, Cache cache) {
    if (!window) setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string work = freshFolder(window ? "cold-window" : "cold-headless");
    const std::string pictures = work + "/pictures", out = work + "/out.txt";
    std::vector<std::string> game = {FAIRYLAND_GAME, "--frames", "1", "--data-dir", work + "/data",
                                     "--picture-cache", pictures};
    if (!window) game.insert(game.begin() + 1, "--headless");
    const std::vector<std::string> raw = {FAIRYLAND_RAW_SDL, window ? "window" : "headless"};
    if (cache == Cache::Warm && !runProgram(game, out).ok) {
        state.SkipWithError("the game did not run");
        return;
    }
    std::vector<double> games, raws;
    for (auto _ : state) {
        if (cache == Cache::Empty) {
            state.PauseTiming();
            std::filesystem::remove_all(pictures);
            state.ResumeTiming();
        }
        Run g = runProgram(game, out);
        Run r = runProgram(raw, out);
        if (!g.ok || !r.ok) {
            state.SkipWithError(g.ok ? "the raw SDL program failed" : "the game failed");
            return;
        }
        state.SetIterationTime(g.seconds);
        games.push_back(g.seconds);
        raws.push_back(r.seconds);
    }
    state.counters["game_ms"] = median(games) * 1000;
    state.counters["raw_sdl_ms"] = median(raws) * 1000;
    state.counters["ratio"] = median(games) / median(raws);
}

BENCHMARK_CAPTURE(coldStart, headless_warm_cache, false, Cache::Warm)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(coldStart, headless_empty_cache, false, Cache::Empty)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(coldStart, window_warm_cache, true, Cache::Warm)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
