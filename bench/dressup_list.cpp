// Scrolling the dress-up item list with 200 items: the typed item list (its
// recycling list, cells with their pictures, the selection glow) on a
// 1280x720 canvas, moved on by the finger's worth of a steady swipe every
// frame, back and forth over the whole list. Measured: one frame of the game
// (the engine's step: updates, tweens, the list binding the cells that come
// into view, layout) plus the UI's draw list; and the same with the software
// renderer drawing it, for comparison.
#include "dressup/data/DressData.h"
#include "dressup/lists/DressClassManagers.h"
#include "dressup/lists/DressListTemplates.h"
#include "dressup/lists/RecyclingList.h"
#include "dressup/typed/DressUpEvent.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/renderer.h"
#include "engine/tween/all.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui.h"
#include "ui/helpers/UiBuild.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kItems = 200;
constexpr int kWidth = 1280, kHeight = 720;

struct ListScene {
    fl::Engine engine;
    std::unique_ptr<fl::Renderer> renderer = fl::createHeadlessRenderer(kWidth, kHeight);
    fl::ui::ScrollRect* scroll = nullptr;
    fl::RecyclingList* cells = nullptr;

    explicit ListScene(bool draw) {
        fl::input().reset();
        fl::screen().setSize(kWidth, kHeight);
        fl::ui::install(engine);
        fl::ui::setRenderer(draw ? renderer.get() : nullptr);
        fl::tween::install(engine);
        fl::GameObject* canvas = fl::build::rootCanvas("Canvas", 0);
        fl::GameObject* list = fl::InstantiateDressList(fl::kClass2ListPath, canvas);
        auto* manager = list->getComponent<fl::DressClass2Manager>();
        const char* icons[] = {"dressup/hat_crown_icon", "dressup/scarf_red_icon", "dressup/wings_feather_icon"};
        fl::DressData data;
        fl::DressDataList items{fl::DressType::Other1, {}};
        fl::DressClass2 offer{fl::DressType::Other1, {}};
        for (int i = 0; i < kItems; ++i) {
            fl::DressDataItem item;
            item.id = i;
            item.iconPrefab = icons[i % 3];
            items.dressItems.push_back(item);
            offer.dressItems.push_back(i);
        }
        data.AddItem(items);
        fl::DressClass2Data class2;
        class2.AddItem(offer);
        manager->dressData = data;
        manager->dressClass2Data = class2;
        scroll = list->getComponent<fl::ui::ScrollRect>();
        cells = list->getComponent<fl::RecyclingList>();
        frame(draw);
        fl::DressUpEvent::ChangeType(fl::DressType::Other1);
        for (int i = 0; i < 120; ++i) frame(draw);  // the sweep is over
    }

    void frame(bool draw) {
        if (draw) renderer->beginFrame(fl::Rgba8{0, 0, 0, 255});
        engine.step(1.0f / 60);
        if (draw) renderer->endFrame();
    }
};

void run(benchmark::State& state, bool draw) {
    ListScene s(draw);
    float position = 1.0f;
    float step = -0.004f;  // about 16 UI units of the 9000-unit list a frame
    for (auto _ : state) {
        position += step;
        if (position < 0 || position > 1) {
            step = -step;
            position += 2 * step;
        }
        s.scroll->setVerticalNormalizedPosition(position);
        s.frame(draw);
        if (!draw) benchmark::DoNotOptimize(fl::ui::buildDrawList());
    }
    state.counters["live_cells"] = s.cells->liveCells();
}

void BM_DressUpList200_Frame(benchmark::State& state) { run(state, false); }
void BM_DressUpList200_FrameDrawnInSoftware(benchmark::State& state) { run(state, true); }

}  // namespace

BENCHMARK(BM_DressUpList200_Frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DressUpList200_FrameDrawnInSoftware)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
