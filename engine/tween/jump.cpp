/*
 * Builds tweens that carry an object along a straight line while adding a parabolic rise for each
 * hop. jump() checks the arguments and launches a Jump, which fixes its start in begin() and
 * writes the position in apply().
 */
#include "engine/tween/jump.h"

#include "engine/core/log.h"
#include "engine/tween/factory.h"
#include "engine/tween/transform_property.h"

#include <cmath>

namespace fl::tween {

using namespace detail;

namespace {

class Jump : public Tweener {
public:
    Jump(GameObject* obj, Property p, Vec3 to, float power, int jumps)
        : m_object(obj), m_property(p), m_to(to), m_power(power), m_jumps(jumps) {}

    using Tweener::setFrom;
    bool setFrom(Vec3 v) override {
        // A start given here takes the place of the object's own position, which begin() then does
        // not read.
        m_from = v;
        m_hasFrom = true;
        return true;
    }

protected:
    void begin() override {
        GameObject* o = m_object.get();
        if (o && !m_hasFrom) m_from = readProperty(o->transform(), m_property);
    }

    void apply(float t, float eased, int) override {
        GameObject* o = m_object.get();
        if (!o) return;
        // Writes the target itself, so the landing depends neither on the ease's last value nor on
        // rounding.
        if (t >= 1) {
            writeProperty(o->transform(), m_property, m_to);
            return;
        }
        Vec3 p = Vec3::lerp(m_from, m_to, eased);
        // Hops count plain time, not eased progress, so they last equally long under every ease.
        float hops = t * static_cast<float>(m_jumps);
        float u = hops - std::floor(hops);  // how far through the current hop
        // 4u(1 - u) is 0 at both ends of a hop and 1 in its middle. With 2 jumps and power 3, t =
        // 0.25 gives hops = 0.5, u = 0.5 and a rise of 3.
        p.y += m_power * 4 * u * (1 - u);
        writeProperty(o->transform(), m_property, p);
    }

private:
    Handle<GameObject> m_object;
    Property m_property;
    Vec3 m_to;
    float m_power;
    int m_jumps;
    Vec3 m_from;
    bool m_hasFrom = false;
};

Tween jump(const char* what, GameObject* obj, Property p, Vec3 to, float power, int jumps, float duration) {
    duration = checkedDuration(duration, what);
    if (!checkTarget(obj, what)) return Tween{};
    if (jumps < 1) {
        log::warn("tween: {} with {} jumps makes one", what, jumps);
        jumps = 1;
    }
    return launch(std::make_unique<Jump>(obj, p, to, power, jumps), duration, obj, channelOf(p));
}

}  // namespace

Tween localJumpTo(GameObject* obj, Vec3 to, float power, int jumps, float d) {
    return jump("localJumpTo", obj, Property::LocalPosition, to, power, jumps, d);
}
Tween jumpTo(GameObject* obj, Vec3 to, float power, int jumps, float d) {
    return jump("jumpTo", obj, Property::Position, to, power, jumps, d);
}

}  // namespace fl::tween
