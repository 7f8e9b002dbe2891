/*
 * Places a sprite's rectangle in its texture and around its pivot.
 */
#include "engine/render/sprite.h"

namespace fl {

Sprite Sprite::whole(std::shared_ptr<const Picture> picture, float pixelsPerUnit) {
    Sprite s;
    if (picture) s.rect = picture->bounds();
    s.picture = std::move(picture);
    s.pixelsPerUnit = pixelsPerUnit;
    return s;
}

RectF Sprite::uv() const {
    if (empty()) return {};
    float w = static_cast<float>(picture->width()), h = static_cast<float>(picture->height());
    return RectF{rect.x / w, rect.y / h, rect.w / w, rect.h / h};
}

Vec2 Sprite::nativeSize() const {
    // The negated test also catches a NaN density.
    if (empty() || !(pixelsPerUnit > 0.0f)) return {};
    float k = 100.0f / pixelsPerUnit;
    return {rect.w * k, rect.h * k};
}

RectF Sprite::localRect() const {
    Vec2 size = nativeSize();
    // The pivot counts y upward, the result downward: size 100 by 50 with pivot (0.5, 0) spans y
    // -50 to 0.
    return RectF{-pivot.x * size.x, -(1.0f - pivot.y) * size.y, size.x, size.y};
}

}  // namespace fl
