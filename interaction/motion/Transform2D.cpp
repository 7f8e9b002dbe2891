#include "interaction/motion/Transform2D.h"

#include <algorithm>
#include <cmath>

namespace fl::interaction {

void Transform2D::LookAt(Transform* tran, Transform* target) {
    if (!tran || !target) return;
    const Vec3 from = tran->position();
    const Vec3 to = target->position();
    const Vec3 way = to - from;
    const float length = way.length();
    // Nowhere to look: the angle to +x counts as 0.
    const float a = length > 1e-6f ? std::acos(std::clamp(way.x / length, -1.0f, 1.0f)) * kRad2Deg : 0.0f;
    tran->setEulerAngles({0, 0, from.y <= to.y ? a : 360.0f - a});
}

}  // namespace fl::interaction
