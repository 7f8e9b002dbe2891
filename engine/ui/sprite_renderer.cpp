/*
 * Sizes a sprite from its pixel rectangle and adds it to the draw list as one textured quad,
 * mapped from local units to the screen.
 */
#include "engine/ui/sprite_renderer.h"

#include "engine/core/transform.h"

namespace fl::ui {

FL_REGISTER_COMPONENT(SpriteRenderer) {}

Rect SpriteRenderer::localBounds() const {
    // Written as a negated comparison so that a NaN scale also yields the empty rectangle, which
    // draw() skips.
    if (sprite.empty() || !(sprite.pixelsPerUnit > 0.0f)) return {};
    const float w = static_cast<float>(sprite.rect.w) / sprite.pixelsPerUnit;
    const float h = static_cast<float>(sprite.rect.h) / sprite.pixelsPerUnit;
    // A 200 by 100 sprite at 100 pixels per unit with pivot (0.5, 0.5) gives {-1, -0.5, 2, 1}.
    return Rect{-sprite.pivot.x * w, -sprite.pivot.y * h, w, h};
}

void SpriteRenderer::draw(const DrawArgs& args) const {
    const float alpha = color.a * args.alpha;
    if (invisible(alpha)) return;
    const Rect r = localBounds();
    if (r.w <= 0 || r.h <= 0) return;
    const Transform2D map = args.view.localToScreen(transform().localToWorld());
    // The pivot is the local origin, so negating coordinates mirrors about it; the corners keep
    // their order, and the picture flips with them.
    const float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
    // The picture's corners: top-left, top-right, bottom-right, bottom-left.
    const Quad q{map.apply({sx * r.x, sy * (r.y + r.h)}), map.apply({sx * (r.x + r.w), sy * (r.y + r.h)}),
                 map.apply({sx * (r.x + r.w), sy * r.y}), map.apply({sx * r.x, sy * r.y})};
    args.list.addQuad(sprite.picture, q, sprite.uv(), toRgba8(color, args.alpha), args.clip);
}

}  // namespace fl::ui
