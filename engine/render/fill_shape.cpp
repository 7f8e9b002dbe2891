/*
 * Turns a fill setting into triangles inside the unit square. Amounts of 0 or less give none and 1
 * or more the full square, whatever the method; between them, bars become one box and radial fills
 * a fan around the centre.
 */
#include "engine/render/fill_shape.h"

#include <cmath>
#include <numbers>

namespace fl {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

void addBox(std::vector<Vec2>& out, float s0, float t0, float s1, float t1) {
    out.insert(out.end(), {{s0, t0}, {s1, t0}, {s1, t1}, {s0, t0}, {s1, t1}, {s0, t1}});
}

// Where a ray from the centre at `angle` (y down: growing angles turn
// clockwise on the screen) leaves the unit square.
Vec2 edgePoint(float angle) {
    float dx = std::cos(angle), dy = std::sin(angle);
    // Scales the direction until its longer component is 0.5, which lands on an edge: angle 0
    // gives (1, 0.5).
    float k = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return {0.5f + dx * k, 0.5f + dy * k};
}

float startAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right: return 0.0f;
        case FillOrigin::Bottom: return 0.5f * kPi;
        case FillOrigin::Left: return kPi;
        case FillOrigin::Top: return 1.5f * kPi;
    }
    return 0.0f;
}

void addRadial(std::vector<Vec2>& out, const Fill& fill, float amount) {
    float sweep = amount * 2.0f * kPi * (fill.clockwise ? 1.0f : -1.0f);
    float from = startAngle(fill.origin), to = from + sweep;
    // The outline runs along the square's edges, so it bends at every corner
    // the sweep passes (corners sit at 45 degrees plus quarter turns).
    std::vector<float> angles{from};
    float step = 0.5f * kPi, firstCorner = 0.25f * kPi;
    if (fill.clockwise) {
        // Finds the first corner past the start. From the top, 1.5 pi, a clockwise quarter ends at
        // 2 pi and passes the corner at 1.75 pi, so it takes two triangles.
        float a = firstCorner + std::ceil((from - firstCorner) / step + 1e-4f) * step;
        for (; a < to; a += step) angles.push_back(a);
    } else {
        float a = firstCorner + std::floor((from - firstCorner) / step - 1e-4f) * step;
        for (; a > to; a -= step) angles.push_back(a);
    }
    angles.push_back(to);
    const Vec2 centre{0.5f, 0.5f};
    for (std::size_t i = 0; i + 1 < angles.size(); ++i)
        out.insert(out.end(), {centre, edgePoint(angles[i]), edgePoint(angles[i + 1])});
}

}  // namespace

std::vector<Vec2> fillTriangles(const Fill& fill) {
    std::vector<Vec2> out;
    // Clamping would let not-a-number through, so it is turned into 0 first.
    float a = std::isnan(fill.amount) ? 0.0f : std::clamp(fill.amount, 0.0f, 1.0f);
    if (a <= 0.0f) return out;
    if (a >= 1.0f) {
        addBox(out, 0, 0, 1, 1);
        return out;
    }
    switch (fill.method) {
        case FillMethod::Horizontal:
            if (fill.origin == FillOrigin::Right) addBox(out, 1.0f - a, 0, 1, 1);
            else addBox(out, 0, 0, a, 1);
            break;
        case FillMethod::Vertical:
            if (fill.origin == FillOrigin::Top) addBox(out, 0, 0, 1, a);
            else addBox(out, 0, 1.0f - a, 1, 1);
            break;
        case FillMethod::Radial360: addRadial(out, fill, a); break;
    }
    return out;
}

}  // namespace fl
