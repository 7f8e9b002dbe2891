// One headless 1280x720 frame of 500 rotated, tinted sprites (from 10
// pictures) and 50 texts: through the engine's draw list and renderer, and
// the same frame drawn with direct SDL calls (one SDL_RenderGeometry per
// sprite, SDL_RenderCopy of pre-rendered text textures) for comparison.
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/text.h"

#include "sprite_scene.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace bench_scene;

fl::Transform2D placement(const Placed& p) {
    return fl::Transform2D::translation(p.x, p.y) * fl::Transform2D::rotation(p.degrees) *
           fl::Transform2D::scaling(p.scale, p.scale);
}

// The frame through the engine: a draw list built from scratch every frame.
void drawWithDrawList(fl::Renderer& r, fl::DrawList& list) {
    const Scene& s = scene();
    list.clear();
    for (const Placed& p : s.placed) list.addSprite(s.sprites[p.picture], placement(p), p.tint);
    for (const Label& l : s.labels) fl::addText(list, l.text, s.style, l.box);
    r.beginFrame(kClear);
    r.draw(list);
    r.endFrame();
}

void FrameThroughDrawList(benchmark::State& state) {
    auto r = fl::createHeadlessRenderer(kWidth, kHeight);
    fl::DrawList list;
    drawWithDrawList(*r, list);  // textures and text pictures made before timing
    for (auto _ : state) drawWithDrawList(*r, list);
    state.counters["drawCalls"] = r->frameStats().drawCalls;
    state.SetItemsProcessed(state.iterations() * (kSprites + kTexts));
}
BENCHMARK(FrameThroughDrawList)->Unit(benchmark::kMillisecond);

void FrameWithDirectSdlCalls(benchmark::State& state) {
    Direct direct;
    direct.draw();
    for (auto _ : state) direct.draw();
    state.SetItemsProcessed(state.iterations() * (kSprites + kTexts));
}
BENCHMARK(FrameWithDirectSdlCalls)->Unit(benchmark::kMillisecond);

// Building the draw list alone (no drawing): the engine's own share of a frame.
void DrawListBuildOnly(benchmark::State& state) {
    const Scene& s = scene();
    fl::DrawList list;
    for (auto _ : state) {
        list.clear();
        for (const Placed& p : s.placed) list.addSprite(s.sprites[p.picture], placement(p), p.tint);
        for (const Label& l : s.labels) fl::addText(list, l.text, s.style, l.box);
        benchmark::DoNotOptimize(list.commands().data());
    }
    state.SetItemsProcessed(state.iterations() * (kSprites + kTexts));
}
BENCHMARK(DrawListBuildOnly)->Unit(benchmark::kMicrosecond);

// Both ways must draw the same frame, or the comparison means nothing.
void compareFrames() {
    auto r = fl::createHeadlessRenderer(kWidth, kHeight);
    fl::DrawList list;
    drawWithDrawList(*r, list);
    fl::Picture mine = r->readPixels();
    Direct direct;
    direct.draw();
    fl::Picture theirs = direct.read();
    reportDifference(mine, theirs);
    fl::savePng(mine, "bench_render_frame.png");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    compareFrames();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
