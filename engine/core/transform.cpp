/*
 * Turns local values into world matrices and back, and edits the object tree. World matrices are
 * cached and rebuilt on demand, so a change to a local value must mark the whole subtree dirty.
 * For rectangles the local position is derived from the parent's rectangle, which makes anchor,
 * pivot and size changes reach the children too. Parent links, child lists and scene roots live in
 * the game objects and scenes, and setParent keeps them in step.
 */
#include "engine/core/transform.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

#include <algorithm>

namespace fl {

GameObject* Transform::parent() const { return m_owner->m_parent; }

// Without a rectangle parent this is an empty rectangle at the origin, so anchors then add neither
// offset nor size.
Rect Transform::parentRect() const {
    GameObject* p = m_owner->m_parent;
    if (!p || !p->m_transform.m_isRect) return Rect{};
    return p->m_transform.rect();
}

// The point that the anchored position is measured from, in the parent's space. For a 200 by 100
// parent with a centred pivot, the parent's rectangle starts at (-100, -50); with both anchors at
// (1, 1) the result is (100, 50), its upper-right corner.
Vec2 Transform::anchorReference() const {
    Rect pr = parentRect();
    Vec2 a = m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot;
    return pr.min() + pr.size() * a;
}

Vec3 Transform::localPosition() const {
    if (!m_isRect) return m_pos;
    return Vec3(m_pos.xy() + anchorReference(), m_pos.z);
}

void Transform::setLocalPosition(Vec3 p) {
    // Undoes the offset added by localPosition, so m_pos holds the anchored position.
    if (m_isRect) p = Vec3(p.xy() - anchorReference(), p.z);
    if (p == m_pos) return;
    m_pos = p;
    markDirty();
}

void Transform::setLocalEulerAngles(Vec3 d) {
    // Kept as given, without wrapping: 450 reads back as 450.
    m_localEuler = d;
    markDirty();
}

void Transform::setLocalRotation(Quat q) { setLocalEulerAngles(q.normalized().toEuler()); }

void Transform::setLocalScale(Vec3 s) {
    m_localScale = s;
    markDirty();
}

Mat4 Transform::localMatrix() const { return Mat4::trs(localPosition(), localRotation(), m_localScale); }

const Mat4& Transform::localToWorld() const {
    if (m_dirty) {
        GameObject* p = m_owner->m_parent;
        // Recursion refreshes the dirty ancestors first. The parent's matrix stands on the left,
        // so the local transform is applied before it.
        m_world = p ? p->m_transform.localToWorld() * localMatrix() : localMatrix();
        m_dirty = false;
    }
    return m_world;
}

void Transform::setPosition(Vec3 p) {
    GameObject* par = m_owner->m_parent;
    setLocalPosition(par ? par->m_transform.worldToLocal().transformPoint(p) : p);
}

Quat Transform::rotation() const {
    Quat q = localRotation();
    // Composes rotations alone, from the parent up to the root, so scale in the chain has no
    // influence.
    for (GameObject* p = m_owner->m_parent; p; p = p->m_parent) q = p->m_transform.localRotation() * q;
    return q;
}

void Transform::setRotation(Quat q) {
    GameObject* p = m_owner->m_parent;
    // World rotation is parent times local, so the parent's inverse on the left leaves the local
    // part.
    setLocalRotation(p ? p->m_transform.rotation().inverse() * q : q);
}

Vec3 Transform::lossyScale() const {
    Vec3 s = m_localScale;
    // A plain product of the scales per axis; rotations between the levels are ignored.
    for (GameObject* p = m_owner->m_parent; p; p = p->m_parent) s = s * p->m_transform.m_localScale;
    return s;
}

void Transform::markDirty() {
    m_dirty = true;
    // Descends even when this transform is already dirty, so no descendant keeps an outdated
    // matrix.
    for (GameObject* c : m_owner->m_children) c->m_transform.markDirty();
}

void Transform::setParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == m_owner->m_parent) return;
    for (GameObject* p = newParent; p; p = p->m_parent)
        if (p == m_owner) return;  // never under one's own subtree
    // Matrix and size must be read while the old parent is still linked, since both depend on it.
    Mat4 world = localToWorld();
    Vec2 size = m_isRect ? rect().size() : Vec2{};
    // Leave the old parent (or the scene's roots).
    if (GameObject* old = m_owner->m_parent) {
        std::erase(old->m_children, m_owner);
    } else if (m_owner->m_scene) {
        std::erase(m_owner->m_scene->m_roots, m_owner);
    }
    m_owner->m_parent = newParent;
    if (newParent) {
        newParent->m_children.push_back(m_owner);
        Scene* s = newParent->m_scene;
        if (s != m_owner->m_scene) {
            m_owner->walk([s](const GameObject& o) {
                const_cast<GameObject&>(o).m_scene = s;
                return true;
            });
        }
    } else if (m_owner->m_scene) {
        // With no new parent, the object stays in its scene and becomes the last root.
        m_owner->m_scene->m_roots.push_back(m_owner);
    }
    markDirty();
    if (worldPositionStays) {
        // World is parent times local, so the inverse of the new parent's matrix recovers the
        // local one.
        Mat4 local = newParent ? newParent->m_transform.localToWorld().inverse() * world : world;
        Vec3 t, s;
        Quat q;
        local.decompose(t, q, s);
        m_localScale = s;
        m_localEuler = q.toEuler();
        if (m_isRect) {
            // Keep the rectangle's size under the new parent's rectangle.
            Vec2 stretch = (m_anchorMax - m_anchorMin) * parentRect().size();
            // The size delta is what remains after the stretched part. For a width of 100 under a
            // 200 wide parent with anchors 0 to 1, it becomes -100.
            m_sizeDelta = size - stretch;
        }
        m_pos = Vec3{};
        setLocalPosition(t);
        // Needed because scale and rotation were written directly, and setLocalPosition returns
        // early when the position is unchanged.
        markDirty();
    }
    Engine::instance().onParentChanged(m_owner);
}

int Transform::siblingIndex() const {
    // The empty fallback vector makes this expression yield a copy, which the reference keeps
    // alive. An object with neither parent nor scene gets index 0.
    const auto& list = m_owner->m_parent ? m_owner->m_parent->m_children
                                         : (m_owner->m_scene ? m_owner->m_scene->m_roots : std::vector<GameObject*>{});
    auto it = std::find(list.begin(), list.end(), m_owner);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::setSiblingIndex(int index) {
    std::vector<GameObject*>* list = nullptr;
    if (m_owner->m_parent)
        list = &m_owner->m_parent->m_children;
    else if (m_owner->m_scene)
        list = &m_owner->m_scene->m_roots;
    if (!list) return;
    std::erase(*list, m_owner);
    // Clamped after the removal, so the index counts positions among the other siblings, and the
    // size itself means last.
    index = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + index, m_owner);
}

// Far beyond any real list, so the clamp turns it into the end.
void Transform::setAsLastSibling() { setSiblingIndex(1 << 30); }

GameObject* Transform::root() const {
    GameObject* o = m_owner;
    while (o->m_parent) o = o->m_parent;
    return o;
}

void Transform::makeRect() {
    if (m_isRect) return;
    Vec3 lp = m_pos;
    m_isRect = true;
    // Cleared so that setLocalPosition can convert the old local position into an anchored one
    // under the new meaning of m_pos.
    m_pos = Vec3{};
    setLocalPosition(lp);
    markDirty();
}

void Transform::setAnchorMin(Vec2 a) { setAnchors(a, m_anchorMax); }
void Transform::setAnchorMax(Vec2 a) { setAnchors(m_anchorMin, a); }

void Transform::setAnchors(Vec2 mn, Vec2 mx) {
    // Anchored position and size delta stay as they are, so the rectangle may move or change size.
    m_anchorMin = mn;
    m_anchorMax = mx;
    markDirty();
}

void Transform::setPivot(Vec2 p) {
    // The rectangle shifts around its origin: at width 100, going from pivot 0.5 to 0 moves the
    // left edge from -50 to 0 in local space.
    m_pivot = p;
    markDirty();
}

void Transform::setSizeDelta(Vec2 s) {
    m_sizeDelta = s;
    markDirty();
}

void Transform::setAnchoredPosition(Vec2 p) {
    m_pos = Vec3(p, m_pos.z);
    markDirty();
}

void Transform::setAnchoredPosition3D(Vec3 p) {
    m_pos = p;
    markDirty();
}

void Transform::setSize(Vec2 size) {
    Vec2 stretch = (m_anchorMax - m_anchorMin) * parentRect().size();
    setSizeDelta(size - stretch);
}

Rect Transform::rect() const {
    // Recurses up through the rectangle parents. With a 200 wide parent, anchors 0 to 1 and a size
    // delta of -20, the width is 180.
    Vec2 size = m_sizeDelta + (m_anchorMax - m_anchorMin) * parentRect().size();
    return Rect{-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

std::array<Vec3, 4> Transform::worldCorners() const {
    Rect r = rect();
    const Mat4& m = localToWorld();
    return {m.transformPoint({r.x, r.y, 0}), m.transformPoint({r.x, r.y + r.h, 0}),
            m.transformPoint({r.x + r.w, r.y + r.h, 0}), m.transformPoint({r.x + r.w, r.y, 0})};
}

void Transform::stretchToParent() {
    makeRect();
    // Where the children are in world space now, to put them back afterwards.
    std::vector<std::pair<GameObject*, Vec3>> kept;
    for (GameObject* c : m_owner->m_children) kept.emplace_back(c, c->m_transform.position());
    m_anchorMin = {0, 0};
    m_anchorMax = {1, 1};
    m_sizeDelta = {0, 0};
    m_pos = Vec3{};
    m_localScale = {1, 1, 1};
    markDirty();
    // Restores positions only; the children's own rotation and scale values are left alone.
    for (auto& [c, p] : kept) c->m_transform.setPosition(p);
}

void Transform::copyFrom(const Transform& o) {
    // The raw value is copied, so for a rectangle the same anchored position can give another
    // local position under a different parent. Owner and parent are not touched.
    m_pos = o.m_pos;
    m_localEuler = o.m_localEuler;
    m_localScale = o.m_localScale;
    m_isRect = o.m_isRect;
    m_anchorMin = o.m_anchorMin;
    m_anchorMax = o.m_anchorMax;
    m_pivot = o.m_pivot;
    m_sizeDelta = o.m_sizeDelta;
    markDirty();
}

}  // namespace fl
