/*
 * Implements the rotation, matrix and angle arithmetic for transforms. Quaternions are turned into
 * matrices by trs, and decompose goes back the other way. Matrices are column-major, with element
 * (row, column) at m[column * 4 + row] and the translation in m[12] to m[14]. Products apply the
 * right operand first, for quaternions and matrices alike. Angles are degrees at the interface and
 * radians inside.
 */
#include "engine/core/math.h"

#include <algorithm>

namespace fl {

Quat Quat::euler(Vec3 d) {
    auto axis = [](float ax, float ay, float az, float deg) {
        // A quaternion stores half the angle: 90 degrees about y gives y = w = 0.7071.
        float h = deg * kDeg2Rad * 0.5f;
        float s = std::sin(h);
        return Quat{ax * s, ay * s, az * s, std::cos(h)};
    };
    // Rotate about z, then x, then y: q = qy * qx * qz.
    return axis(0, 1, 0, d.y) * axis(1, 0, 0, d.x) * axis(0, 0, 1, d.z);
}

Quat Quat::axisAngle(Vec3 a, float degrees) {
    Vec3 n = a.normalized();
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w,
            w * o.w - x * o.x - y * o.y - z * o.z};
}

// Expands q * v * conjugate(q) into two cross products, which holds for unit quaternions. With 90
// degrees about y, (0, 0, 1) gives t = (1.414, 0, 0) and ends at (1, 0, 0).
Vec3 Quat::rotate(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = u.cross(v) * 2.0f;
    return v + t * w + u.cross(t);
}

Quat Quat::normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    if (l < 1e-12f) return {};
    return {x / l, y / l, z / l, w / l};
}

Vec3 Quat::toEuler() const {
    // Rotation matrix entries of R = Ry * Rx * Rz.
    float m00 = 1 - 2 * (y * y + z * z);
    float m02 = 2 * (x * z + w * y);
    float m10 = 2 * (x * y + w * z);
    float m11 = 1 - 2 * (x * x + z * z);
    float m12 = 2 * (y * z - w * x);
    float m20 = 2 * (x * z - w * y);
    float m22 = 1 - 2 * (x * x + y * y);
    // Rounding can push the sine just past 1, where asin returns NaN.
    float sx = std::clamp(-m12, -1.0f, 1.0f);
    float ex = std::asin(sx);
    float ey, ez;
    if (std::fabs(sx) < 0.99999f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // With x within about 0.26 degrees of plus or minus 90, y and z turn about the same axis,
        // so z is set to 0 and y takes the whole turn.
        ey = std::atan2(-m20, m00);
        ez = 0;
    }
    return {wrapAngle360(ex * kRad2Deg), wrapAngle360(ey * kRad2Deg), wrapAngle360(ez * kRad2Deg)};
}

Quat Quat::slerp(Quat a, Quat b, float t) {
    float d = a.dot(b);
    if (d < 0) {
        // q and -q are the same rotation; flipping one takes the shorter arc.
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Near-equal inputs make sin(th) approach zero, so blend linearly and renormalize; this also
    // keeps acos away from values above 1.
    if (d > 0.9995f) {
        Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        return r.normalized();
    }
    float th = std::acos(d);
    float s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s;
    float wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quat::angle(Quat a, Quat b) {
    float d = std::min(std::fabs(a.normalized().dot(b.normalized())), 1.0f);
    // The dot is the cosine of half the angle: 0.7071 gives 45, doubled to 90 degrees.
    return 2.0f * std::acos(d) * kRad2Deg;
}

Mat4 Mat4::trs(Vec3 t, Quat q, Vec3 s) {
    Mat4 r;
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // Scale multiplies whole columns, so it acts before the rotation.
    r.m[0] = (1 - 2 * (yy + zz)) * s.x;
    r.m[1] = (2 * (xy + wz)) * s.x;
    r.m[2] = (2 * (xz - wy)) * s.x;
    r.m[3] = 0;
    r.m[4] = (2 * (xy - wz)) * s.y;
    r.m[5] = (1 - 2 * (xx + zz)) * s.y;
    r.m[6] = (2 * (yz + wx)) * s.y;
    r.m[7] = 0;
    r.m[8] = (2 * (xz + wy)) * s.z;
    r.m[9] = (2 * (yz - wx)) * s.z;
    r.m[10] = (1 - 2 * (xx + yy)) * s.z;
    r.m[11] = 0;
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    r.m[15] = 1;
    return r;
}

Mat4 Mat4::translation(Vec3 t) { return trs(t, Quat{}, Vec3::one()); }
Mat4 Mat4::scale(Vec3 s) { return trs(Vec3{}, Quat{}, s); }

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int rr = 0; rr < 4; ++rr) {
            float v = 0;
            for (int k = 0; k < 4; ++k) v += m[k * 4 + rr] * o.m[c * 4 + k];
            r.m[c * 4 + rr] = v;
        }
    return r;
}

Vec3 Mat4::transformPoint(Vec3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vec3 Mat4::transformVector(Vec3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::inverse() const {
    // Affine inverse: invert the 3x3 part, then the translation.
    float a = m[0], b = m[4], c = m[8];
    float d = m[1], e = m[5], f = m[9];
    float g = m[2], h = m[6], i = m[10];
    float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    float det = a * A + b * B + c * C;
    Mat4 r;
    // A uniform scale of 1e-7 gives a determinant of about 1e-21 and lands here.
    if (std::fabs(det) < 1e-20f) {
        // A squashed-flat transform (scale 0): nothing maps back; keep the translation only.
        r.m[12] = -m[12];
        r.m[13] = -m[13];
        r.m[14] = -m[14];
        return r;
    }
    float inv = 1.0f / det;
    r.m[0] = A * inv;
    r.m[1] = B * inv;
    r.m[2] = C * inv;
    r.m[4] = -(b * i - c * h) * inv;
    r.m[5] = (a * i - c * g) * inv;
    r.m[6] = -(a * h - b * g) * inv;
    r.m[8] = (b * f - c * e) * inv;
    r.m[9] = -(a * f - c * d) * inv;
    r.m[10] = (a * e - b * d) * inv;
    r.m[3] = r.m[7] = r.m[11] = 0;
    r.m[15] = 1;
    // The inverse translation is the old one passed through the inverted 3x3 part and negated:
    // scale 2 with offset 6 gives 0.5 and -3.
    Vec3 t{m[12], m[13], m[14]};
    Vec3 it = r.transformVector(t);
    r.m[12] = -it.x;
    r.m[13] = -it.y;
    r.m[14] = -it.z;
    return r;
}

void Mat4::decompose(Vec3& t, Quat& q, Vec3& s) const {
    t = translationPart();
    Vec3 c0 = column(0), c1 = column(1), c2 = column(2);
    s = {c0.length(), c1.length(), c2.length()};
    // Scale (1, 1, -1) comes back as (-1, 1, 1) with a half turn about y.
    if (c0.cross(c1).dot(c2) < 0) {  // a mirror: keep it in x
        s.x = -s.x;
        c0 = -c0;
    }
    if (std::fabs(s.x) < 1e-12f || s.y < 1e-12f || s.z < 1e-12f) {
        q = Quat{};
        return;
    }
    c0 = c0 / std::fabs(s.x);
    c1 = c1 / s.y;
    c2 = c2 / s.z;
    float m00 = c0.x, m11 = c1.y, m22 = c2.z;
    float tr = m00 + m11 + m22;
    // The branch is picked so that k, four times one quaternion component, stays well away from
    // zero in the divisions.
    if (tr > 0) {
        float k = std::sqrt(tr + 1.0f) * 2;
        q = {(c1.z - c2.y) / k, (c2.x - c0.z) / k, (c0.y - c1.x) / k, 0.25f * k};
    } else if (m00 > m11 && m00 > m22) {
        float k = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * k, (c1.x + c0.y) / k, (c2.x + c0.z) / k, (c1.z - c2.y) / k};
    } else if (m11 > m22) {
        float k = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(c1.x + c0.y) / k, 0.25f * k, (c2.y + c1.z) / k, (c2.x - c0.z) / k};
    } else {
        float k = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(c2.x + c0.z) / k, (c2.y + c1.z) / k, 0.25f * k, (c0.y - c1.x) / k};
    }
    q = q.normalized();
}

float wrapAngle180(float d) {
    d = std::fmod(d, 360.0f);
    // The result lies in (-180, 180]: 270 becomes -90 and -180 becomes 180.
    if (d <= -180.0f) d += 360.0f;
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float wrapAngle360(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    // A tiny negative such as -1e-6 plus 360 rounds to exactly 360 in float, which would break the
    // [0, 360) range.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}

}  // namespace fl
