#pragma once
// A slider: a value between minValue and maxValue that the pointer sets by
// pressing and dragging along the slider. The fill rectangle stretches from
// the start to the value and the handle sits at the value (both placed by
// their anchors inside their parent, the slider's sliding area).
#include "engine/core/event_list.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"

namespace fl {
class GameObject;
}

namespace fl::ui {

class Slider : public Selectable, public InitializePotentialDragHandler, public DragHandler {
    FL_COMPONENT(Slider, Selectable)

    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Handle<GameObject> fillRect;
    Handle<GameObject> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    EventList<float> onValueChanged;

    float value() const { return m_value; }
    // Clamps (and rounds for whole numbers); calls onValueChanged when it changed.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float n);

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
    float m_offset = 0.0f;  // where the handle was taken, from its centre, in the area's units
};

}  // namespace fl::ui
