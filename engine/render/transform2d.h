#pragma once
// A 2D affine transform in screen pixels, for placing quads: the UI toolkit
// turns its 3D transforms into one of these (a rotation about x becomes a
// vertical scale by its cosine, which flips the picture past 90 degrees).
#include "engine/render/types.h"

#include <array>

namespace fl {

struct Transform2D {
    // x' = a*x + c*y + tx,  y' = b*x + d*y + ty
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Transform2D translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Transform2D scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Counter-clockwise as seen on the screen, in degrees.
    static Transform2D rotation(float degrees);

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // `this` after `first`: (A * B).apply(p) == A.apply(B.apply(p)).
    Transform2D operator*(const Transform2D& first) const {
        return {a * first.a + c * first.b, b * first.a + d * first.b,
                a * first.c + c * first.d, b * first.c + d * first.d,
                a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
    }
};

// The corners of `r` (top-left, top-right, bottom-right, bottom-left) through `t`.
std::array<Vec2, 4> transformedCorners(const RectF& r, const Transform2D& t = {});

}  // namespace fl
