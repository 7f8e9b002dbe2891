#include "engine/render/sdl_backend.h"

#include "engine/core/log.h"

#include <cstddef>

namespace fl {
namespace {

static_assert(sizeof(Rgba8) == sizeof(SDL_Color) && offsetof(SDL_Color, a) == offsetof(Rgba8, a),
              "vertex colours are handed to SDL as they are");

bool sameBatch(const DrawCommand& a, const DrawCommand& b) {
    return a.texture == b.texture && a.clip == b.clip && a.firstIndex + a.indexCount == b.firstIndex;
}

}  // namespace

SdlBackend::~SdlBackend() { releaseRenderer(); }

void SdlBackend::adopt(SDL_Renderer* renderer) {
    releaseRenderer();
    renderer_ = renderer;
    textures_.emplace(renderer);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlBackend::releaseRenderer() {
    if (textures_) {
        textures_->clear();  // while the textures' renderer still exists
        const TextureStats& t = textures_->stats();
        retired_.created += t.created;
        retired_.destroyed += t.destroyed;
        retired_.fullUploads += t.fullUploads;
        retired_.partialUploads += t.partialUploads;
        retired_.pixelsUploaded += t.pixelsUploaded;
        textures_.reset();
    }
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    inFrame_ = false;
}

TextureStats SdlBackend::textureStats() const {
    TextureStats s = retired_;
    if (textures_) {
        const TextureStats& t = textures_->stats();
        s.created += t.created;
        s.destroyed += t.destroyed;
        s.fullUploads += t.fullUploads;
        s.partialUploads += t.partialUploads;
        s.pixelsUploaded += t.pixelsUploaded;
        s.live = t.live;
    }
    return s;
}

bool SdlBackend::startFrame(Rgba8 clear) {
    if (!renderer_) return false;
    if (inFrame_) log::warn("frame begun twice: the unfinished frame is dropped");
    inFrame_ = true;
    frame_ = {};
    clip_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
    return true;
}

bool SdlBackend::finishFrame() {
    if (!inFrame_) {
        log::warn("frame ended without being begun");
        return false;
    }
    inFrame_ = false;
    ++framesDone_;
    if (clip_) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        clip_.reset();
    }
    if (textures_) textures_->releaseUnused();
    return true;
}

void SdlBackend::setClip(const std::optional<PixelRect>& clip) {
    if (clip == clip_) return;
    if (clip) {
        SDL_Rect r{clip->x, clip->y, clip->w, clip->h};
        SDL_RenderSetClipRect(renderer_, &r);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    clip_ = clip;
}

void SdlBackend::draw(const DrawList& list) {
    if (!inFrame_) {
        if (!warnedOutside_) log::warn("draw list ignored: no frame has begun");
        warnedOutside_ = true;
        return;
    }
    const auto& cmds = list.commands();
    const auto& verts = list.vertices();
    const auto& indices = list.indices();
    if (cmds.empty() || verts.empty()) return;
    const Vertex* v = verts.data();
    for (std::size_t i = 0; i < cmds.size();) {
        std::size_t end = i + 1;
        while (end < cmds.size() && sameBatch(cmds[end - 1], cmds[end])) ++end;
        const DrawCommand& first = cmds[i];
        std::uint32_t count = cmds[end - 1].firstIndex + cmds[end - 1].indexCount - first.firstIndex;
        int joined = static_cast<int>(end - i);
        i = end;
        if (count == 0 || (first.clip && first.clip->empty())) continue;
        SDL_Texture* texture = nullptr;
        if (first.texture) {
            texture = textures_->textureFor(first.texture);
            if (!texture) continue;
        }
        setClip(first.clip);
        int rc = SDL_RenderGeometryRaw(renderer_, texture, &v->position.x, sizeof(Vertex),
                                       reinterpret_cast<const SDL_Color*>(&v->color), sizeof(Vertex), &v->uv.x,
                                       sizeof(Vertex), static_cast<int>(verts.size()),
                                       indices.data() + first.firstIndex, static_cast<int>(count), 4);
        if (rc != 0) {
            log::error("drawing failed: {}", SDL_GetError());
            continue;
        }
        frame_.commands += joined;
        frame_.drawCalls += 1;
        frame_.triangles += static_cast<int>(count / 3);
    }
}

Picture SdlBackend::readTarget(int width, int height) {
    Picture shot(width, height);
    if (shot.empty()) return shot;
    auto bytes = shot.mutableBytes();
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, bytes.data(), width * 4) != 0) {
        log::error("frame cannot be read: {}", SDL_GetError());
        return Picture();
    }
    shot.markDirty(shot.bounds());
    return shot;
}

}  // namespace fl
