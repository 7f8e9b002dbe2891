/*
 * Answers stateless single-precision questions about segments, circles and closed outlines:
 * containment, contact, first meeting and distance. The segment tests rest on the sign of a cross
 * product, which tells on which side of a line a point lies. The outline functions walk the edges
 * with one index trailing the other, beginning with the closing edge from the last point to the
 * first. The overlap tests also ask for containment, because a shape wholly inside another need
 * not cross an edge.
 */
#include "engine/physics2d/geometry2d.h"

#include <algorithm>
#include <cmath>

namespace fl::physics2d {

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

namespace {

// On the segment a-b, within a tolerance relative to the segment's length.
bool onSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 e = b - a;
    Vec2 w = p - a;
    float len2 = e.dot(e);
    // Without this a zero-length segment would accept every point, since c, t and len2 would all
    // be 0.
    if (len2 == 0) return w.dot(w) == 0;
    float c = cross(e, w);
    // c is the segment's length times p's distance from its line, so this rejects distances above
    // 1e-5 of the length: 0.001 for a segment 100 long.
    if (c * c > 1e-10f * len2 * len2) return false;
    float t = w.dot(e);
    return t >= -1e-6f * len2 && t <= len2 * (1 + 1e-6f);
}

// Within the segment's bounding box (a little wider): only then can it lie on the segment.
bool nearBox(Vec2 p, Vec2 a, Vec2 b) {
    float tol = 1e-5f * (std::fabs(b.x - a.x) + std::fabs(b.y - a.y));
    return p.x >= std::min(a.x, b.x) - tol && p.x <= std::max(a.x, b.x) + tol && p.y >= std::min(a.y, b.y) - tol &&
           p.y <= std::max(a.y, b.y) + tol;
}

int side(float v) { return (v > 0) - (v < 0); }

}  // namespace

bool polygonContains(std::span<const Vec2> outline, Vec2 p) {
    const std::size_t n = outline.size();
    if (n < 3) return false;
    bool inside = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        Vec2 a = outline[i];
        Vec2 b = outline[j];
        // Edges are settled first, because the crossing count below can go either way for a point
        // on the outline.
        if (nearBox(p, a, b) && onSegment(p, a, b)) return true;
        // Counts crossings to the right of p. The one-sided comparison counts a shared corner once
        // and skips level edges, so the division never meets zero. In a square from (0,0) to
        // (4,4), p = (1,2) has x = 4 to its right and x = 0 to its left: one flip, inside.
        if ((a.y > p.y) != (b.y > p.y)) {
            float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

bool segmentsTouch(Vec2 a0, Vec2 a1, Vec2 b0, Vec2 b1) {
    int d1 = side(cross(a1 - a0, b0 - a0));
    int d2 = side(cross(a1 - a0, b1 - a0));
    int d3 = side(cross(b1 - b0, a0 - b0));
    int d4 = side(cross(b1 - b0, a1 - b0));
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    // Ends that touch and collinear overlaps give a zero side, which the test above does not
    // count.
    return onSegment(b0, a0, a1) || onSegment(b1, a0, a1) || onSegment(a0, b0, b1) || onSegment(a1, b0, b1);
}

std::optional<float> segmentEntry(Vec2 a, Vec2 b, Vec2 p, Vec2 q) {
    Vec2 r = b - a;
    Vec2 s = q - p;
    float denom = cross(r, s);
    Vec2 ap = p - a;
    if (denom == 0) {
        // Parallel: only collinear overlaps meet; the first shared point is wanted.
        if (cross(ap, r) != 0) return std::nullopt;
        float rr = r.dot(r);
        if (rr == 0) return onSegment(a, p, q) ? std::optional<float>(0.0f) : std::nullopt;
        float t0 = ap.dot(r) / rr;
        float t1 = (q - a).dot(r) / rr;
        // The segment p-q may run against a-b. With a = (0,0), b = (10,0), p = (6,0), q = (2,0)
        // the fractions are 0.6 and 0.2, and the answer is 0.2.
        if (t0 > t1) std::swap(t0, t1);
        if (t1 < 0 || t0 > 1) return std::nullopt;
        return std::max(t0, 0.0f);
    }
    float t = cross(ap, s) / denom;
    float u = cross(ap, r) / denom;
    const float eps = 1e-6f;
    // The slack keeps a hit at a segment's very end from being lost to rounding; the clamp then
    // holds the result in 0..1.
    if (t < -eps || t > 1 + eps || u < -eps || u > 1 + eps) return std::nullopt;
    return std::clamp(t, 0.0f, 1.0f);
}

std::optional<float> circleEntry(Vec2 a, Vec2 b, Vec2 centre, float radius) {
    Vec2 f = a - centre;
    float r2 = radius * radius;
    if (f.dot(f) <= r2) return 0.0f;
    Vec2 d = b - a;
    float qa = d.dot(d);
    if (qa == 0) return std::nullopt;
    float qb = 2 * f.dot(d);
    float qc = f.dot(f) - r2;
    float disc = qb * qb - 4 * qa * qc;
    if (disc < 0) return std::nullopt;
    // The smaller root is the entry, the larger the exit. From (0,0) to (10,0) with a circle of
    // radius 1 at (5,0): qa = 100, qb = -100, qc = 24, disc = 400, t = 80 / 200 = 0.4.
    float t = (-qb - std::sqrt(disc)) / (2 * qa);
    if (t < 0 || t > 1) return std::nullopt;
    return t;
}

std::optional<float> polygonEntry(Vec2 a, Vec2 b, std::span<const Vec2> outline) {
    const std::size_t n = outline.size();
    if (n < 3) return std::nullopt;
    if (polygonContains(outline, a)) return 0.0f;
    std::optional<float> best;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        if (auto t = segmentEntry(a, b, outline[j], outline[i]); t && (!best || *t < *best)) best = t;
    }
    return best;
}

float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 e = b - a;
    float len2 = e.dot(e);
    float t = len2 > 0 ? std::clamp((p - a).dot(e) / len2, 0.0f, 1.0f) : 0.0f;
    return Vec2::distance(p, a + e * t);
}

bool polygonsOverlap(std::span<const Vec2> a, std::span<const Vec2> b) {
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    if (n < 3 || m < 3) return false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++)
        for (std::size_t k = 0, l = m - 1; k < m; l = k++)
            if (segmentsTouch(a[j], a[i], b[l], b[k])) return true;
    // No edges cross: either they are apart or one holds the other whole.
    return polygonContains(b, a[0]) || polygonContains(a, b[0]);
}

bool circlePolygonOverlap(Vec2 centre, float radius, std::span<const Vec2> outline) {
    const std::size_t n = outline.size();
    if (n < 3) return false;
    if (polygonContains(outline, centre)) return true;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++)
        if (distanceToSegment(centre, outline[j], outline[i]) <= radius) return true;
    return false;
}

}  // namespace fl::physics2d
