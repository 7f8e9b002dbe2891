// Stored preferences: the cost of a durable write and of the per-frame reads.
// The store lives in a fresh folder under $TMPDIR (or /tmp); point TMPDIR at
// a disk-backed folder to measure real syncs.
#include "engine/core/log.h"
#include "engine/platform/prefs.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class TempStore {
public:
    TempStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "fl-bench-prefs-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
        store_ = fl::Prefs::open(folder_);
    }
    ~TempStore() {
        store_.reset();
        std::error_code ec;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    }
    fl::Prefs& operator*() { return *store_; }

private:
    std::string folder_;
    std::unique_ptr<fl::Prefs> store_;
};

// Every call stores a new value: one committed, synced write each.
void BM_SetIntNewValue(benchmark::State& state) {
    TempStore store;
    int i = 0;
    for (auto _ : state) (*store).setInt("level.progress", ++i);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetIntNewValue);

// Storing the value already stored touches nothing on the disk.
void BM_SetIntSameValue(benchmark::State& state) {
    TempStore store;
    (*store).setInt("level.progress", 7);
    for (auto _ : state) (*store).setInt("level.progress", 7);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetIntSameValue);

// The per-frame read, among a few hundred other keys.
void BM_GetInt(benchmark::State& state) {
    TempStore store;
    for (int k = 0; k < 300; ++k) (*store).setInt("key." + std::to_string(k), k);
    (*store).setInt("权限获取", 1);
    const bool utf8 = state.range(0) != 0;
    const std::string key = utf8 ? "权限获取" : "key.150";
    for (auto _ : state) benchmark::DoNotOptimize((*store).getInt(key, -1));
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(utf8 ? "utf-8 key" : "ascii key");
}
BENCHMARK(BM_GetInt)->Arg(0)->Arg(1);

void BM_GetIntMissing(benchmark::State& state) {
    TempStore store;
    for (auto _ : state) benchmark::DoNotOptimize((*store).getInt("never.stored", -1));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetIntMissing);

}  // namespace

int main(int argc, char** argv) {
    fl::log::setConsoleLevel(fl::log::Level::Warn);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
