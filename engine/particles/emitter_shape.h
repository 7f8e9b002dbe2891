#pragma once
// Where in the system's local space particles are born and which way they
// set off. "Up" is the system's local +y, so turning the system aims it.
//
//   Point:  at the centre, in any direction.
//   Circle: anywhere inside `radius`, heading away from the centre.
//   Cone:   along a base of width 2 × `radius` across the centre, heading up
//           within `angle` degrees either side.
//   Edge:   along a line of `length` through the centre, heading up.
//   Box:    anywhere inside `boxSize` around the centre, heading up.
#include "engine/core/math.h"
#include "engine/particles/random.h"

namespace fl {

struct EmitterShape {
    enum class Kind { Point, Circle, Cone, Edge, Box };
    Kind kind = Kind::Cone;
    float radius = 1;
    float angle = 25;
    float length = 1;
    Vec2 boxSize{1, 1};

    struct Birth {
        Vec2 position;
        Vec2 direction;  // of length 1
    };
    Birth sample(particles::Random& rng) const;
};

}  // namespace fl
