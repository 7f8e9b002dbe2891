/*
 * Reduces a 3D world matrix to its x-y part, and tests and inverts the result. inverse divides by
 * the determinant unchecked, so degenerate must be asked first.
 */
#include "engine/physics2d/affine2d.h"

#include <algorithm>
#include <cmath>

namespace fl::physics2d {

// Elements 0 and 1 are the image of local x, 4 and 5 that of local y, 12 and 13 the translation.
Affine2D Affine2D::fromWorldMatrix(const Mat4& m) {
    Affine2D t;
    t.a = m.m[0];
    t.b = m.m[1];
    t.c = m.m[4];
    t.d = m.m[5];
    t.tx = m.m[12];
    t.ty = m.m[13];
    return t;
}

bool Affine2D::degenerate() const {
    // Relative to the size of the axes, so tiny canvases (scale 0.01) still count.
    float scale = std::max({std::fabs(a), std::fabs(b), std::fabs(c), std::fabs(d)});
    // The negated comparison also catches a scale that is NaN.
    if (!(scale > 0) || !std::isfinite(scale)) return true;
    return std::fabs(determinant()) <= 1e-6f * scale * scale;
}

Affine2D Affine2D::inverse() const {
    float k = 1 / determinant();
    Affine2D r;
    r.a = d * k;
    r.b = -b * k;
    r.c = -c * k;
    r.d = a * k;
    // Chosen so that the point (tx, ty) maps back to the local origin.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

bool Affine2D::isSimilarity() const {
    float lx = a * a + b * b;
    float ly = c * c + d * d;
    float dot = a * c + b * d;
    float tol = 1e-4f * std::max(lx, ly);
    return std::fabs(lx - ly) <= tol && std::fabs(dot) <= tol;
}

float Affine2D::xScale() const { return std::sqrt(a * a + b * b); }

}  // namespace fl::physics2d
