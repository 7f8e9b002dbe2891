#pragma once
// An object's local space as seen on the x-y plane: the 2x2 linear part and
// the translation of its 3D world matrix (z is dropped). Rotations about x or
// y squash or mirror a shape here exactly as they squash or mirror its picture.
#include "engine/core/math.h"

namespace fl::physics2d {

struct Affine2D {
    // x' = a·x + c·y + tx,  y' = b·x + d·y + ty
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    static Affine2D fromWorldMatrix(const Mat4& m);

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float determinant() const { return a * d - b * c; }
    // A shape seen edge-on covers no area: it is hit by nothing.
    bool degenerate() const;
    // The inverse; only meaningful when not degenerate.
    Affine2D inverse() const;
    // True when it only rotates, mirrors, moves and scales evenly (a circle stays a circle).
    bool isSimilarity() const;
    // The length a unit step along local x becomes (the even scale of a similarity).
    float xScale() const;
    // The square of a length no local step of length 1 exceeds in the world.
    float maxStretchSquared() const { return a * a + b * b + c * c + d * d; }
};

}  // namespace fl::physics2d
