// The window backend: an SDL window with its renderer (GPU when there is one,
// otherwise software). A GPU renderer draws frames into a target texture and
// then shows it, so the last frame can still be read after it was presented.
// The software renderer draws straight into the window's surface, which keeps
// the frame after presenting: the copy through a target would only cost time.
#include "engine/core/log.h"
#include "engine/render/sdl_backend.h"

namespace fl {
namespace {

class WindowRenderer final : public SdlBackend {
public:
    ~WindowRenderer() override {
        if (target_) SDL_DestroyTexture(target_);
        releaseRenderer();
        if (window_) SDL_DestroyWindow(window_);
        if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool open(const WindowOptions& o) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            log::error("window cannot be opened: video start failed: {}", SDL_GetError());
            return false;
        }
        videoStarted_ = true;
        Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
        if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
        flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
        window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                   flags);
        if (!window_) {
            log::error("window of {}x{} cannot be opened: {}", o.width, o.height, SDL_GetError());
            return false;
        }
        SDL_Renderer* r = nullptr;
        Uint32 vsync = o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
        if (!o.forceSoftware) {
            r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
            if (!r) log::info("no GPU renderer ({}): drawing in software", SDL_GetError());
        }
        if (!r) r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | vsync);
        if (!r) {
            log::error("window renderer cannot be made: {}", SDL_GetError());
            return false;
        }
        adopt(r);
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(r, &info);
        driver_ = info.name ? info.name : "unknown";
        log::info("window {}x{} drawing with \"{}\"", o.width, o.height, driver_);
        straight_ = driver_ == "software";
        return makeTarget();
    }

    std::string name() const override { return driver_; }
    int width() const override { return width_; }
    int height() const override { return height_; }

    void beginFrame(Rgba8 clear) override {
        if (target_) SDL_SetRenderTarget(sdl(), target_);
        startFrame(clear);
    }

    void endFrame() override {
        if (!finishFrame()) return;
        if (target_) {
            SDL_SetRenderTarget(sdl(), nullptr);
            SDL_RenderCopy(sdl(), target_, nullptr, nullptr);
        }
        SDL_RenderPresent(sdl());
    }

    bool resize(int width, int height) override {
        if (width <= 0 || height <= 0) {
            log::error("window size {}x{} refused", width, height);
            return false;
        }
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        if (w != width || h != height) SDL_SetWindowSize(window_, width, height);
        return makeTarget();
    }

    Picture readPixels() override {
        if (!inFrame() && hasFrame() && straight_) return readTarget(width_, height_);
        if (inFrame() || !hasFrame() || !target_) {
            log::warn("window frame read refused: {}", inFrame()  ? "a frame is being drawn"
                                                        : !target_ ? "this renderer keeps no frame"
                                                                   : "nothing drawn yet");
            return Picture();
        }
        SDL_SetRenderTarget(sdl(), target_);
        Picture shot = readTarget(width_, height_);
        SDL_SetRenderTarget(sdl(), nullptr);
        return shot;
    }

private:
    // The frame texture, at the window's size in pixels.
    bool makeTarget() {
        SDL_SetRenderTarget(sdl(), nullptr);
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl(), &w, &h);
        if (target_ && w == width_ && h == height_) return true;
        if (target_) SDL_DestroyTexture(target_);
        target_ = nullptr;
        width_ = w;
        height_ = h;
        if (straight_) return true;
        target_ = SDL_CreateTexture(sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!target_) {
            // Still usable: frames go straight to the window and cannot be read back.
            log::warn("window frames cannot be kept ({}): screenshots will be empty", SDL_GetError());
            return true;
        }
        SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
        return true;
    }

    SDL_Window* window_ = nullptr;
    SDL_Texture* target_ = nullptr;
    std::string driver_;
    int width_ = 0;
    int height_ = 0;
    bool videoStarted_ = false;
    bool straight_ = false;  // frames go straight into the window (software)
};

}  // namespace

std::unique_ptr<Renderer> createWindowRenderer(const WindowOptions& options) {
    auto r = std::make_unique<WindowRenderer>();
    if (!r->open(options)) return nullptr;
    return r;
}

}  // namespace fl
