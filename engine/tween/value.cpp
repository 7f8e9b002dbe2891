/*
 * Turns a getter, a setter and an end value into a running tween. The typed functions all end in
 * the value template, which checks its arguments, builds a ValueTween and hands it to launch; the
 * unbound forms get there through the bound ones with a null owner. Once the tween runs, begin
 * settles the start value and apply writes a mix of start and end through the setter.
 */
#include "engine/tween/value.h"

#include "engine/core/log.h"
#include "engine/tween/factory.h"

namespace fl::tween {

using namespace detail;

namespace {

// a at 0 and b at 1, exactly; beyond 1 it carries on by whole changes.
float mix(float a, float b, float k) { return a * (1 - k) + b * k; }
Vec2 mix(Vec2 a, Vec2 b, float k) { return a * (1 - k) + b * k; }
Vec3 mix(Vec3 a, Vec3 b, float k) { return a * (1 - k) + b * k; }
// Components are not clamped: mixing 0 and 1 at k = 1.1, as an overshooting ease can give, yields
// 1.1.
Color mix(Color a, Color b, float k) {
    return {mix(a.r, b.r, k), mix(a.g, b.g, k), mix(a.b, b.b, k), mix(a.a, b.a, k)};
}

// Works each value out from the stored start and end, so rounding errors do not build up from move
// to move. Going from 2 to 5 with eased 0.5 and steps 1 gives k = 1.5, so 2 × -0.5 + 5 × 1.5 =
// 6.5.
template <typename T>
class ValueTween : public Tweener {
public:
    ValueTween(std::function<T()> get, std::function<void(T)> set, T to)
        : m_get(std::move(get)), m_set(std::move(set)), m_to(to) {}

    using Tweener::setFrom;
    // The using line above keeps the base overloads visible, which this override would otherwise
    // hide.
    bool setFrom(T v) override {
        m_from = v;
        m_hasFrom = true;
        return true;
    }

protected:
    void begin() override {
        if (!m_hasFrom) m_from = m_get();
    }
    // Incremental loops carry on past the end by whole changes: from + change × (eased + steps).
    void apply(float, float eased, int steps) override { m_set(mix(m_from, m_to, eased + static_cast<float>(steps))); }

private:
    std::function<T()> m_get;
    std::function<void(T)> m_set;
    T m_to;
    T m_from{};
    bool m_hasFrom = false;
};

template <typename T>
Tween value(const char* what, const EngineObject* owner, Channel channel, std::function<T()> get,
            std::function<void(T)> set, T to, float duration) {
    duration = checkedDuration(duration, what);
    // An empty std::function throws when called, so it is turned away before launch.
    if (!get || !set) {
        log::warn("tween: {} needs both a getter and a setter; nothing will change", what);
        return Tween{};
    }
    // Null passes because the unbound forms send it on purpose.
    if (owner && !checkTarget(owner, what)) return Tween{};
    return launch(std::make_unique<ValueTween<T>>(std::move(get), std::move(set), to), duration, owner, channel);
}

}  // namespace

Tween floatTo(const EngineObject* owner, Channel channel, std::function<float()> get, std::function<void(float)> set,
              float to, float d) {
    return value<float>("floatTo", owner, channel, std::move(get), std::move(set), to, d);
}
Tween vec2To(const EngineObject* owner, Channel channel, std::function<Vec2()> get, std::function<void(Vec2)> set,
             Vec2 to, float d) {
    return value<Vec2>("vec2To", owner, channel, std::move(get), std::move(set), to, d);
}
Tween vec3To(const EngineObject* owner, Channel channel, std::function<Vec3()> get, std::function<void(Vec3)> set,
             Vec3 to, float d) {
    return value<Vec3>("vec3To", owner, channel, std::move(get), std::move(set), to, d);
}
Tween colorTo(const EngineObject* owner, Channel channel, std::function<Color()> get, std::function<void(Color)> set,
              Color to, float d) {
    return value<Color>("colorTo", owner, channel, std::move(get), std::move(set), to, d);
}

// With no owner to end the tween, whatever the lambdas refer to must outlive it.
Tween floatTo(std::function<float()> get, std::function<void(float)> set, float to, float d) {
    return floatTo(nullptr, Channel::Value, std::move(get), std::move(set), to, d);
}
Tween vec2To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float d) {
    return vec2To(nullptr, Channel::Value, std::move(get), std::move(set), to, d);
}
Tween vec3To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float d) {
    return vec3To(nullptr, Channel::Value, std::move(get), std::move(set), to, d);
}
Tween colorTo(std::function<Color()> get, std::function<void(Color)> set, Color to, float d) {
    return colorTo(nullptr, Channel::Value, std::move(get), std::move(set), to, d);
}

}  // namespace fl::tween
