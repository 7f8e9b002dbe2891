/*
 * Turns local circles and outlines into world-space shapes and tests two of them for overlap. A
 * degenerate transform, a radius of zero or too few points yields an Empty shape, which overlaps
 * nothing. Other shapes carry a bounding box, so overlap can dismiss distant pairs before the
 * exact test.
 */
#include "engine/physics2d/shape2d.h"

#include "engine/physics2d/geometry2d.h"

#include <algorithm>
#include <cmath>

namespace fl::physics2d {

namespace {

// Points on an ellipse outline; fine enough that the error stays under 0.5% of the radius.
constexpr int kEllipseSegments = 32;

void computeBounds(Shape2D& s) {
    if (s.points.empty()) return;
    // Starts from a real point; starting from zero would stretch the box to the origin.
    s.lo = s.hi = s.points[0];
    for (Vec2 p : s.points) {
        s.lo = {std::min(s.lo.x, p.x), std::min(s.lo.y, p.y)};
        s.hi = {std::max(s.hi.x, p.x), std::max(s.hi.y, p.y)};
    }
}

bool boundsApart(const Shape2D& a, const Shape2D& b) {
    // Strict comparisons let boxes that merely touch through to the exact test, where touching
    // counts as overlap.
    return a.hi.x < b.lo.x || b.hi.x < a.lo.x || a.hi.y < b.lo.y || b.hi.y < a.lo.y;
}

}  // namespace

Shape2D Shape2D::circle(const Affine2D& toWorld, Vec2 localCentre, float localRadius) {
    Shape2D s;
    localRadius = std::fabs(localRadius);
    // Written as a negation so that a NaN radius is turned away too.
    if (toWorld.degenerate() || !(localRadius > 0)) return s;
    // A similarity scales all directions alike, so one scale serves for the radius: under a scale
    // of 2, radius 3 becomes 6.
    if (toWorld.isSimilarity()) {
        s.kind = Kind::Circle;
        s.centre = toWorld.apply(localCentre);
        s.radius = localRadius * toWorld.xScale();
        s.lo = s.centre - Vec2{s.radius, s.radius};
        s.hi = s.centre + Vec2{s.radius, s.radius};
        return s;
    }
    s.kind = Kind::Outline;
    s.points.reserve(kEllipseSegments);
    for (int i = 0; i < kEllipseSegments; ++i) {
        float angle = 2 * kPi * static_cast<float>(i) / kEllipseSegments;
        // The points are laid out in local space, 11.25 degrees apart, and then transformed, which
        // is what squashes the circle into the ellipse.
        Vec2 local = localCentre + Vec2{std::cos(angle), std::sin(angle)} * localRadius;
        s.points.push_back(toWorld.apply(local));
    }
    computeBounds(s);
    return s;
}

Shape2D Shape2D::outline(const Affine2D& toWorld, const std::vector<Vec2>& localPoints, Vec2 localOffset) {
    Shape2D s;
    if (toWorld.degenerate() || localPoints.size() < 3) return s;
    s.kind = Kind::Outline;
    s.points.reserve(localPoints.size());
    for (Vec2 p : localPoints) s.points.push_back(toWorld.apply(p + localOffset));
    computeBounds(s);
    return s;
}

bool overlap(const Shape2D& a, const Shape2D& b) {
    using Kind = Shape2D::Kind;
    if (a.kind == Kind::Empty || b.kind == Kind::Empty) return false;
    if (boundsApart(a, b)) return false;
    if (a.kind == Kind::Circle && b.kind == Kind::Circle)
        return Vec2::distance(a.centre, b.centre) <= a.radius + b.radius;
    if (a.kind == Kind::Circle) return circlePolygonOverlap(a.centre, a.radius, b.points);
    if (b.kind == Kind::Circle) return circlePolygonOverlap(b.centre, b.radius, a.points);
    return polygonsOverlap(a.points, b.points);
}

}  // namespace fl::physics2d
