/*
 * Gathers a frame's geometry in one shared vertex array and one shared index array, plus a command
 * for each addition that names its index range. Rectangles and sprites are turned into quads;
 * quads, filled quads and triangle lists append vertices, then indices, and call push last,
 * because push takes the range's length from the index array's current size. Additions that are
 * refused or empty leave all three arrays as they were.
 */
#include "engine/render/draw_list.h"

#include "engine/core/log.h"
#include "engine/render/fill_shape.h"

namespace fl {
namespace {

// A point of the unit square on a quad (exact for the parallelograms that
// affine transforms make; a fair blend for any other four corners).
Vec2 onQuad(const Quad& q, Vec2 st) { return lerp(lerp(q[0], q[1], st.x), lerp(q[3], q[2], st.x), st.y); }

Vec2 onUv(const RectF& uv, Vec2 st) { return {uv.x + st.x * uv.w, uv.y + st.y * uv.h}; }

}  // namespace

// Clearing a vector keeps its capacity, so a list reused for the next frame seldom has to
// allocate.
void DrawList::clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

void DrawList::push(const std::shared_ptr<const Picture>& texture, std::uint32_t firstIndex, std::optional<PixelRect> clip) {
    DrawCommand cmd;
    cmd.texture = texture;
    cmd.firstIndex = firstIndex;
    cmd.indexCount = static_cast<std::uint32_t>(indices_.size()) - firstIndex;
    cmd.clip = clip;
    commands_.push_back(std::move(cmd));
}

void DrawList::addTriangles(const std::shared_ptr<const Picture>& texture, std::span<const Vertex> vertices,
                            std::span<const std::uint32_t> indices, std::optional<PixelRect> clip) {
    if (indices.empty()) return;
    if (indices.size() % 3 != 0) {
        log::error("draw command refused: {} indices do not make whole triangles", indices.size());
        return;
    }
    // Every index is checked before anything is appended, so a refusal cannot leave half a command
    // behind.
    for (std::uint32_t i : indices) {
        if (i >= vertices.size()) {
            log::error("draw command refused: index {} beyond its {} vertices", i, vertices.size());
            return;
        }
    }
    auto base = static_cast<std::uint32_t>(vertices_.size());
    auto first = static_cast<std::uint32_t>(indices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // Indices are moved to count from the start of the shared array: with 10 vertices already
    // present, index 2 is stored as 12.
    for (std::uint32_t i : indices) indices_.push_back(base + i);
    push(texture, first, clip);
}

void DrawList::addQuad(const std::shared_ptr<const Picture>& texture, const Quad& c, const RectF& uv, Rgba8 color,
                       std::optional<PixelRect> clip) {
    auto base = static_cast<std::uint32_t>(vertices_.size());
    auto first = static_cast<std::uint32_t>(indices_.size());
    vertices_.push_back({c[0], color, {uv.x, uv.y}});
    vertices_.push_back({c[1], color, {uv.x + uv.w, uv.y}});
    vertices_.push_back({c[2], color, {uv.x + uv.w, uv.y + uv.h}});
    vertices_.push_back({c[3], color, {uv.x, uv.y + uv.h}});
    // Two triangles that share the diagonal from corner 0 to corner 2.
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    push(texture, first, clip);
}

void DrawList::addFilledQuad(const std::shared_ptr<const Picture>& texture, const Quad& corners, const RectF& uv,
                             Rgba8 color, const Fill& fill, std::optional<PixelRect> clip) {
    std::vector<Vec2> shape = fillTriangles(fill);
    if (shape.empty()) return;
    auto base = static_cast<std::uint32_t>(vertices_.size());
    auto first = static_cast<std::uint32_t>(indices_.size());
    // The same unit-square point gives both the position and the uv, so the picture is cut off and
    // not squeezed. Points are not shared between triangles: a half-filled bar adds 6 vertices
    // with 6 consecutive indices.
    for (std::size_t i = 0; i < shape.size(); ++i) {
        vertices_.push_back({onQuad(corners, shape[i]), color, onUv(uv, shape[i])});
        indices_.push_back(base + static_cast<std::uint32_t>(i));
    }
    push(texture, first, clip);
}

void DrawList::addRect(const RectF& rect, Rgba8 color, std::optional<PixelRect> clip) {
    // With no texture the uv values have no effect; they only complete the vertices.
    addQuad(nullptr, transformedCorners(rect), RectF{0, 0, 1, 1}, color, clip);
}

void DrawList::addSprite(const Sprite& sprite, const Transform2D& toScreen, Rgba8 tint, std::optional<PixelRect> clip) {
    if (sprite.empty()) return;
    addQuad(sprite.picture, transformedCorners(sprite.localRect(), toScreen), sprite.uv(), tint, clip);
}

void DrawList::addFilledSprite(const Sprite& sprite, const Transform2D& toScreen, Rgba8 tint, const Fill& fill,
                               std::optional<PixelRect> clip) {
    if (sprite.empty()) return;
    addFilledQuad(sprite.picture, transformedCorners(sprite.localRect(), toScreen), sprite.uv(), tint, fill, clip);
}

}  // namespace fl
