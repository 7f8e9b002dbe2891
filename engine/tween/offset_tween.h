#pragma once
// A tween that shakes or punches a transform value around where it started
// and puts it back exactly there at the end (internal).
#include "engine/tween/transform_property.h"

namespace fl::tween::detail {

class OffsetTween : public Tweener {
public:
    OffsetTween(GameObject* obj, Property property) : m_object(obj), m_property(property) {}

    using Tweener::setFrom;
    bool setFrom(Vec3 v) override {
        m_start = v;
        m_hasFrom = true;
        return true;
    }

protected:
    // The offset from the start at eased progress `eased`.
    virtual Vec3 offset(float eased) const = 0;
    // Called once the start is known.
    virtual void prepare() {}

    void begin() final {
        GameObject* o = m_object.get();
        if (!o) return;
        if (!m_hasFrom) m_start = readProperty(o->transform(), m_property);
        prepare();
    }

    void apply(float t, float eased, int) final {
        GameObject* o = m_object.get();
        if (!o) return;
        bool atAnEnd = t <= 0 || t >= 1;
        writeProperty(o->transform(), m_property, atAnEnd ? m_start : m_start + offset(eased));
    }

private:
    Handle<GameObject> m_object;
    Property m_property;
    Vec3 m_start;
    bool m_hasFrom = false;
};

}  // namespace fl::tween::detail
