/*
 * Creates rotation tweens of two kinds. An absolute rotation in Shortest mode interpolates
 * quaternions in ShortestRotation; relative ones and Direct mode move Euler angles through
 * PropertyTween, because a quaternion cannot tell 0° from 720°. Both kinds launch on the same
 * channel for a given space, world or local.
 */
#include "engine/tween/rotate.h"

#include "engine/tween/factory.h"
#include "engine/tween/transform_property.h"

#include <algorithm>
#include <cmath>

namespace fl::tween {

using namespace detail;

namespace {

// `q` applied `n` times, taken the short way round.
Quat repeated(Quat q, int n) {
    // q and -q are the same rotation; choosing w >= 0 keeps the turn at 180° or less, so 270° one
    // way is counted as 90° the other.
    if (q.w < 0) q = {-q.x, -q.y, -q.z, -q.w};
    float w = std::clamp(q.w, -1.0f, 1.0f);
    float s = std::sqrt(1 - w * w);
    // With almost no turn the axis is undefined, and the division by s below would blow up.
    if (s < 1e-6f) return Quat::identity();
    float degrees = 2 * std::acos(w) * kRad2Deg;
    // Whole turns are dropped: a 90° step repeated 5 times is 450°, applied as 90°.
    return Quat::axisAngle({q.x / s, q.y / s, q.z / s}, std::fmod(degrees * static_cast<float>(n), 360.0f));
}

// The short way between two rotations, by spherical interpolation.
class ShortestRotation : public Tweener {
public:
    ShortestRotation(GameObject* obj, bool world, Vec3 endEuler)
        : m_object(obj), m_world(world), m_to(Quat::euler(endEuler)) {}

    using Tweener::setFrom;
    bool setFrom(Vec3 euler) override {
        m_from = Quat::euler(euler);
        m_hasFrom = true;
        return true;
    }

protected:
    void begin() override {
        GameObject* o = m_object.get();
        if (!o) return;
        if (!m_hasFrom) m_from = m_world ? o->transform().rotation() : o->transform().localRotation();
        // The turn that carries m_from onto m_to when multiplied from the left, which is the side
        // apply uses.
        m_step = (m_to * m_from.inverse()).normalized();
    }

    void apply(float, float eased, int steps) override {
        GameObject* o = m_object.get();
        if (!o) return;
        Quat q = Quat::slerp(m_from, m_to, eased);
        // Finished loops are added on top of the current one: for 0° to 90°, two steps and eased
        // 0.5 give 180° + 45° = 225°.
        if (steps > 0) q = repeated(m_step, steps) * q;
        if (m_world)
            o->transform().setRotation(q);
        else
            o->transform().setLocalRotation(q);
    }

private:
    Handle<GameObject> m_object;
    bool m_world;
    Quat m_to;
    Quat m_from;
    Quat m_step;  // the whole turn of one loop, for incremental loops
    bool m_hasFrom = false;
};

Tween rotation(const char* what, GameObject* obj, bool world, Vec3 euler, bool relative, RotateMode mode,
               float duration) {
    duration = checkedDuration(duration, what);
    if (!checkTarget(obj, what)) return Tween{};
    Channel channel = world ? Channel::Rotation : Channel::LocalRotation;
    if (mode == RotateMode::Shortest && !relative)
        return launch(std::make_unique<ShortestRotation>(obj, world, euler), duration, obj, channel);
    Property p = world ? Property::Euler : Property::LocalEuler;
    return launch(std::make_unique<PropertyTween>(obj, p, AllAxes, euler, relative), duration, obj, channel);
}

}  // namespace

Tween rotateTo(GameObject* obj, Vec3 euler, float d, RotateMode mode) {
    return rotation("rotateTo", obj, true, euler, false, mode, d);
}
Tween localRotateTo(GameObject* obj, Vec3 euler, float d, RotateMode mode) {
    return rotation("localRotateTo", obj, false, euler, false, mode, d);
}
Tween rotateBy(GameObject* obj, Vec3 euler, float d) {
    return rotation("rotateBy", obj, true, euler, true, RotateMode::Direct, d);
}
Tween localRotateBy(GameObject* obj, Vec3 euler, float d) {
    return rotation("localRotateBy", obj, false, euler, true, RotateMode::Direct, d);
}

}  // namespace fl::tween
