/*
 * Draws lists of indexed triangles through an SDL renderer and keeps the state that goes with it:
 * the texture cache, the current clip, the frame's counts and the totals of caches already
 * released. adopt() must supply a renderer before startFrame() can succeed, and draw() works only
 * between startFrame() and finishFrame(). Within draw(), neighbouring commands are joined into
 * batches, large turned textured triangles are cut into pieces, and each batch becomes one SDL
 * geometry call, blended only where needed.
 */
#include "engine/render/sdl_backend.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace fl {
namespace {

static_assert(sizeof(Rgba8) == sizeof(SDL_Color) && offsetof(SDL_Color, a) == offsetof(Rgba8, a),
              "vertex colours are handed to SDL as they are");

// Joined commands are drawn as one run of indices, so besides sharing texture and clip the second
// must start exactly where the first ends: indices 0 to 5 can be followed by a command whose
// firstIndex is 6, not 12.
bool sameBatch(const DrawCommand& a, const DrawCommand& b) {
    return a.texture == b.texture && a.clip == b.clip && a.firstIndex + a.indexCount == b.firstIndex;
}

// SDL's software rasteriser reads outside the texture for a large turned
// (not axis-aligned) textured triangle that spans many texels, and crashes.
// Such triangles are split, at the middle of their longest edge, until each
// piece is small; axis-aligned quads are left whole (SDL draws those as
// smoothly scaled copies). Most frames have nothing to split.
constexpr float kMaxPieceTexels = 384.0f;
constexpr float kMaxPiecePixels = 384.0f;
// Bounds the recursion whatever the triangle's size: at most 2^8 = 256 pieces from one triangle.
constexpr int kMaxSplitDepth = 8;

// Half of an upright, unflipped rectangle showing an upright part of its
// texture: the triangles SDL copies rather than rasterises. (Flipped ones
// take the copy path too, and that path also fails for large pictures.)
bool axisAligned(const Vertex& a, const Vertex& b, const Vertex& c) {
    int straight = 0;
    auto edge = [&](const Vertex& p, const Vertex& q) {
        float dx = q.position.x - p.position.x, dy = q.position.y - p.position.y;
        float du = q.uv.x - p.uv.x, dv = q.uv.y - p.uv.y;
        bool flatX = std::fabs(dx) < 0.01f, flatY = std::fabs(dy) < 0.01f;
        bool flatU = std::fabs(du) < 1e-6f, flatV = std::fabs(dv) < 1e-6f;
        // An edge that is level or upright on screen must be so in the texture too, and a slanted
        // one slanted in both; otherwise the picture is turned or skewed.
        if (flatX != flatU || flatY != flatV) return false;
        // Opposite signs mean the texture runs backwards along this axis, so the rectangle is
        // flipped.
        if (!flatX && (dx > 0) != (du > 0)) return false;
        if (!flatY && (dy > 0) != (dv > 0)) return false;
        straight += flatX || flatY;
        return true;
    };
    // Half a rectangle has two straight edges and a diagonal. Corners (0,0), (100,0), (100,50)
    // with uv (0,0), (1,0), (1,1) pass with straight at 2.
    return edge(a, b) && edge(b, c) && edge(c, a) && straight >= 2;
}

// The longest reach of any edge along x or y, as a multiple of the limit, on screen or in the
// texture, whichever is worse. An edge covering half of a 2048 texel wide texture spans 1024
// texels, so the result is at least 1024 / 384, about 2.67; above 1 is too large.
float spanOf(const Vertex& a, const Vertex& b, const Vertex& c, float tw, float th) {
    auto d = [&](const Vertex& p, const Vertex& q) {
        float px = std::max(std::fabs(p.position.x - q.position.x), std::fabs(p.position.y - q.position.y));
        float tx = std::max(std::fabs(p.uv.x - q.uv.x) * tw, std::fabs(p.uv.y - q.uv.y) * th);
        return std::max(px / kMaxPiecePixels, tx / kMaxPieceTexels);
    };
    return std::max({d(a, b), d(b, c), d(c, a)});
}

Vertex middle(const Vertex& p, const Vertex& q) {
    // Rounds halves up, and two values of 255 stay 255, so cutting an opaque triangle keeps it
    // opaque.
    auto avg = [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>((x + y + 1) / 2); };
    return Vertex{Vec2{(p.position.x + q.position.x) / 2, (p.position.y + q.position.y) / 2},
                  Rgba8{avg(p.color.r, q.color.r), avg(p.color.g, q.color.g), avg(p.color.b, q.color.b),
                        avg(p.color.a, q.color.a)},
                  Vec2{(p.uv.x + q.uv.x) / 2, (p.uv.y + q.uv.y) / 2}};
}

// Every vertex of the batch at full alpha.
bool opaqueVertices(const std::vector<Vertex>& verts, const std::uint32_t* indices, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i)
        if (verts[indices[i]].color.a != 255) return false;
    return true;
}

bool needsSplit(const Vertex& a, const Vertex& b, const Vertex& c, float tw, float th) {
    return !axisAligned(a, b, c) && spanOf(a, b, c, tw, th) > 1.0f;
}

// Cuts the triangle in two and calls itself on both halves until a piece is small enough or the
// depth limit is reached, then appends that piece. Pieces do not share vertices, and both halves
// keep the corner order of the original.
void splitInto(const Vertex& a, const Vertex& b, const Vertex& c, float tw, float th, int depth,
               std::vector<Vertex>& out, std::vector<std::uint32_t>& idx) {
    if (depth >= kMaxSplitDepth || !needsSplit(a, b, c, tw, th)) {
        // Taken before the insert, so the new indices point at the three vertices about to be
        // added.
        auto base = static_cast<std::uint32_t>(out.size());
        out.insert(out.end(), {a, b, c});
        idx.insert(idx.end(), {base, base + 1, base + 2});
        return;
    }
    auto len = [](const Vertex& p, const Vertex& q) {
        float dx = p.position.x - q.position.x, dy = p.position.y - q.position.y;
        // Squared lengths are enough for finding the longest edge and save the square root.
        return dx * dx + dy * dy;
    };
    float ab = len(a, b), bc = len(b, c), ca = len(c, a);
    if (ab >= bc && ab >= ca) {
        Vertex m = middle(a, b);
        splitInto(a, m, c, tw, th, depth + 1, out, idx);
        splitInto(m, b, c, tw, th, depth + 1, out, idx);
    } else if (bc >= ca) {
        Vertex m = middle(b, c);
        splitInto(a, b, m, tw, th, depth + 1, out, idx);
        splitInto(a, m, c, tw, th, depth + 1, out, idx);
    } else {
        Vertex m = middle(c, a);
        splitInto(a, b, m, tw, th, depth + 1, out, idx);
        splitInto(m, b, c, tw, th, depth + 1, out, idx);
    }
}

}  // namespace

// Returns false and leaves the buffers alone when no triangle needs cutting, so the caller draws
// the original data. Otherwise the whole batch is rebuilt, small triangles included, because one
// geometry call takes a single vertex array. The result lasts until the next call that splits.
bool SdlBackend::splitLargeTriangles(const std::vector<Vertex>& verts, const std::uint32_t* indices,
                                     std::uint32_t count, float textureWidth, float textureHeight) {
    bool any = false;
    for (std::uint32_t t = 0; t + 2 < count && !any; t += 3)
        any = needsSplit(verts[indices[t]], verts[indices[t + 1]], verts[indices[t + 2]], textureWidth, textureHeight);
    if (!any) return false;
    splitVertices_.clear();
    splitIndices_.clear();
    for (std::uint32_t t = 0; t + 2 < count; t += 3)
        splitInto(verts[indices[t]], verts[indices[t + 1]], verts[indices[t + 2]], textureWidth, textureHeight, 0,
                  splitVertices_, splitIndices_);
    return true;
}

SdlBackend::~SdlBackend() { releaseRenderer(); }

void SdlBackend::adopt(SDL_Renderer* renderer) {
    // The old textures belong to the old renderer, so both go before the new one is stored. From
    // here on the backend owns the renderer and destroys it in releaseRenderer().
    releaseRenderer();
    renderer_ = renderer;
    textures_.emplace(renderer);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlBackend::releaseRenderer() {
    if (textures_) {
        textures_->clear();  // while the textures' renderer still exists
        // Read after clear(), so the totals include what clearing adds, and before reset(), which
        // ends the life of the object behind the reference.
        const TextureStats& t = textures_->stats();
        retired_.created += t.created;
        retired_.destroyed += t.destroyed;
        retired_.fullUploads += t.fullUploads;
        retired_.partialUploads += t.partialUploads;
        retired_.pixelsUploaded += t.pixelsUploaded;
        textures_.reset();
    }
    if (renderer_) SDL_DestroyRenderer(renderer_);
    // With the pointer null and the cache gone, a repeated call has nothing left to release, as
    // when the destructor follows an earlier release.
    renderer_ = nullptr;
    inFrame_ = false;
}

TextureStats SdlBackend::textureStats() const {
    // Counts run on across a change of renderer: the totals of released caches plus those of the
    // present one. The number of live textures comes from the present cache alone.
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
    // clip_ mirrors the clip SDL holds and setClip() relies on it, so the two are reset together.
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
    // SDL keeps a clip until told otherwise, so one left by the last batch would carry over to
    // whatever is rendered after the frame.
    if (clip_) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        clip_.reset();
    }
    if (textures_) textures_->releaseUnused();
    return true;
}

void SdlBackend::setClip(const std::optional<PixelRect>& clip) {
    // Batches often share a clip, and an unchanged one needs no call to SDL.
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
        // The flag keeps repeated stray calls from flooding the log.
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
        // Valid because sameBatch() leaves no gaps: commands with (firstIndex, indexCount) of (0,
        // 6), (6, 6) and (12, 3) give 12 + 3 - 0 = 15 indices.
        std::uint32_t count = cmds[end - 1].firstIndex + cmds[end - 1].indexCount - first.firstIndex;
        int joined = static_cast<int>(end - i);
        // Moved on before the skips below; otherwise a `continue` would meet the same batch
        // forever.
        i = end;
        if (count == 0 || (first.clip && first.clip->empty())) continue;
        SDL_Texture* texture = nullptr;
        bool opaque = true;  // a plain colour is opaque when its vertices are
        if (first.texture) {
            texture = textures_->textureFor(first.texture, opaque);
            // A texture that cannot be had costs only its own batch; the rest of the list is still
            // drawn.
            if (!texture) continue;
        }
        setClip(first.clip);
        const Vertex* src = v;
        // The indices count from the start of the list's vertices, so the whole array is passed
        // even for a small batch.
        int vertexCount = static_cast<int>(verts.size());
        const std::uint32_t* idx = indices.data() + first.firstIndex;
        // Blending an opaque picture drawn at full alpha only costs time: it is copied.
        const bool blend = !opaque || !opaqueVertices(verts, idx, count);
        int indexCount = static_cast<int>(count);
        // Plain colours are never cut, since the trouble lies in reading the texture.
        if (first.texture &&
            splitLargeTriangles(verts, idx, count, static_cast<float>(first.texture->width()),
                                static_cast<float>(first.texture->height()))) {
            src = splitVertices_.data();
            vertexCount = static_cast<int>(splitVertices_.size());
            idx = splitIndices_.data();
            indexCount = static_cast<int>(splitIndices_.size());
        }
        // SDL takes the blend mode from the texture if there is one, otherwise from the renderer.
        // The mode sticks, so it is set for every batch, in both directions.
        if (texture)
            SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        else
            SDL_SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        // Position, colour and uv lie interleaved in Vertex, so all three strides are its size;
        // the final 4 is the size of one index in bytes.
        int rc = SDL_RenderGeometryRaw(renderer_, texture, &src->position.x, sizeof(Vertex),
                                       reinterpret_cast<const SDL_Color*>(&src->color), sizeof(Vertex), &src->uv.x,
                                       sizeof(Vertex), vertexCount, idx, indexCount, 4);
        if (rc != 0) {
            log::error("drawing failed: {}", SDL_GetError());
            continue;
        }
        // Reached only by batches SDL accepted. Triangles are counted as the list gave them: one
        // that was cut into four pieces still counts once.
        frame_.commands += joined;
        frame_.drawCalls += 1;
        frame_.triangles += static_cast<int>(count / 3);
        frame_.unblended += blend ? 0 : 1;
    }
}

void SdlBackend::prepare(const std::shared_ptr<const Picture>& picture) {
    // The returned texture is not needed; asking for it makes the cache do the work now.
    if (textures_) textures_->textureFor(picture);
}

void SdlBackend::releaseUnused() {
    if (textures_) textures_->releaseUnused();
}

Picture SdlBackend::readTarget(int width, int height) {
    Picture shot(width, height);
    if (shot.empty()) return shot;
    auto bytes = shot.mutableBytes();
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine, and width * 4 is the
    // length of a row without padding.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, bytes.data(), width * 4) != 0) {
        log::error("frame cannot be read: {}", SDL_GetError());
        // The half-filled picture is dropped, so callers can tell a failed read by testing for
        // empty.
        return Picture();
    }
    // SDL wrote straight into the picture's memory, so the whole area is marked as changed.
    shot.markDirty(shot.bounds());
    return shot;
}

}  // namespace fl
