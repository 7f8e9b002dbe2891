// A drawn 1920x1080 frame of the game's start screen and of the map, in the
// headless software renderer: the draw list the UI builds, drawn as the
// renderer draws it (opaque pictures at full alpha copied without blending),
// and the same list with every vertex at alpha 254, which makes the renderer
// blend everything (the pictures look the same within a level). The ratio of
// the two is what skipping the blend saves.
#include "app/host.h"
#include "engine/core/engine.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

// The list with every vertex just short of opaque.
fl::DrawList blendedCopy(const fl::DrawList& list) {
    fl::DrawList out;
    std::vector<fl::Vertex> verts;
    std::vector<std::uint32_t> idx;
    for (const fl::DrawCommand& c : list.commands()) {
        verts.clear();
        idx.clear();
        // The command's own range of vertices, its indices counted from the first.
        std::uint32_t lo = UINT32_MAX, hi = 0;
        for (std::uint32_t i = 0; i < c.indexCount; ++i) {
            lo = std::min(lo, list.indices()[c.firstIndex + i]);
            hi = std::max(hi, list.indices()[c.firstIndex + i]);
        }
        for (std::uint32_t v = lo; v <= hi && c.indexCount > 0; ++v) {
            fl::Vertex copy = list.vertices()[v];
            copy.color.a = std::min<std::uint8_t>(copy.color.a, 254);
            verts.push_back(copy);
        }
        for (std::uint32_t i = 0; i < c.indexCount; ++i) idx.push_back(list.indices()[c.firstIndex + i] - lo);
        out.addTriangles(c.texture, verts, idx, c.clip);
    }
    return out;
}

void gameFrame(benchmark::State& state, const char* scene, bool forceBlend) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    fl::app::Options o;
    o.headless = true;
    o.width = kWidth;
    o.height = kHeight;
    o.scene = scene;
    o.dataDir = (std::filesystem::temp_directory_path() / "fl-bench-game-frame").string();
    o.fresh = true;
    o.pictureCache = (std::filesystem::temp_directory_path() / "fl-bench-pictures").string();
    fl::app::Host host(o);
    for (int i = 0; i < 200; ++i) host.frame();  // the loader's fade and the scene's entrance
    auto renderer = fl::createHeadlessRenderer(kWidth, kHeight);
    fl::ui::setRenderer(renderer.get());
    const fl::DrawList list = forceBlend ? blendedCopy(fl::ui::buildDrawList()) : fl::ui::buildDrawList();
    if (std::getenv("FAIRYLAND_BENCH_SHOT")) {
        renderer->beginFrame(fl::Rgba8{0, 0, 0, 255});
        renderer->draw(list);
        renderer->endFrame();
        renderer->saveFrame(std::string("bench_game_frame_") + scene + (forceBlend ? "_blended" : "") + ".png");
    }
    for (auto _ : state) {
        renderer->beginFrame(fl::Rgba8{0, 0, 0, 255});
        renderer->draw(list);
        renderer->endFrame();
    }
    fl::FrameStats s = renderer->frameStats();
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["unblended"] = s.unblended;
    fl::ui::setRenderer(nullptr);
}

BENCHMARK_CAPTURE(gameFrame, start, "Start", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(gameFrame, start_all_blended, "Start", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(gameFrame, map, "Map", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(gameFrame, map_all_blended, "Map", true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
