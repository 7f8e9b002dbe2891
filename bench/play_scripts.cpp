// The whole set of play scripts (tests/play) as the play-through tests run
// them, one new game process each, on a warm picture cache: simulated seconds
// (the game time the runs report) per wall second, with the scripts' shots
// and without them (a copy of each script without its `shot` lines).
#include "run_game.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace bench_run;
namespace fs = std::filesystem;

struct Script {
    std::string file;
    std::vector<std::string> options;  // from its "#!" lines
    bool follows = false;              // runs on the data folder the one before left
};

// The scripts below tests/play, or below its folder `only` when given; with
// FAIRYLAND_PLAY_MATCH set, only those whose file name holds that text (one
// level's scripts: FAIRYLAND_PLAY_MATCH=bamboo_house).
std::vector<Script> scripts(const std::string& work, bool withShots, const std::string& only) {
    std::vector<Script> out;
    std::vector<fs::path> files;
    const fs::path root = only.empty() ? fs::path(FAIRYLAND_PLAY_DIR) : fs::path(FAIRYLAND_PLAY_DIR) / only;
    if (!fs::is_directory(root)) return out;
    const char* match = std::getenv("FAIRYLAND_PLAY_MATCH");
    for (auto& e : fs::recursive_directory_iterator(root))
        if (e.path().extension() == ".play" && (!match || e.path().filename().string().find(match) != std::string::npos))
            files.push_back(e.path());
    // In name order: a script that follows another ("#!>") sorts after it.
    std::sort(files.begin(), files.end());
    int n = 0;
    for (const fs::path& f : files) {
        Script s;
        s.file = work + "/" + std::to_string(n++) + "-" + f.filename().string();
        ScriptCopy copy = copyScript(f, s.file, withShots);
        s.options = std::move(copy.options);
        s.follows = copy.follows;
        out.push_back(std::move(s));
    }
    return out;
}

void playScripts(benchmark::State& state, bool withShots, const std::string& only = {}) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string work = freshFolder(std::string(withShots ? "play-shots" : "play") + (only.empty() ? "" : "-" + only));
    const std::vector<Script> set = scripts(work, withShots, only);
    if (set.empty()) {
        state.SkipWithError("no play scripts there");
        return;
    }
    auto runAll = [&](double& simulated, double& wall) {
        simulated = wall = 0;
        for (const Script& s : set) {
            std::vector<std::string> args = {FAIRYLAND_GAME, "--headless", "--script", s.file};
            args.insert(args.end(), s.options.begin(), s.options.end());
            args.insert(args.end(), {"--data-dir", work + "/data", "--picture-cache", work + "/pictures",
                                     "--shot-dir", work + "/shots"});
            if (!s.follows) args.push_back("--fresh");
            Run r = runProgram(args, work + "/out.txt");
            if (!r.ok) return false;
            simulated += gameSeconds(r.output);
            wall += r.seconds;
        }
        return true;
    };
    double simulated = 0, wall = 0;
    if (!runAll(simulated, wall)) {  // warms the picture cache
        state.SkipWithError("a play script failed");
        return;
    }
    std::vector<double> ratios;
    for (auto _ : state) {
        if (!runAll(simulated, wall)) {
            state.SkipWithError("a play script failed");
            return;
        }
        state.SetIterationTime(wall);
        ratios.push_back(simulated / wall);
    }
    state.counters["scripts"] = static_cast<double>(set.size());
    state.counters["simulated_s"] = simulated;
    state.counters["x_real_time"] = median(ratios);
}

BENCHMARK_CAPTURE(playScripts, without_shots, false)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(playScripts, with_shots, true)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
// Whole levels, from a first run on the start screen to the map afterwards.
BENCHMARK_CAPTURE(playScripts, levels_without_shots, false, std::string("levels"))
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(playScripts, levels_with_shots, true, std::string("levels"))
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
