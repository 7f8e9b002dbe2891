/*
 * Reads and writes transform values as Vec3 under one Property key, and moves one of them along a
 * straight line. PropertyTween settles its start, end and change in begin, and apply then computes
 * each value from those rather than from the last frame. Writes go through writeAxes, which
 * protects the components the tween does not drive.
 */
#include "engine/tween/transform_property.h"

#include <cmath>

namespace fl::tween::detail {

Vec3 readProperty(const Transform& t, Property p) {
    switch (p) {
        case Property::Position: return t.position();
        case Property::LocalPosition: return t.localPosition();
        case Property::AnchoredPosition: return Vec3(t.anchoredPosition(), 0);
        case Property::AnchoredPosition3D: return t.anchoredPosition3D();
        case Property::LocalScale: return t.localScale();
        case Property::LocalEuler: return t.localEulerAngles();
        case Property::Euler: return t.eulerAngles();
    }
    return {};
}

void writeProperty(Transform& t, Property p, Vec3 v) {
    switch (p) {
        case Property::Position: t.setPosition(v); break;
        case Property::LocalPosition: t.setLocalPosition(v); break;
        case Property::AnchoredPosition: t.setAnchoredPosition(v.xy()); break;
        case Property::AnchoredPosition3D: t.setAnchoredPosition3D(v); break;
        case Property::LocalScale: t.setLocalScale(v); break;
        case Property::LocalEuler: t.setLocalEulerAngles(v); break;
        case Property::Euler: t.setEulerAngles(v); break;
    }
}

void writeAxes(Transform& t, Property p, std::uint8_t axes, Vec3 v) {
    // The other components are read afresh at each write, so changes made to them elsewhere during
    // the tween survive. With all axes driven, the read is skipped.
    if (axes != AllAxes) {
        Vec3 cur = readProperty(t, p);
        if (!(axes & AxisX)) v.x = cur.x;
        if (!(axes & AxisY)) v.y = cur.y;
        if (!(axes & AxisZ)) v.z = cur.z;
    }
    writeProperty(t, p, v);
}

Channel channelOf(Property p) {
    switch (p) {
        case Property::Position: return Channel::Position;
        case Property::LocalPosition: return Channel::LocalPosition;
        // Both anchored forms share a channel because they drive the same x and y.
        case Property::AnchoredPosition:
        case Property::AnchoredPosition3D: return Channel::AnchoredPosition;
        case Property::LocalScale: return Channel::Scale;
        case Property::LocalEuler: return Channel::LocalRotation;
        case Property::Euler: return Channel::Rotation;
    }
    return Channel::Value;
}

namespace {

Vec3 masked(Vec3 v, std::uint8_t axes) {
    return {axes & AxisX ? v.x : 0, axes & AxisY ? v.y : 0, axes & AxisZ ? v.z : 0};
}

bool isRotation(Property p) { return p == Property::LocalEuler || p == Property::Euler; }

}  // namespace

PropertyTween::PropertyTween(GameObject* obj, Property property, std::uint8_t axes, Vec3 value, bool relative)
    : m_object(obj), m_property(property), m_axes(axes), m_value(value), m_relative(relative) {}

// A single number fits a tween of one axis, where only that component of m_from is set and the
// rest are never written. On several axes it is accepted for scale alone; a refusal returns false
// and changes nothing.
bool PropertyTween::setFrom(float v) {
    switch (m_axes) {
        case AxisX: m_from.x = v; break;
        case AxisY: m_from.y = v; break;
        case AxisZ: m_from.z = v; break;
        default:
            if (m_property != Property::LocalScale) return false;
            m_from = {v, v, v};  // a uniform scale
    }
    m_hasFrom = true;
    return true;
}

bool PropertyTween::setFrom(Vec2 v) {
    // Two components suit only the 2D anchored position; accepting them elsewhere would set z to 0
    // unasked.
    if (m_property != Property::AnchoredPosition) return false;
    m_from = Vec3(v, 0);
    m_hasFrom = true;
    return true;
}

bool PropertyTween::setFrom(Vec3 v) {
    m_from = v;
    m_hasFrom = true;
    return true;
}

void PropertyTween::begin() {
    GameObject* o = m_object.get();
    if (!o) return;
    // The start is read here rather than in the constructor, so a delayed or sequenced tween
    // begins from where the object is by then.
    if (!m_hasFrom) m_from = readProperty(o->transform(), m_property);
    // A relative change counts from the start actually used: with a start of 5 set through setFrom
    // and a change of 2, the end is 7.
    m_to = m_relative ? m_from + m_value : m_value;
    // Axes not driven get a change of 0.
    m_change = masked(m_to - m_from, m_axes);
}

void PropertyTween::apply(float, float eased, int steps) {
    GameObject* o = m_object.get();
    if (!o) return;
    if (steps == 0) {
        // Mixing the two ends, instead of adding a share of the change, lands on m_to without
        // rounding error at eased 1.
        writeAxes(o->transform(), m_property, m_axes, mixExact(m_from, m_to, eased));
        return;
    }
    Vec3 added = m_change * static_cast<float>(steps);
    // Whole turns change nothing on screen; dropping them keeps an endlessly
    // turning object's angles small and precise.
    if (isRotation(m_property))
        added = {std::fmod(added.x, 360.0f), std::fmod(added.y, 360.0f), std::fmod(added.z, 360.0f)};
    writeAxes(o->transform(), m_property, m_axes, m_from + added + m_change * eased);
}

}  // namespace fl::tween::detail
