#pragma once
// Where an object is: 3D local position, Euler rotation (degrees) and scale
// under its parent, drawn through a 2D orthographic projection. UI objects
// add a rectangle: anchors and pivot (0..1), size delta and anchored position
// in UI units; their local position follows from the parent's rectangle.
#include "engine/core/math.h"

#include <array>

namespace fl {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : m_owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *m_owner; }

    // Local values, relative to the parent.
    Vec3 localPosition() const;
    void setLocalPosition(Vec3 p);
    Vec3 localEulerAngles() const { return m_localEuler; }
    void setLocalEulerAngles(Vec3 degrees);
    Quat localRotation() const { return Quat::euler(m_localEuler); }
    void setLocalRotation(Quat q);
    Vec3 localScale() const { return m_localScale; }
    void setLocalScale(Vec3 s);

    // World values.
    Vec3 position() const { return localToWorld().translationPart(); }
    void setPosition(Vec3 p);
    Quat rotation() const;
    void setRotation(Quat q);
    Vec3 eulerAngles() const { return rotation().toEuler(); }
    void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }
    Vec3 lossyScale() const;

    const Mat4& localToWorld() const;
    Mat4 worldToLocal() const { return localToWorld().inverse(); }
    Mat4 localMatrix() const;
    Vec3 transformPoint(Vec3 local) const { return localToWorld().transformPoint(local); }
    Vec3 inverseTransformPoint(Vec3 world) const { return worldToLocal().transformPoint(world); }
    Vec3 transformVector(Vec3 v) const { return localToWorld().transformVector(v); }
    Vec3 right() const { return rotation().rotate({1, 0, 0}); }
    Vec3 up() const { return rotation().rotate({0, 1, 0}); }
    Vec3 forward() const { return rotation().rotate({0, 0, 1}); }

    // Hierarchy (the children themselves are kept by the game object).
    GameObject* parent() const;
    // Re-parents, by default keeping the world position, rotation and scale.
    void setParent(GameObject* newParent, bool worldPositionStays = true);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    GameObject* root() const;

    // UI rectangle.
    bool isRect() const { return m_isRect; }
    // Turns this transform into a UI rectangle (keeps its place).
    void makeRect();
    Vec2 anchorMin() const { return m_anchorMin; }
    Vec2 anchorMax() const { return m_anchorMax; }
    Vec2 pivot() const { return m_pivot; }
    Vec2 sizeDelta() const { return m_sizeDelta; }
    Vec2 anchoredPosition() const { return m_pos.xy(); }
    Vec3 anchoredPosition3D() const { return m_pos; }
    void setAnchorMin(Vec2 a);
    void setAnchorMax(Vec2 a);
    void setAnchors(Vec2 min, Vec2 max);
    void setPivot(Vec2 p);
    void setSizeDelta(Vec2 s);
    void setAnchoredPosition(Vec2 p);
    void setAnchoredPosition3D(Vec3 p);
    // Size in UI units along both axes (size delta plus the stretched part).
    void setSize(Vec2 size);
    // The rectangle in local space (its lower-left corner is -pivot × size).
    Rect rect() const;
    float width() const { return rect().w; }
    float height() const { return rect().h; }
    // World corners: lower-left, upper-left, upper-right, lower-right.
    std::array<Vec3, 4> worldCorners() const;
    // Anchors (0,0)-(1,1), size delta 0, anchored position 0, scale 1; the
    // children keep their place on screen.
    void stretchToParent();

    // Marks this transform and its subtree as moved (cached matrices are rebuilt).
    void markDirty();
    // Copies the local values (and rectangle) of another transform.
    void copyFrom(const Transform& o);

private:
    Rect parentRect() const;
    Vec2 anchorReference() const;
    GameObject* m_owner;
    Vec3 m_pos;  // local position; for a UI rectangle xy is the anchored position
    Vec3 m_localEuler;
    Vec3 m_localScale{1, 1, 1};
    bool m_isRect = false;
    Vec2 m_anchorMin{0.5f, 0.5f};
    Vec2 m_anchorMax{0.5f, 0.5f};
    Vec2 m_pivot{0.5f, 0.5f};
    Vec2 m_sizeDelta{100, 100};
    mutable Mat4 m_world;
    mutable bool m_dirty = true;
};

}  // namespace fl
