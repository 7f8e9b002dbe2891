/*
 * Draws a texture as one tinted quad over the object's rectangle and offers the texture's pixel
 * size to layouts as the preferred size.
 */
#include "engine/ui/raw_image.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace fl::ui {

FL_REGISTER_COMPONENT(RawImage) { t.op("SetNativeSize", &RawImage::setNativeSize); }

void RawImage::setNativeSize() {
    if (!texture || texture->empty()) {
        log::warn("raw image \"{}\": no picture to take a native size from", name());
        return;
    }
    transform().setSize({static_cast<float>(texture->width()), static_cast<float>(texture->height())});
}

void RawImage::draw(const DrawArgs& args) {
    if (!texture || texture->empty() || invisible(color.a * args.alpha)) return;
    const Rect r = transform().rect();
    if (r.w == 0 || r.h == 0) return;
    const Transform2D map = args.view.localToScreen(transform().localToWorld());
    // Top-left, top-right, bottom-right, bottom-left, with local y pointing up. Each corner is
    // mapped by itself, so a turned rectangle gives a turned quad.
    const Quad q{map.apply({r.x, r.y + r.h}), map.apply({r.x + r.w, r.y + r.h}), map.apply({r.x + r.w, r.y}),
                 map.apply({r.x, r.y})};
    args.list.addQuad(texture, q, uvRect, toRgba8(color, args.alpha), args.clip);
}

// -1 stands for no size; contentValue() in layout_utility.cpp raises it to 0.
float RawImage::preferredWidth() const { return texture ? static_cast<float>(texture->width()) : -1.0f; }
float RawImage::preferredHeight() const { return texture ? static_cast<float>(texture->height()) : -1.0f; }

}  // namespace fl::ui
