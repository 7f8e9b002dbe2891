#pragma once
// A scroll view: content that the pointer drags about inside a viewport that
// clips it (a RectMask is added to the viewport when it has none).
//
// Horizontal and vertical scrolling can be switched at any time. At the ends
// the content is held back (clamped), pulled back like a rubber band
// (elastic), or free (unrestricted). Let go while moving, it glides on and
// slows down (inertia); stop() halts it. The normalized position runs 0..1 on
// each axis: x 0 is the left end, y 0 the bottom and 1 the top, as on the
// vertical scrollbar. onValueChanged carries it whenever the content moved;
// onContentMoved carries the content's anchored position (UI units) then.
//
// A drag that starts on an item of the list, even a button or anything with a
// pointer-down handler, scrolls the list; that button then does not click.
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"

namespace fl {
class GameObject;
class Transform;
}  // namespace fl

namespace fl::ui {

class Scrollbar;

class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
    FL_COMPONENT(ScrollRect, Component)

    enum class MovementType { Unrestricted, Elastic, Clamped };

    Handle<GameObject> content;
    Handle<GameObject> viewport;  // none: the scroll view's own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;        // seconds to pull back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity left after a second
    Handle<Scrollbar> horizontalScrollbar;
    Handle<Scrollbar> verticalScrollbar;
    EventList<Vec2> onValueChanged;
    EventList<Vec2> onContentMoved;

    Vec2 velocity() const { return m_velocity; }
    void setVelocity(Vec2 v) { m_velocity = v; }
    // Halts any gliding.
    void stop() { m_velocity = {}; }
    bool dragging() const { return m_dragging; }

    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float v);

    void onInitializePotentialDrag(PointerEventData& e) override;
    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    Transform* viewTransform() const;
    Transform* contentTransform() const;
    Bounds viewBounds() const;
    Bounds contentBounds() const;
    Vec2 offsetFor(Vec2 delta) const;
    void setContentPosition(Vec2 p);
    float normalizedOn(int axis) const;
    void setNormalizedOn(int axis, float v);
    void updateScrollbars(Vec2 offset);
    void hookScrollbars(bool on);

    Vec2 m_velocity;
    bool m_dragging = false;
    Vec2 m_pointerStart;
    Vec2 m_contentStart;
    Vec2 m_prevPosition;
    Bounds m_prevContent, m_prevView;
    bool m_hasPrev = false;
    std::uint64_t m_hListener = 0, m_vListener = 0;
    Handle<Scrollbar> m_hookedH, m_hookedV;
};

}  // namespace fl::ui
