#pragma once
// The transform values tweens drive, read and written as 3D vectors
// (internal), and the tween that moves one of them in a straight line.
#include "engine/core/game_object.h"
#include "engine/tween/animation.h"

#include <cstdint>

namespace fl::tween::detail {

enum class Property : std::uint8_t {
    Position,            // world
    LocalPosition,
    AnchoredPosition,    // a UI rectangle's, x and y
    AnchoredPosition3D,  // a UI rectangle's, with z
    LocalScale,
    LocalEuler,          // local rotation as Euler angles, as written (may pass 360°)
    Euler,               // world rotation as Euler angles
};

// Which components a tween drives; the others keep whatever they have.
enum Axes : std::uint8_t { AxisX = 1, AxisY = 2, AxisZ = 4, AllAxes = 7 };

Vec3 readProperty(const Transform& t, Property p);
void writeProperty(Transform& t, Property p, Vec3 v);
// Writes only the components in `axes`.
void writeAxes(Transform& t, Property p, std::uint8_t axes, Vec3 v);
Channel channelOf(Property p);

// A straight tween of one transform value: to an end ("to") or by a change
// ("by"), on all axes or some; incremental loops add the change again.
class PropertyTween : public Tweener {
public:
    PropertyTween(GameObject* obj, Property property, std::uint8_t axes, Vec3 value, bool relative);

    using Tweener::setFrom;
    bool setFrom(float v) override;
    bool setFrom(Vec2 v) override;
    bool setFrom(Vec3 v) override;

protected:
    void begin() override;
    void apply(float t, float eased, int steps) override;

private:
    Handle<GameObject> m_object;
    Property m_property;
    std::uint8_t m_axes;
    Vec3 m_value;  // the end, or the change when relative
    bool m_relative;
    bool m_hasFrom = false;
    Vec3 m_from;
    Vec3 m_to;
    Vec3 m_change;
};

// a at 0, b at 1, exactly.
inline Vec3 mixExact(Vec3 a, Vec3 b, float k) { return a * (1 - k) + b * k; }

}  // namespace fl::tween::detail
