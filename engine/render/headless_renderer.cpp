// The headless backend: SDL's software renderer drawing into an RGBA surface.
#include "engine/core/log.h"
#include "engine/render/sdl_backend.h"

namespace fl {
namespace {

constexpr int kMaxTargetSide = 16384;

class HeadlessRenderer final : public SdlBackend {
public:
    // The software renderer draws into surface_ but does not own it, so the renderer goes first.
    ~HeadlessRenderer() override {
        releaseRenderer();
        if (surface_) SDL_FreeSurface(surface_);
    }

    // The new surface and renderer are both made before the old ones are touched, so a failure
    // leaves the old frame in use. A refused resize from 800x600 to 0x600 returns false, and
    // width() is still 800.
    bool make(int width, int height) {
        if (width <= 0 || height <= 0 || width > kMaxTargetSide || height > kMaxTargetSide) {
            log::error("headless frame of {}x{} refused", width, height);
            return false;
        }
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (!renderer) {
            log::error("headless renderer of {}x{} cannot be made: {}", width, height, SDL_GetError());
            // The surface is not yet a member here, so the destructor would not free it.
            if (surface) SDL_FreeSurface(surface);
            return false;
        }
        adopt(renderer);  // frees the old renderer and its textures first
        // Only now has nothing left to draw into the old surface.
        if (surface_) SDL_FreeSurface(surface_);
        surface_ = surface;
        width_ = width;
        height_ = height;
        return true;
    }

    std::string name() const override { return "headless"; }
    int width() const override { return width_; }
    int height() const override { return height_; }

    void beginFrame(Rgba8 clear) override { startFrame(clear); }

    void endFrame() override {
        if (!inFrame()) {
            finishFrame();  // logs the misuse
            return;
        }
        SDL_RenderPresent(sdl());  // runs SDL's queued drawing into the surface
        finishFrame();
    }

    // An equal size keeps the surface and what is drawn on it; another size starts on a new
    // surface.
    bool resize(int width, int height) override {
        if (width == width_ && height == height_) return true;
        return make(width, height);
    }

    // Works only between frames, after at least one was drawn; otherwise the answer is an empty
    // picture.
    Picture readPixels() override {
        if (inFrame() || !hasFrame()) {
            log::warn("headless frame read refused: {}", inFrame() ? "a frame is being drawn" : "nothing drawn yet");
            return Picture();
        }
        return readTarget(width_, height_);
    }

private:
    SDL_Surface* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace

std::unique_ptr<Renderer> createHeadlessRenderer(int width, int height) {
    auto r = std::make_unique<HeadlessRenderer>();
    // A renderer whose make() failed has a null surface_, which its destructor skips.
    if (!r->make(width, height)) return nullptr;
    return r;
}

}  // namespace fl
