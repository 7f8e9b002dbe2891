/*
 * Moves an object through waypoints at a pace set by distance rather than by the number of points.
 * path() checks the input and launches a Path, whose begin() puts the start before the waypoints
 * and has PathShape measure each leg. apply() then asks the shape for the point at the eased share
 * of the total length. pathPoint() uses the same shape without any object.
 */
#include "engine/tween/path.h"

#include "engine/core/log.h"
#include "engine/tween/factory.h"
#include "engine/tween/transform_property.h"

#include <algorithm>

namespace fl::tween {

using namespace detail;

namespace {

// A point on the smooth curve between b and c (a and d are their neighbours).
Vec3 curvePoint(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float s) {
    // A uniform Catmull-Rom segment: s = 0 gives exactly b and s = 1 exactly c, so neighbouring
    // legs meet. The slope at b is (c - a) / 2, which the previous leg shares, so there is no
    // corner.
    float s2 = s * s, s3 = s2 * s;
    return (b * 2 + (c - a) * s + (a * 2 - b * 5 + c * 4 - d) * s2 + (b * 3 - a - c * 3 + d) * s3) * 0.5f;
}

// A path's points with the length of each leg, measured once when it starts.
class PathShape {
public:
    void build(std::vector<Vec3> points, PathKind kind) {
        m_points = std::move(points);
        m_kind = kind;
        // Running totals, one per leg, that never decrease; at() relies on this for its binary
        // search. With fewer than two points there are no legs.
        m_ends.clear();
        float total = 0;
        for (std::size_t i = 0; i + 1 < m_points.size(); ++i) {
            total += legLength(i);
            m_ends.push_back(total);
        }
    }

    Vec3 at(float t) const {
        if (m_points.empty()) return {};
        float total = m_ends.empty() ? 0 : m_ends.back();
        // Also covers a single point and points that all coincide, where there is no length to
        // divide.
        if (t >= 1 || total <= 0) return m_points.back();
        if (t <= 0) return m_points.front();
        float dist = t * total;
        // Finds the first leg that ends at or beyond dist. With legs of length 3 and 1, m_ends is
        // {3, 4}; t = 0.875 gives dist = 3.5, so leg 1 is taken with s = (3.5 - 3) / 1 = 0.5.
        std::size_t leg = static_cast<std::size_t>(std::lower_bound(m_ends.begin(), m_ends.end(), dist) - m_ends.begin());
        leg = std::min(leg, m_ends.size() - 1);
        float legStart = leg == 0 ? 0 : m_ends[leg - 1];
        float len = m_ends[leg] - legStart;
        // A leg between equal points has no length; its end is used instead of dividing by zero.
        // On a curve, s is the curve's parameter, so speed may vary a little within a leg.
        float s = len > 0 ? (dist - legStart) / len : 1;
        return onLeg(leg, s);
    }

private:
    Vec3 onLeg(std::size_t i, float s) const {
        const Vec3& b = m_points[i];
        const Vec3& c = m_points[i + 1];
        if (m_kind == PathKind::Linear) return Vec3::lerp(b, c, s);
        // The first and last legs lack an outer neighbour, so their own end point stands in for
        // it.
        const Vec3& a = i > 0 ? m_points[i - 1] : b;
        const Vec3& d = i + 2 < m_points.size() ? m_points[i + 2] : c;
        return curvePoint(a, b, c, d, s);
    }

    float legLength(std::size_t i) const {
        if (m_kind == PathKind::Linear) return Vec3::distance(m_points[i], m_points[i + 1]);
        // A curved leg is measured as 16 straight chords, which can come out slightly short of the
        // true length. More samples cost time only when the shape is built.
        constexpr int kSamples = 16;
        float len = 0;
        Vec3 prev = m_points[i];
        for (int k = 1; k <= kSamples; ++k) {
            Vec3 p = onLeg(i, static_cast<float>(k) / kSamples);
            len += Vec3::distance(prev, p);
            prev = p;
        }
        return len;
    }

    std::vector<Vec3> m_points;
    std::vector<float> m_ends;  // distance from the first point to the end of each leg
    PathKind m_kind = PathKind::Linear;
};

class Path : public Tweener {
public:
    Path(GameObject* obj, Property p, std::vector<Vec3> waypoints, PathKind kind)
        : m_object(obj), m_property(p), m_waypoints(std::move(waypoints)), m_kind(kind) {}

    using Tweener::setFrom;
    bool setFrom(Vec3 v) override {
        m_from = v;
        m_hasFrom = true;
        return true;
    }

protected:
    void begin() override {
        GameObject* o = m_object.get();
        if (!o) return;
        std::vector<Vec3> points;
        points.reserve(m_waypoints.size() + 1);
        // The start becomes the first point, so even a single waypoint makes a leg. The waypoints
        // are copied, leaving m_waypoints intact.
        points.push_back(m_hasFrom ? m_from : readProperty(o->transform(), m_property));
        points.insert(points.end(), m_waypoints.begin(), m_waypoints.end());
        m_shape.build(std::move(points), m_kind);
    }

    void apply(float t, float eased, int) override {
        GameObject* o = m_object.get();
        if (!o) return;
        // The path has no points beyond its ends, so eases that overshoot, such as OutBack, wait
        // at the end instead of passing it. The tests on t make both ends exact whatever the ease
        // returns.
        writeProperty(o->transform(), m_property, m_shape.at(t >= 1 ? 1 : (t <= 0 ? 0 : clamp01(eased))));
    }

private:
    Handle<GameObject> m_object;
    Property m_property;
    std::vector<Vec3> m_waypoints;
    PathKind m_kind;
    Vec3 m_from;
    bool m_hasFrom = false;
    PathShape m_shape;
};

Tween path(const char* what, GameObject* obj, Property p, std::vector<Vec3> waypoints, float duration,
           PathKind kind) {
    duration = checkedDuration(duration, what);
    if (!checkTarget(obj, what)) return Tween{};
    if (waypoints.empty()) {
        log::warn("tween: {} got no waypoints; nothing will move", what);
        return Tween{};
    }
    return launch(std::make_unique<Path>(obj, p, std::move(waypoints), kind), duration, obj, channelOf(p));
}

}  // namespace

// Here the first point is the start itself. The points are copied and measured on every call, so
// sampling a long curve many times repeats that work. An empty list gives a default Vec3.
Vec3 pathPoint(const std::vector<Vec3>& points, PathKind kind, float t) {
    PathShape shape;
    shape.build(points, kind);
    return shape.at(t);
}

Tween pathTo(GameObject* obj, std::vector<Vec3> waypoints, float d, PathKind kind) {
    return path("pathTo", obj, Property::Position, std::move(waypoints), d, kind);
}
Tween localPathTo(GameObject* obj, std::vector<Vec3> waypoints, float d, PathKind kind) {
    return path("localPathTo", obj, Property::LocalPosition, std::move(waypoints), d, kind);
}

}  // namespace fl::tween
