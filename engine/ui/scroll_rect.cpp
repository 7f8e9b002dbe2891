/*
 * Moves a content rectangle inside a view by dragging, by scrollbars and by its own momentum. A
 * drag records where pointer and content started, and onDrag() places the content relative to that
 * start. lateUpdate() measures the speed during the drag, springs or glides the content after
 * release, and tells the bars and listeners when something changed. Bounds are compared in the
 * view's local space, while movement is written to the content's anchored position. offsetFor() is
 * the shared rule for how far content must move to cover the view again.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/camera.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scrollbar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fl::ui {
namespace {

float& on(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float at(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

// How far the content follows a pull of `over` beyond its end: less and less.
float rubberDelta(float over, float viewSize) {
    // The result nears viewSize without passing it: in a view of 100, a pull of 100 gives about 35
    // and a pull of 1000 about 85. A view without size would divide by zero.
    if (viewSize <= 0) return 0;
    const float sign = over < 0 ? -1.0f : 1.0f;
    return (1.0f - 1.0f / (std::abs(over) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

// A critically damped spring towards `target`.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below finite when the smoothing time is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // A polynomial close to exp(-x), which stays between 0 and 1 however long the frame was.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the step went past the target, for example from 0 towards 10 and out at 10.3. It
    // then stops there, so the spring does not swing back.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

}  // namespace

FL_REGISTER_COMPONENT(ScrollRect) {
    t.op("Stop", std::function<void(ScrollRect&, const Value&)>([](ScrollRect& s, const Value&) { s.stop(); }));
}

Transform* ScrollRect::viewTransform() const {
    if (GameObject* v = viewport.get()) return &v->transform();
    return &transform();
}

Transform* ScrollRect::contentTransform() const {
    GameObject* c = content.get();
    return c && c->transform().isRect() ? &c->transform() : nullptr;
}

ScrollRect::Bounds ScrollRect::viewBounds() const {
    const Rect r = viewTransform()->rect();
    return Bounds{r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::contentBounds() const {
    Transform* c = contentTransform();
    if (!c) return {};
    // Takes the corners into the view's space, so the content's own scale and rotation count in
    // the box.
    const Mat4 toView = viewTransform()->worldToLocal() * c->localToWorld();
    const Rect r = c->rect();
    const Vec2 corners[4] = {{r.x, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}};
    // Starts inside out, so the first corner sets both ends.
    Bounds b{Vec2{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
             Vec2{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    for (const Vec2& p : corners) {
        const Vec3 v = toView.transformPoint(Vec3(p, 0));
        b.min = {std::min(b.min.x, v.x), std::min(b.min.y, v.y)};
        b.max = {std::max(b.max.x, v.x), std::max(b.max.y, v.y)};
    }
    // Content smaller than the view counts as the view's size, grown about its pivot.
    const Bounds view = viewBounds();
    const Vec2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a) {
        const float excess = at(view.size(), a) - at(b.size(), a);
        if (excess > 0) {
            // With a view of 0 to 100, content at 60 to 100 and pivot 1, the excess is 60 and the
            // centre 80 - 30 = 50, so the bounds become 0 to 100. Short content resting against
            // its pivot's edge thus needs no correction.
            const float centre = (at(b.min, a) + at(b.max, a)) * 0.5f - excess * (at(pivot, a) - 0.5f);
            on(b.min, a) = centre - at(view.size(), a) * 0.5f;
            on(b.max, a) = centre + at(view.size(), a) * 0.5f;
        }
    }
    return b;
}

// Gives the correction for content that would be moved by delta, or zero where it still covers the
// view. contentBounds() is at least as large as the view, so at most one end of an axis shows a
// gap. Content starting at 10 in a view starting at 0 gives -10.
Vec2 ScrollRect::offsetFor(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Bounds view = viewBounds();
    const Bounds c = contentBounds();
    if (horizontal) {
        const float minOffset = view.min.x - (c.min.x + delta.x);
        const float maxOffset = view.max.x - (c.max.x + delta.x);
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        const float minOffset = view.min.y - (c.min.y + delta.y);
        const float maxOffset = view.max.y - (c.max.y + delta.y);
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::setContentPosition(Vec2 p) {
    Transform* c = contentTransform();
    if (!c) return;
    const Vec2 now = c->anchoredPosition();
    // A locked axis keeps its present value, whatever the caller worked out for it.
    if (!horizontal) p.x = now.x;
    if (!vertical) p.y = now.y;
    if (!(p == now)) c->setAnchoredPosition(p);
}

// A press stops gliding content at once, even if no drag follows.
void ScrollRect::onInitializePotentialDrag(PointerEventData&) { m_velocity = {}; }

void ScrollRect::onBeginDrag(PointerEventData& e) {
    Transform* c = contentTransform();
    if (!c) return;
    Vec2 local;
    // From where the finger went down, so the content stays under it.
    if (!screenToLocalPointInRectangle(*viewTransform(), e.pressPosition, local)) return;
    m_pointerStart = local;
    m_contentStart = c->anchoredPosition();
    // Set only once both starting points are recorded, since onDrag() relies on them.
    m_dragging = true;
}

void ScrollRect::onDrag(PointerEventData& e) {
    Transform* c = contentTransform();
    if (!m_dragging || !c) return;
    Vec2 local;
    if (!screenToLocalPointInRectangle(*viewTransform(), e.position, local)) return;
    // Worked out from the start of the drag, not from the last frame, so the rubber band's
    // shortening does not add up from frame to frame.
    Vec2 position = m_contentStart + (local - m_pointerStart);
    // contentBounds() reads where the content is now, so the wanted position is passed as a
    // difference from that.
    const Vec2 offset = offsetFor(position - c->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Bounds view = viewBounds();
        // The offset has put the content at its limit; this gives part of the pull back. Pulled
        // 100 too far in a view of 100, the offset is -100 and the content rests about 35 past its
        // end.
        if (offset.x != 0) position.x -= rubberDelta(offset.x, view.size().x);
        if (offset.y != 0) position.y -= rubberDelta(offset.y, view.size().y);
    }
    setContentPosition(position);
}

void ScrollRect::onEndDrag(PointerEventData&) { m_dragging = false; }

void ScrollRect::start() {
    GameObject& view = viewTransform()->gameObject();
    if (!view.getComponent<RectMask>()) view.addComponent<RectMask>();
    if (!contentTransform()) log::warn("scroll view \"{}\" has no content to scroll", name());
}

void ScrollRect::onEnable() {
    hookScrollbars(true);
    // Makes the next lateUpdate() refresh the bars without calling the listeners.
    m_hasPrev = false;
}

void ScrollRect::onDisable() {
    hookScrollbars(false);
    m_dragging = false;
    m_velocity = {};
}

void ScrollRect::hookScrollbars(bool hook) {
    // Unhooks through the remembered handles, because the public fields may already name other
    // bars.
    if (Scrollbar* h = m_hookedH.get()) h->onValueChanged.removeListener(m_hListener);
    if (Scrollbar* v = m_hookedV.get()) v->onValueChanged.removeListener(m_vListener);
    m_hookedH.reset();
    m_hookedV.reset();
    if (!hook) return;
    // The listeners hold a handle, not a bare pointer, and do nothing once the scroll view is
    // gone.
    Handle<ScrollRect> self(this);
    if (Scrollbar* h = horizontalScrollbar.get()) {
        m_hListener = h->onValueChanged.addListener([self](float v) {
            if (ScrollRect* s = self.get()) s->setNormalizedOn(0, v);
        });
        m_hookedH = h;
    }
    if (Scrollbar* v = verticalScrollbar.get()) {
        m_vListener = v->onValueChanged.addListener([self](float value) {
            if (ScrollRect* s = self.get()) s->setNormalizedOn(1, value);
        });
        m_hookedV = v;
    }
}

float ScrollRect::normalizedOn(int a) const {
    const Bounds view = viewBounds(), c = contentBounds();
    const float hidden = at(c.size(), a) - at(view.size(), a);
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (hidden <= 0.001f) return at(view.min, a) > at(c.min, a) + 0.001f ? 1.0f : 0.0f;
    // 0 is the left or bottom end, 1 the right or top. A view of 0 to 100 over content from -150
    // to 150 hides 200 and gives 150 / 200 = 0.75. Content pulled past an end gives values outside
    // 0 to 1.
    return (at(view.min, a) - at(c.min, a)) / hidden;
}

void ScrollRect::setNormalizedOn(int a, float value) {
    Transform* c = contentTransform();
    if (!c || !std::isfinite(value)) return;
    const Bounds view = viewBounds(), b = contentBounds();
    const float hidden = at(b.size(), a) - at(view.size(), a);
    // The inverse of normalizedOn(): in that example a value of 0.25 wants the content's low edge
    // at -50, so it moves by 100.
    const float wantMin = at(view.min, a) - value * hidden;
    Vec2 p = c->anchoredPosition();
    const float moved = wantMin - at(b.min, a);
    if (std::abs(moved) <= 0.01f) return;
    on(p, a) += moved;
    c->setAnchoredPosition(p);
    // Otherwise an earlier glide would carry the content away from the place just set.
    on(m_velocity, a) = 0;
}

Vec2 ScrollRect::normalizedPosition() const { return {normalizedOn(0), normalizedOn(1)}; }
void ScrollRect::setNormalizedPosition(Vec2 p) {
    setNormalizedOn(0, p.x);
    setNormalizedOn(1, p.y);
}
float ScrollRect::horizontalNormalizedPosition() const { return normalizedOn(0); }
void ScrollRect::setHorizontalNormalizedPosition(float v) { setNormalizedOn(0, v); }
float ScrollRect::verticalNormalizedPosition() const { return normalizedOn(1); }
void ScrollRect::setVerticalNormalizedPosition(float v) { setNormalizedOn(1, v); }

void ScrollRect::updateScrollbars(Vec2 offset) {
    const Bounds view = viewBounds(), c = contentBounds();
    auto sizeOn = [&](int a) {
        const float cs = at(c.size(), a);
        // The handle shrinks while the content is pulled past its end: a view of 100 over 400
        // gives 0.25, and 0.2 with an offset of 20.
        return cs > 0 ? clamp01((at(view.size(), a) - std::abs(at(offset, a))) / cs) : 1.0f;
    };
    if (Scrollbar* h = horizontalScrollbar.get()) {
        h->setSize(sizeOn(0));
        // With a notification, the bar's listener would come back into setNormalizedOn() and could
        // end the glide.
        h->setValueWithoutNotify(normalizedOn(0));
    }
    if (Scrollbar* v = verticalScrollbar.get()) {
        v->setSize(sizeOn(1));
        v->setValueWithoutNotify(normalizedOn(1));
    }
}

void ScrollRect::lateUpdate() {
    Transform* c = contentTransform();
    if (!c) return;
    // Notices bars exchanged while running and moves the listeners to the new ones.
    if (!(m_hookedH == horizontalScrollbar) || !(m_hookedV == verticalScrollbar)) {
        hookScrollbars(true);
        m_hasPrev = false;  // show the new bars where the content is
    }
    // Unscaled time keeps the scrolling alive when game time is slowed or paused.
    const float dt = Time::unscaledDeltaTime();
    const Vec2 offset = offsetFor({});
    // During a drag onDrag() alone places the content.
    if (!m_dragging && dt > 0 && (!(offset == Vec2{}) || !(m_velocity == Vec2{}))) {
        Vec2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && at(offset, a) != 0) {
                float speed = at(m_velocity, a);
                on(position, a) = smoothDamp(at(position, a), at(position, a) + at(offset, a), speed, elasticity, dt);
                // Speeds below 1 unit a second count as rest, so the motion comes to an end.
                if (std::abs(speed) < 1) speed = 0;
                on(m_velocity, a) = speed;
            } else if (inertia) {
                // The rate is what remains after one second, so the glide slows alike at any frame
                // rate: 0.25 leaves half after half a second.
                on(m_velocity, a) *= std::pow(decelerationRate, dt);
                if (std::abs(at(m_velocity, a)) < 1) on(m_velocity, a) = 0;
                on(position, a) += at(m_velocity, a) * dt;
            } else {
                on(m_velocity, a) = 0;
            }
        }
        if (!horizontal) m_velocity.x = 0;
        if (!vertical) m_velocity.y = 0;
        // Cuts the glide's step back to the limit before it is written, so clamped content never
        // shows a gap.
        if (movementType == MovementType::Clamped) position += offsetFor(position - c->anchoredPosition());
        setContentPosition(position);
    }
    if (m_dragging && inertia && dt > 0) {
        // Needs m_prevPosition from the previous update, so it must run before that is renewed
        // below.
        const Vec2 fresh = (c->anchoredPosition() - m_prevPosition) / dt;
        // Blends over several frames so one jerky frame does not decide the throw: at 0.02 s the
        // new speed counts for a fifth, from 0.1 s on it replaces the old.
        m_velocity = Vec2::lerp(m_velocity, fresh, std::min(1.0f, dt * 10.0f));
    }
    const Bounds view = viewBounds(), content = contentBounds();
    const Vec2 position = c->anchoredPosition();
    // Sizes are compared as well, because a resized view or content changes the bars even when the
    // position stays.
    if (!m_hasPrev || !(view == m_prevView) || !(content == m_prevContent) || !(position == m_prevPosition)) {
        updateScrollbars(offsetFor({}));
        // The first pass only sets the bars; there is no earlier state to have moved from.
        if (m_hasPrev) {
            onValueChanged.invoke(normalizedPosition());
            onContentMoved.invoke(position);
        }
        m_prevView = view;
        m_prevContent = content;
        m_prevPosition = position;
        m_hasPrev = true;
    }
}

}  // namespace fl::ui
