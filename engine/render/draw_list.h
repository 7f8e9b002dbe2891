#pragma once
// A frame's drawing, as a list of commands in draw order. The caller adds them
// already sorted (canvas order, then tree order); the list keeps that order.
// Every command is a triangle list with one texture (or none: plain colour),
// drawn with SDL_RenderGeometry, so rotations, flips, squashes, tints and
// alpha look the same on every backend. Consecutive commands with the same
// texture and clip rectangle are drawn together in one call.
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/render/transform2d.h"
#include "engine/render/types.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace fl {

struct Vertex {
    Vec2 position;  // screen pixels
    Rgba8 color;    // multiplies the texture: tint and alpha
    Vec2 uv;        // 0..1 across the texture
};

struct DrawCommand {
    std::shared_ptr<const Picture> texture;  // none: the vertex colours alone
    std::uint32_t firstIndex = 0;            // range in DrawList::indices()
    std::uint32_t indexCount = 0;
    std::optional<PixelRect> clip;                // screen pixels outside it are left alone
};

// "Filled" pictures show a part of themselves: a bar that grows, a clock face
// that sweeps round.
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where the fill starts. Horizontal fills use Left or Right (others mean Left),
// vertical fills Bottom or Top (others mean Bottom); a radial fill starts
// sweeping from the middle of that edge.
enum class FillOrigin { Left, Right, Bottom, Top };

struct Fill {
    FillMethod method = FillMethod::Horizontal;
    FillOrigin origin = FillOrigin::Left;
    float amount = 1.0f;    // 0..1
    bool clockwise = true;  // radial fills only, as seen on the screen
};

// Quad corners in picture order: top-left, top-right, bottom-right, bottom-left
// of the picture part (they need not be on the screen in that order: a flipped
// picture has its top-left corner at the bottom).
using Quad = std::array<Vec2, 4>;

class DrawList {
public:
    void clear();
    bool empty() const { return commands_.empty(); }

    // A triangle list; `indices` count from the first of `vertices`. A list
    // with an index out of range, or not made of whole triangles, is refused
    // with an error log line.
    void addTriangles(const std::shared_ptr<const Picture>& texture, std::span<const Vertex> vertices,
                      std::span<const std::uint32_t> indices, std::optional<PixelRect> clip = {});
    void addQuad(const std::shared_ptr<const Picture>& texture, const Quad& corners, const RectF& uv, Rgba8 color,
                 std::optional<PixelRect> clip = {});
    // Only the filled part of the quad; nothing at all for an amount of 0.
    void addFilledQuad(const std::shared_ptr<const Picture>& texture, const Quad& corners, const RectF& uv,
                       Rgba8 color, const Fill& fill, std::optional<PixelRect> clip = {});
    // A plain-colour rectangle.
    void addRect(const RectF& rect, Rgba8 color, std::optional<PixelRect> clip = {});
    // A sprite at its native size with its pivot at the origin, through `toScreen`.
    // An empty sprite adds nothing.
    void addSprite(const Sprite& sprite, const Transform2D& toScreen, Rgba8 tint = Rgba8::white(),
                   std::optional<PixelRect> clip = {});
    void addFilledSprite(const Sprite& sprite, const Transform2D& toScreen, Rgba8 tint, const Fill& fill,
                         std::optional<PixelRect> clip = {});

    const std::vector<DrawCommand>& commands() const { return commands_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    // Indices into vertices(), three per triangle.
    const std::vector<std::uint32_t>& indices() const { return indices_; }

private:
    void push(const std::shared_ptr<const Picture>& texture, std::uint32_t firstIndex, std::optional<PixelRect> clip);

    std::vector<DrawCommand> commands_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace fl
