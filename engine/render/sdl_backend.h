#pragma once
// What the window and headless renderers share: drawing a draw list through
// an SDL_Renderer, its textures, and the frame bookkeeping.
#include "engine/render/renderer.h"

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace fl {

class SdlBackend : public Renderer {
public:
    void draw(const DrawList& list) override;
    void prepare(const std::shared_ptr<const Picture>& picture) override;
    void releaseUnused() override;
    FrameStats frameStats() const override { return frame_; }
    TextureStats textureStats() const override;

protected:
    SdlBackend() = default;
    ~SdlBackend() override;

    // Takes the renderer over (the previous one and its textures are freed).
    void adopt(SDL_Renderer* renderer);
    void releaseRenderer();
    SDL_Renderer* sdl() const { return renderer_; }

    // Frame state, for the backends' begin/end.
    bool startFrame(Rgba8 clear);
    bool finishFrame();
    bool inFrame() const { return inFrame_; }
    bool hasFrame() const { return framesDone_ > 0; }
    // Reads the current render target into a picture.
    Picture readTarget(int width, int height);

private:
    void setClip(const std::optional<PixelRect>& clip);

    SDL_Renderer* renderer_ = nullptr;
    std::optional<TextureCache> textures_;
    TextureStats retired_;  // counts of caches freed with earlier renderers
    FrameStats frame_;
    std::optional<PixelRect> clip_;
    // The batch being drawn with its large turned triangles split (see
    // splitLargeTriangles in the .cpp: SDL's software rasteriser crashes on them).
    std::vector<Vertex> splitVertices_;
    std::vector<std::uint32_t> splitIndices_;
    // False when no triangle needs splitting (draw the batch as it is).
    bool splitLargeTriangles(const std::vector<Vertex>& verts, const std::uint32_t* indices, std::uint32_t count,
                             float textureWidth, float textureHeight);
    bool inFrame_ = false;
    bool warnedOutside_ = false;
    std::uint64_t framesDone_ = 0;
};

}  // namespace fl
