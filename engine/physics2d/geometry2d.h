#pragma once
// Plane geometry the colliders are made of. Boundaries count as inside, so a
// point on an edge hits and two shapes that touch overlap.
#include "engine/core/math.h"

#include <optional>
#include <span>

namespace fl::physics2d {

float cross(Vec2 a, Vec2 b);

// Inside a closed outline (any winding, convex or concave; even-odd rule),
// or on one of its edges. Fewer than three points enclose nothing.
bool polygonContains(std::span<const Vec2> outline, Vec2 p);

// True when the two segments share at least one point.
bool segmentsTouch(Vec2 a0, Vec2 a1, Vec2 b0, Vec2 b1);

// The fraction along a→b where it first meets the segment p→q, if it does.
std::optional<float> segmentEntry(Vec2 a, Vec2 b, Vec2 p, Vec2 q);

// The fraction along a→b where it first reaches the circle (0 when a is inside).
std::optional<float> circleEntry(Vec2 a, Vec2 b, Vec2 centre, float radius);

// The fraction along a→b where it first reaches the outline (0 when a is inside).
std::optional<float> polygonEntry(Vec2 a, Vec2 b, std::span<const Vec2> outline);

float distanceToSegment(Vec2 p, Vec2 a, Vec2 b);

// Overlap of two outlines: an edge of one crosses an edge of the other, or one
// lies wholly inside the other (concave outlines included).
bool polygonsOverlap(std::span<const Vec2> a, std::span<const Vec2> b);

bool circlePolygonOverlap(Vec2 centre, float radius, std::span<const Vec2> outline);

}  // namespace fl::physics2d
