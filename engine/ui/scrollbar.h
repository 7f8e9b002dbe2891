#pragma once
// A scrollbar: a handle of `size` (0..1 of the bar) at `value` (0..1; for the
// usual bottom-to-top bar, 0 is the bottom and 1 the top), dragged by the
// pointer. Scroll views keep their bars in step with their content.
#include "engine/core/event_list.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"

namespace fl {
class GameObject;
}

namespace fl::ui {

class Scrollbar : public Selectable, public InitializePotentialDragHandler, public DragHandler {
    FL_COMPONENT(Scrollbar, Selectable)

    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Handle<GameObject> handleRect;
    Direction direction = Direction::BottomToTop;
    EventList<float> onValueChanged;

    float value() const { return m_value; }
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float size() const { return m_size; }
    void setSize(float s);

    void onPointerDown(PointerEventData& e) override;
    void onInitializePotentialDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEnable() override;

private:
    void set(float v, bool notify);
    void updateVisuals();
    void followPointer(Vec2 screen);
    int axis() const;
    bool reversed() const;

    float m_value = 0.0f;
    float m_size = 0.2f;
    float m_offset = 0.0f;
};

}  // namespace fl::ui
