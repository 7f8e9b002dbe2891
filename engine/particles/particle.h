#pragma once
// One live particle, and what the renderer reads of it.
#include "engine/core/math.h"

namespace fl {

struct Particle {
    Vec3 position;  // in the system's simulation space (world, or its local space)
    Vec3 velocity;  // per second, in the same space
    float age = 0;
    float lifetime = 1;
    float startSize = 1;
    float rotation = 0;       // degrees
    float rotationSpeed = 0;  // degrees per second
    Color startColor;

    float lifeFraction() const { return lifetime > 0 ? age / lifetime : 1.0f; }
};

// A particle as it is to be drawn this frame, in world space.
struct ParticleView {
    Vec3 position;
    float size = 1;
    float rotation = 0;  // degrees, counter-clockwise
    Color color;
};

}  // namespace fl
