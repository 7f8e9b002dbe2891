#pragma once
// The scene both frame benchmarks draw: 500 rotated, tinted sprites (from 10
// disc pictures) and 50 outlined texts on a 1280x720 frame, and the baseline
// that draws it with direct SDL calls (one SDL_RenderGeometry per sprite,
// SDL_RenderCopy of pre-rendered text textures).
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace bench_scene {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kPictures = 10, kSprites = 500, kTexts = 50;
inline const fl::Rgba8 kClear{235, 245, 255, 255};

struct Placed {
    int picture;
    float x, y, degrees, scale;
    fl::Rgba8 tint;
};

struct Label {
    std::string text;
    fl::RectF box;
};

struct Scene {
    std::vector<fl::Sprite> sprites;  // one per picture
    std::vector<Placed> placed;
    std::vector<Label> labels;
    fl::TextStyle style;
};

// A disc with a dark rim, like the game's round buttons.
inline std::shared_ptr<const fl::Picture> disc(int size, fl::Rgba8 fill) {
    auto p = std::make_shared<fl::Picture>(size, size);
    float r = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            if (d < r - 3) p->setPixel(x, y, fill);
            else if (d < r) p->setPixel(x, y, fl::Rgba8{60, 40, 30, 255});
        }
    return p;
}

inline const Scene& scene() {
    static const Scene s = [] {
        Scene s;
        std::mt19937 rng(7);
        auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
        for (int i = 0; i < kPictures; ++i)
            s.sprites.push_back(fl::Sprite::whole(
                disc(32 + 8 * i, fl::Rgba8{std::uint8_t(60 + 19 * i), std::uint8_t(200 - 13 * i), std::uint8_t(90 + 15 * i), 255})));
        for (int i = 0; i < kSprites; ++i)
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
            // Centred in its box, as the engine places it.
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
            float a = p.degrees * std::numbers::pi_v<float> / 180, cs = std::cos(a) * p.scale, sn = std::sin(a) * p.scale;
            float hw = pic.width() / 2.0f, hh = pic.height() / 2.0f;
            const float lx[4] = {-hw, hw, hw, -hw}, ly[4] = {-hh, -hh, hh, hh};
            const float u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
            SDL_Vertex vert[4];
            for (int k = 0; k < 4; ++k)
                vert[k] = {{p.x + lx[k] * cs + ly[k] * sn, p.y - lx[k] * sn + ly[k] * cs},
                           {p.tint.r, p.tint.g, p.tint.b, p.tint.a},
                           {u[k], v[k]}};
            SDL_RenderGeometry(renderer, pictures[p.picture], vert, 4, indices, 6);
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

// Prints how many pixels of two pictures of the frame differ by more than 8 levels.
inline void reportDifference(const fl::Picture& mine, const fl::Picture& theirs) {
    long differing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const fl::Rgba8 a = mine.pixel(x, y), b = theirs.pixel(x, y);
            differing += std::abs(a.r - b.r) > 8 || std::abs(a.g - b.g) > 8 || std::abs(a.b - b.b) > 8;
        }
    std::fprintf(stderr, "frames compared: %ld of %d pixels differ by more than 8 levels\n", differing, kWidth * kHeight);
}

}  // namespace bench_scene
