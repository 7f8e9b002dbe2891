// A whole headless 1280x720 frame of a UI scene, 500 rotated, tinted images
// (from 10 pictures) and 50 outlined texts on one canvas: the engine's step
// (updates, pointer events, layout check, the UI's draw collection) plus the
// software renderer drawing it; against the same sprites and texts drawn
// with direct SDL calls in this process (one SDL_RenderGeometry per sprite,
// SDL_RenderCopy of pre-rendered texts).
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/renderer.h"
#include "engine/render/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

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

constexpr float kUiPerPixel = 1.5f;  // 1080 UI units over 720 pixels

fl::Color toColor(fl::Rgba8 c) { return fl::Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f); }

// A UI rectangle's anchored position for a place in screen pixels.
fl::Vec2 uiAt(float x, float y) { return {(x - kWidth / 2.0f) * kUiPerPixel, (kHeight / 2.0f - y) * kUiPerPixel}; }

// The scene as the game builds it: one canvas, images and texts.
struct UiScene {
    fl::Engine engine;
    std::unique_ptr<fl::Renderer> renderer = fl::createHeadlessRenderer(kWidth, kHeight);

    UiScene() {
        fl::input().reset();
        fl::screen().setSize(kWidth, kHeight);
        fl::ui::install(engine);
        fl::ui::setRenderer(renderer.get());
        const Scene& s = scene();
        fl::GameObject* canvas = fl::GameObject::createUI("Canvas");
        canvas->addComponent<fl::ui::Canvas>();
        canvas->addComponent<fl::ui::CanvasScaler>();
        canvas->addComponent<fl::ui::GraphicRaycaster>();
        for (const Placed& p : s.placed) {
            fl::GameObject* o = fl::GameObject::createUI("Image", canvas);
            const fl::Picture& pic = *s.sprites[p.picture].picture;
            o->transform().setSizeDelta({pic.width() * kUiPerPixel, pic.height() * kUiPerPixel});
            o->transform().setAnchoredPosition(uiAt(p.x, p.y));
            o->transform().setLocalEulerAngles({0, 0, p.degrees});
            o->transform().setLocalScale({p.scale, p.scale, 1});
            auto* img = o->addComponent<fl::ui::Image>();
            img->sprite = s.sprites[p.picture];
            img->color = toColor(p.tint);
        }
        for (const Label& l : s.labels) {
            fl::GameObject* o = fl::GameObject::createUI("Label", canvas);
            o->transform().setSizeDelta({l.box.w * kUiPerPixel, l.box.h * kUiPerPixel});
            o->transform().setAnchoredPosition(uiAt(l.box.x + l.box.w / 2, l.box.y + l.box.h / 2));
            auto* t = o->addComponent<fl::ui::Text>();
            t->text = l.text;
            t->fontSize = s.style.size * kUiPerPixel;
            t->color = fl::Color::white();
            t->outline = true;
            t->outlineWidth = s.style.outline * kUiPerPixel;
            t->outlineColor = toColor(s.style.outlineColor);
            t->alignment = fl::ui::Alignment::MiddleCenter;
        }
    }
    ~UiScene() { fl::ui::setRenderer(nullptr); }

    void frame() {
        renderer->beginFrame(kClear);
        engine.step(1.0f / 60.0f);
        renderer->endFrame();
    }
};

void UiFrame(benchmark::State& state) {
    UiScene ui;
    ui.frame();  // textures and text pictures made before timing
    for (auto _ : state) ui.frame();
    state.counters["drawCalls"] = ui.renderer->frameStats().drawCalls;
    state.SetItemsProcessed(state.iterations() * (kSprites + kTexts));
}
BENCHMARK(UiFrame)->Unit(benchmark::kMillisecond);

void DirectSdlFrame(benchmark::State& state) {
    Direct direct;
    direct.draw();
    for (auto _ : state) direct.draw();
    state.SetItemsProcessed(state.iterations() * (kSprites + kTexts));
}
BENCHMARK(DirectSdlFrame)->Unit(benchmark::kMillisecond);

// The UI's own share: the engine's step without the renderer drawing.
void UiFrameWithoutRendering(benchmark::State& state) {
    UiScene ui;
    fl::ui::setRenderer(nullptr);
    ui.engine.step(1.0f / 60.0f);
    for (auto _ : state) ui.engine.step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * (kSprites + kTexts));
}
BENCHMARK(UiFrameWithoutRendering)->Unit(benchmark::kMicrosecond);

// Both ways must draw the same frame, or the comparison means nothing.
void compareFrames() {
    fl::Picture mine;
    {
        UiScene ui;
        ui.frame();
        mine = ui.renderer->readPixels();
    }
    Direct direct;
    direct.draw();
    const fl::Picture theirs = direct.read();
    reportDifference(mine, theirs);
    fl::savePng(mine, "bench_frame_ui.png");
    fl::savePng(theirs, "bench_frame_direct.png");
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
