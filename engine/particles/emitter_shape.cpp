/*
 * Draws a random birth position and heading in the system's local space, with one case per shape
 * kind. Headings are unit vectors, so the caller can multiply them by a speed directly.
 */
#include "engine/particles/emitter_shape.h"

#include <cmath>

namespace fl {

namespace {

Vec2 unitAt(float degrees) { return {std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)}; }

}  // namespace

EmitterShape::Birth EmitterShape::sample(particles::Random& rng) const {
    const Vec2 up{0, 1};
    switch (kind) {
    case Kind::Point: return {{0, 0}, unitAt(rng.range(0, 360))};
    case Kind::Circle: {
        Vec2 dir = unitAt(rng.range(0, 360));
        // Without the root, births would crowd the centre: a draw of 0.25 belongs at half the
        // radius.
        float r = std::fabs(radius) * std::sqrt(rng.value());  // even spread over the disc
        return {dir * r, dir};
    }
    case Kind::Cone: {
        float x = rng.range(-radius, radius);
        return {{x, 0}, unitAt(90 + rng.range(-angle, angle))};
    }
    case Kind::Edge: return {{rng.range(-length / 2, length / 2), 0}, up};
    case Kind::Box: {
        float x = rng.range(-boxSize.x / 2, boxSize.x / 2);
        float y = rng.range(-boxSize.y / 2, boxSize.y / 2);
        return {{x, y}, up};
    }
    }
    return {{0, 0}, up};
}

}  // namespace fl
