#include "engine/render/transform2d.h"

#include <cmath>
#include <numbers>

namespace fl {

Transform2D Transform2D::rotation(float degrees) {
    float rad = degrees * std::numbers::pi_v<float> / 180.0f;
    float cs = std::cos(rad), sn = std::sin(rad);
    // With y pointing down, a counter-clockwise turn sends +x towards -y.
    return {cs, -sn, sn, cs, 0, 0};
}

std::array<Vec2, 4> transformedCorners(const RectF& r, const Transform2D& t) {
    return {t.apply({r.x, r.y}), t.apply({r.x + r.w, r.y}), t.apply({r.x + r.w, r.y + r.h}),
            t.apply({r.x, r.y + r.h})};
}

}  // namespace fl
