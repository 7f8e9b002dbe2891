// The whole game as the play-through test plays it: a first run from the
// start screen through every level to the map with every landmark
// (tests/play/game/whole_game.play, the levels' own scripts included), then
// the game started again on the data folder it left (whole_game_again.play).
// Each is a new headless game process on a warm picture cache, without the
// scripts' shots. Reported: simulated seconds per wall second over both runs,
// and the game's peak resident memory in each (the kernel's maximum resident
// set of that process).
#include "run_game.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace bench_run;

void wholeGame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string work = freshFolder("whole-game");
    const std::string play = std::string(FAIRYLAND_PLAY_DIR) + "/game/";
    copyScript(play + "whole_game.play", work + "/whole_game.play", false);
    copyScript(play + "whole_game_again.play", work + "/whole_game_again.play", false);
    auto run = [&](const std::string& script, bool fresh) {
        std::vector<std::string> args = {FAIRYLAND_GAME, "--headless", "--script", work + "/" + script,
                                         "--data-dir", work + "/data", "--picture-cache", work + "/pictures",
                                         "--shot-dir", work + "/shots"};
        if (fresh) args.push_back("--fresh");
        return runProgram(args, work + "/out.txt");
    };
    // Both runs, one after the other; false (the benchmark skipped) when one fails.
    Run first, again;
    auto game = [&] {
        first = run("whole_game.play", true);
        again = first.ok ? run("whole_game_again.play", false) : Run{};
        if (first.ok && again.ok) return true;
        state.SkipWithError(first.ok ? "the second run failed" : "the whole game failed");
        return false;
    };
    if (!game()) return;  // fills the picture cache
    std::vector<double> ratios, peaks, againPeaks;
    double simulated = 0;
    for (auto _ : state) {
        if (!game()) return;
        const double wall = first.seconds + again.seconds;
        simulated = gameSeconds(first.output) + gameSeconds(again.output);
        state.SetIterationTime(wall);
        ratios.push_back(simulated / wall);
        peaks.push_back(first.peakMb);
        againPeaks.push_back(again.peakMb);
    }
    state.counters["simulated_s"] = simulated;
    state.counters["x_real_time"] = median(ratios);
    state.counters["peak_MB"] = median(peaks);
    state.counters["peak_MB_again"] = median(againPeaks);
}

BENCHMARK(wholeGame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
