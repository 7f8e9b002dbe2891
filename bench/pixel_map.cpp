// The rub-to-reveal pixel map: a 1920x1080 picture rubbed with a 60-pixel
// brush along a 100-contact stroke. Per contact: paint the disc, keep the
// done count, read the completion and upload the change to the picture's
// texture (a software renderer's); against the floor, a plain memset of the
// same disc into a buffer of the same size. The ratio is reported.
//
// The long rub: 1,000 contacts, with the process's resident memory before
// and after (kilobytes) and the textures made.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/picture.h"
#include "engine/render/texture_cache.h"
#include "interaction/image/Brush.h"
#include "interaction/image/ImageChange.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <unistd.h>

namespace {

// Times rubbing an ImageChange map along a fixed stroke, beside bare memsets of the same discs,
// and watches memory over a longer rub. Rig holds the engine, the picture and a texture cache on a
// software renderer; rubOnce is the unit of work, painting one contact, reading completion and
// uploading the map. Both timed strokes take their centres from contact and count one item per
// contact, so their rates compare directly.
constexpr int kW = 1920, kH = 1080, kRadius = 60, kContacts = 100;

// The stroke: a wavy line across the middle of the picture, in map pixels.
fl::Point contact(int i, int of) {
    const float t = static_cast<float>(i) / static_cast<float>(of);
    // For 0 <= i < of, x runs from 200 to below 1700 and y stays within 240 to 840, so a 60-pixel
    // disc never leaves the picture. Contact 50 of 100 is near (950, 456).
    return fl::Point(200.0f + 1500.0f * t, 540.0f + 300.0f * std::sin(t * 12.0f));
}

struct Rig {
    fl::Engine engine;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<fl::TextureCache> textures;
    fl::ImageChange* change = nullptr;

    Rig() {
        // The target can be small because nothing is drawn to it; the renderer is there to own the
        // textures.
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        textures = std::make_unique<fl::TextureCache>(renderer);
        fl::GameObject* o = nullptr;
        {
            fl::Engine::BuildScope scope;
            o = fl::GameObject::createUI("Picture");
            o->transform().setSizeDelta({kW, kH});
            change = o->addComponent<fl::ImageChange>();
            change->AutoConnect = false;
            change->drawRange = kRadius;
            auto source = std::make_shared<fl::Picture>(kW, kH, fl::Rgba8{120, 180, 90, 255});
            change->originTexture = source;
        }
        engine.step(1.0f / 60);
        change->Init();
        upload();
    }
    ~Rig() {
        change = nullptr;
        // The order matters: the cached textures belong to the renderer, and the renderer draws
        // into the surface. The engine, a member, goes after this body has run.
        textures.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // Puts the picture's centre at the world origin with 0.01 units per pixel: map point (200,
    // 540) becomes (-7.6, 0).
    fl::Vec3 world(fl::Point p) const { return {(p.x - kW / 2) * 0.01f, (p.y - kH / 2) * 0.01f, 0}; }
    void upload() { textures->textureFor(change->map); }
    float rubOnce(fl::Point p) {
        change->DisplayOriginColor(world(p), nullptr, false);
        const float completion = static_cast<float>(change->doneCount()) / static_cast<float>(change->checkPointsCount);
        upload();
        return completion;
    }
};

void BM_RubStroke(benchmark::State& state) {
    Rig rig;
    float completion = 0;
    for (auto _ : state) {
        for (int i = 0; i < kContacts; ++i) completion = rig.rubOnce(contact(i, kContacts));
        benchmark::DoNotOptimize(completion);
        state.PauseTiming();
        // The next stroke covers the same pixels, so Init runs again first, with its cost and the
        // upload's kept out of the timing.
        rig.change->Init();
        rig.upload();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kContacts);
    state.counters["texturesMade"] = static_cast<double>(rig.textures->stats().created);
}

void BM_MemsetDiscFloor(benchmark::State& state) {
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(kW) * kH * 4);
    for (auto _ : state) {
        for (int i = 0; i < kContacts; ++i) {
            const fl::Point c = contact(i, kContacts);
            for (int k = -kRadius + 1; k < kRadius; ++k) {
                const int half = fl::brush::rowHalf(kRadius, k);
                const int y = c.y + k;
                if (half < 0 || y < 0 || y >= kH) continue;
                const int x0 = std::max(0, c.x - half), x1 = std::min(kW - 1, c.x + half);
                // Rows are stored bottom up, so y = 540 lands in row 539. Both ends of the span
                // are included: a half of 59 gives 119 pixels, or 476 bytes.
                std::memset(buffer.data() + (static_cast<std::size_t>(kH - 1 - y) * kW + x0) * 4, 0xFF,
                            static_cast<std::size_t>(x1 - x0 + 1) * 4);
            }
        }
        benchmark::DoNotOptimize(buffer.data());
        // Makes the compiler treat the buffer as read, so the memsets can't be dropped as dead
        // writes.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kContacts);
}

long residentKb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    // The second statm field counts pages: with 4096-byte pages, 250 pages give 1000 KB. A failed
    // open or parse gives 0.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void BM_LongRubMemory(benchmark::State& state) {
    Rig rig;
    // Memory taken by the first contacts is in place before the first reading.
    for (int i = 0; i < 200; ++i) rig.rubOnce(contact(i, 200));  // warm
    long before = 0, after = 0;
    for (auto _ : state) {
        before = residentKb();
        // Goes over the stroke three times and a third of a fourth, without Init between, so later
        // passes rub pixels already rubbed.
        for (int i = 0; i < 1000; ++i) rig.rubOnce(contact(i % 300, 300));
        after = residentKb();
    }
    state.counters["residentBeforeKB"] = static_cast<double>(before);
    state.counters["residentAfterKB"] = static_cast<double>(after);
    // The cache's counts cover its whole life, including the upload in Rig's constructor and the
    // warm-up.
    state.counters["texturesMade"] = static_cast<double>(rig.textures->stats().created);
    state.counters["fullUploads"] = static_cast<double>(rig.textures->stats().fullUploads);
}

}  // namespace

BENCHMARK(BM_RubStroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemsetDiscFloor)->Unit(benchmark::kMicrosecond);
// One iteration, since each would overwrite the before and after readings.
BENCHMARK(BM_LongRubMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
