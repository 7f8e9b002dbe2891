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

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kPictures = 10, kImages = 500, kTexts = 50;
constexpr float kUiPerPixel = 1.5f;  // 1080 UI units over 720 pixels
const fl::Rgba8 kClear{235, 245, 255, 255};

struct Placed {
    int picture;
    float x, y, degrees, scale;  // screen pixels, counter-clockwise
    fl::Rgba8 tint;
};

struct Label {
    std::string text;
    fl::RectF box;  // screen pixels
};

struct Scene {
    std::vector<fl::Sprite> sprites;
    std::vector<Placed> placed;
    std::vector<Label> labels;
    fl::TextStyle style;  // as the texts render at this screen size
};

// A disc with a dark rim, like the game's round buttons.
std::shared_ptr<const fl::Picture> disc(int size, fl::Rgba8 fill) {
    auto p = std::make_shared<fl::Picture>(size, size);
    const float r = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            if (d < r - 3)
                p->setPixel(x, y, fill);
            else if (d < r)
                p->setPixel(x, y, fl::Rgba8{60, 40, 30, 255});
        }
    return p;
}

const Scene& scene() {
    static const Scene s = [] {
        Scene s;
        std::mt19937 rng(7);
        auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
        for (int i = 0; i < kPictures; ++i)
            s.sprites.push_back(fl::Sprite::whole(disc(
                32 + 8 * i, fl::Rgba8{std::uint8_t(60 + 19 * i), std::uint8_t(200 - 13 * i), std::uint8_t(90 + 15 * i), 255})));
        for (int i = 0; i < kImages; ++i)
            s.placed.push_back({static_cast<int>(rng() % kPictures), uni(0, kWidth), uni(0, kHeight), uni(0, 360),
                                uni(0.8f, 1.2f),
                                fl::Rgba8{std::uint8_t(uni(150, 255)), std::uint8_t(uni(150, 255)),
                                          std::uint8_t(uni(150, 255)), std::uint8_t(uni(180, 255))}});
        for (int i = 0; i < kTexts; ++i)
            s.labels.push_back({"第" + std::to_string(i + 1) + "关 Level " + std::to_string(i + 1),
                                fl::RectF{float(10 + (i % 5) * 250), float(10 + (i / 5) * 70), 240, 60}});
        s.style.size = 28;
        s.style.color = fl::Rgba8::white();
        s.style.outline = 2;
        s.style.outlineColor = fl::Rgba8{50, 30, 80, 255};
        s.style.hAlign = fl::HAlign::Center;
        s.style.vAlign = fl::VAlign::Middle;
        return s;
    }();
    return s;
}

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

// The same frame with SDL calls made by hand.
struct Direct {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::vector<SDL_Texture*> pictures;
    std::vector<SDL_Texture*> texts;
    std::vector<SDL_Rect> textRects;

    static SDL_Texture* upload(SDL_Renderer* r, const fl::Picture& p) {
        SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, p.width(), p.height());
        SDL_UpdateTexture(t, nullptr, p.bytes().data(), p.width() * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        return t;
    }

    Direct() {
        const Scene& s = scene();
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        for (const fl::Sprite& sp : s.sprites) pictures.push_back(upload(renderer, *sp.picture));
        for (const Label& l : s.labels) {
            fl::TextBlock b = fl::renderText(l.text, s.style, l.box.w);
            texts.push_back(upload(renderer, *b.picture));
            textRects.push_back({int(std::round(l.box.x + (l.box.w - b.size.x) / 2)),
                                 int(std::round(l.box.y + (l.box.h - b.size.y) / 2)), int(b.size.x), int(b.size.y)});
        }
    }
    ~Direct() {
        for (SDL_Texture* t : pictures) SDL_DestroyTexture(t);
        for (SDL_Texture* t : texts) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    void draw() {
        const Scene& s = scene();
        SDL_SetRenderDrawColor(renderer, kClear.r, kClear.g, kClear.b, kClear.a);
        SDL_RenderClear(renderer);
        static const int indices[6] = {0, 1, 2, 0, 2, 3};
        for (const Placed& p : s.placed) {
            const fl::Picture& pic = *s.sprites[p.picture].picture;
            const float a = p.degrees * std::numbers::pi_v<float> / 180;
            const float cs = std::cos(a) * p.scale, sn = std::sin(a) * p.scale;
            const float hw = pic.width() / 2.0f, hh = pic.height() / 2.0f;
            const float lx[4] = {-hw, hw, hw, -hw}, ly[4] = {-hh, -hh, hh, hh};
            const float u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
            SDL_Vertex vert[4];
            for (int k = 0; k < 4; ++k)
                vert[k] = {{p.x + lx[k] * cs + ly[k] * sn, p.y - lx[k] * sn + ly[k] * cs},
                           {p.tint.r, p.tint.g, p.tint.b, p.tint.a},
                           {u[k], v[k]}};
            SDL_RenderGeometry(renderer, pictures[static_cast<std::size_t>(p.picture)], vert, 4, indices, 6);
        }
        for (std::size_t i = 0; i < texts.size(); ++i) SDL_RenderCopy(renderer, texts[i], nullptr, &textRects[i]);
        SDL_RenderPresent(renderer);
    }

    fl::Picture read() {
        fl::Picture p(kWidth, kHeight);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, p.mutableBytes().data(), kWidth * 4);
        p.markDirty(p.bounds());
        return p;
    }
};

void UiFrame(benchmark::State& state) {
    UiScene ui;
    ui.frame();  // textures and text pictures made before timing
    for (auto _ : state) ui.frame();
    state.counters["drawCalls"] = ui.renderer->frameStats().drawCalls;
    state.SetItemsProcessed(state.iterations() * (kImages + kTexts));
}
BENCHMARK(UiFrame)->Unit(benchmark::kMillisecond);

void DirectSdlFrame(benchmark::State& state) {
    Direct direct;
    direct.draw();
    for (auto _ : state) direct.draw();
    state.SetItemsProcessed(state.iterations() * (kImages + kTexts));
}
BENCHMARK(DirectSdlFrame)->Unit(benchmark::kMillisecond);

// The UI's own share: the engine's step without the renderer drawing.
void UiFrameWithoutRendering(benchmark::State& state) {
    UiScene ui;
    fl::ui::setRenderer(nullptr);
    ui.engine.step(1.0f / 60.0f);
    for (auto _ : state) ui.engine.step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * (kImages + kTexts));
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
    long differing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const fl::Rgba8 a = mine.pixel(x, y), b = theirs.pixel(x, y);
            differing += std::abs(a.r - b.r) > 8 || std::abs(a.g - b.g) > 8 || std::abs(a.b - b.b) > 8;
        }
    std::fprintf(stderr, "frames compared: %ld of %d pixels differ by more than 8 levels\n", differing, kWidth * kHeight);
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
