#pragma once
// What a component implements to hear the pointer. The event system sends
// each event to the nearest object, from the touched graphic upwards, that
// has an enabled component implementing it (every such component on that
// object hears it).
#include "engine/core/math.h"
#include "engine/core/object.h"

#include <cstdint>

namespace fl {
class GameObject;
}

namespace fl::ui {

struct PointerEventData {
    std::int64_t pointerId = -1;  // the finger, or -1 for the mouse
    Vec2 position;                // screen pixels, y down
    Vec2 delta;                   // since the previous frame
    Vec2 pressPosition;           // where the press began
    Handle<GameObject> pointerEnter;     // the graphic under the pointer
    Handle<GameObject> rawPointerPress;  // the graphic hit by the press
    Handle<GameObject> pointerPress;     // the object that took the press
    Handle<GameObject> pointerDrag;      // the object that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;  // a handler may drag from the first pixel
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData& e) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData& e) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData& e) = 0;
};
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(PointerEventData& e) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(PointerEventData& e) = 0;
};
// Told when a press lands under it, before any drag: may turn off the drag threshold.
class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void onInitializePotentialDrag(PointerEventData& e) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(PointerEventData& e) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(PointerEventData& e) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(PointerEventData& e) = 0;
};

}  // namespace fl::ui
