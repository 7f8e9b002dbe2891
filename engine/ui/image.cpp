/*
 * Draws a sprite as a tinted quad, or as triangles cut from that quad when only part of it is
 * filled. Drawing fits the rectangle to the sprite's aspect if asked, maps its corners to the
 * screen, and then takes one of the two routes. The fill's shape lives in a unit square and is
 * kept between draws, so moving, resizing or tinting the image does not rebuild it. The scratch
 * buffers are shared by all images and hold one image's triangles at a time.
 */
#include "engine/ui/image.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/fill_shape.h"
#include "engine/ui/layout_rebuild.h"

#include <cstdint>

namespace fl::ui {
namespace {

// Shared scratch space for filled shapes: no allocation once grown.
std::vector<Vertex>& scratchVertices() {
    static std::vector<Vertex> v;
    return v;
}
std::vector<std::uint32_t>& scratchIndices() {
    static std::vector<std::uint32_t> i;
    return i;
}

// Blends along the top and bottom edges by st.x, then between them by st.y. So (0, 0) is the
// top-left corner, (1, 1) the bottom-right, and the result follows any rotation or skew of the
// quad.
Vec2 onQuad(const Quad& q, Vec2 st) {
    const Vec2 top = Vec2::lerp(q[0], q[1], st.x), bottom = Vec2::lerp(q[3], q[2], st.x);
    return Vec2::lerp(top, bottom, st.y);
}

}  // namespace

FL_REGISTER_COMPONENT(Image) {
    t.op("SetNativeSize", &Image::setNativeSize);
    t.op("SetFillAmount", std::function<void(Image&, const Value&)>(
                              [](Image& img, const Value& v) { img.fillAmount = clamp01(asFloat(v)); }));
}

void Image::setNativeSize() {
    if (sprite.empty()) {
        log::warn("image \"{}\": no sprite to take a native size from", name());
        return;
    }
    transform().setSize(sprite.nativeSize());
}

void Image::setSprite(const Sprite& s) {
    sprite = s;
    markLayoutDirty();
}

Rect Image::drawnRect() const {
    Rect r = transform().rect();
    if (!preserveAspect || sprite.empty() || r.w <= 0 || r.h <= 0) return r;
    const Vec2 native = sprite.nativeSize();
    if (native.x <= 0 || native.y <= 0) return r;
    const float aspect = native.x / native.y;
    // A rectangle wider than the sprite loses width, otherwise it loses height. A square sprite in
    // 200 x 100 is drawn 100 wide, moved right by (200 - 100) * 0.5 = 50.
    if (r.w / r.h > aspect) {
        const float w = r.h * aspect;
        r.x += (r.w - w) * 0.5f;
        r.w = w;
    } else {
        const float h = r.w / aspect;
        r.y += (r.h - h) * 0.5f;
        r.h = h;
    }
    return r;
}

void Image::draw(const DrawArgs& args) {
    if (sprite.empty() || invisible(color.a * args.alpha)) return;
    // Written as a negated comparison so that a NaN amount is turned away as well.
    if (imageType == ImageType::Filled && !(fillAmount > 0.0f)) return;
    const Rect r = drawnRect();
    if (r.w == 0 || r.h == 0) return;
    const Transform2D map = args.view.localToScreen(transform().localToWorld());
    // The picture's corners: top-left, top-right, bottom-right, bottom-left.
    const Quad q{map.apply({r.x, r.y + r.h}), map.apply({r.x + r.w, r.y + r.h}), map.apply({r.x + r.w, r.y}),
                 map.apply({r.x, r.y})};
    const Rgba8 tint = toRgba8(color, args.alpha);
    const RectF uv = sprite.uv();
    // A full fill covers the whole quad, so it needs no triangles of its own.
    if (imageType == ImageType::Simple || fillAmount >= 1.0f) {
        args.list.addQuad(sprite.picture, q, uv, tint, args.clip);
        return;
    }
    const Fill fill{fillMethod, fillOrigin, fillAmount, fillClockwise};
    // m_shapeOf starts with an amount of -1, which cannot get past the check above, so the first
    // partial fill is sure to build its shape.
    if (fill.method != m_shapeOf.method || fill.origin != m_shapeOf.origin || fill.amount != m_shapeOf.amount ||
        fill.clockwise != m_shapeOf.clockwise) {
        m_fillShape = fillTriangles(fill);
        m_shapeOf = fill;
    }
    if (m_fillShape.empty()) return;
    auto& verts = scratchVertices();
    auto& idx = scratchIndices();
    verts.clear();
    idx.clear();
    for (std::size_t i = 0; i < m_fillShape.size(); ++i) {
        const Vec2 st = m_fillShape[i];
        // The same unit-square point picks both the screen position and the texture coordinate, so
        // a partial fill cuts the picture off instead of squeezing it.
        verts.push_back(Vertex{onQuad(q, st), tint, Vec2{uv.x + st.x * uv.w, uv.y + st.y * uv.h}});
        // Triangles share no vertices here, so the indices simply count up.
        idx.push_back(static_cast<std::uint32_t>(i));
    }
    args.list.addTriangles(sprite.picture, verts, idx, args.clip);
}

float Image::preferredWidth() const { return sprite.empty() ? -1.0f : sprite.nativeSize().x; }
float Image::preferredHeight() const { return sprite.empty() ? -1.0f : sprite.nativeSize().y; }

}  // namespace fl::ui
