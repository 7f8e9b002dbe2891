#pragma once
// Put on an item of a scrolling list: decides, once per press, whether the
// finger scrolls the list or pulls the item out of it.
//
// After the press, the first movement of at least 5 pixels (and not a jump
// of more than 100) is judged. A direction that has listeners must beat the
// other by a factor of 3 when the other has none (the other one being the
// list's own scrolling): sideways raises HorizontalEvent ("左右") and locks
// the list's up-down scrolling; up-down raises VerticalEvent ("上下") and
// locks its sideways scrolling. A movement that is neither ends the judgement
// for that press without raising anything. Lifting the finger gives the list
// back the scroll directions it had at start-up.
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"

namespace fl::ui {
class ScrollRect;
}

namespace fl {

class DragDirectionCheckBtn : public Component, public ui::PointerDownHandler {
    FL_COMPONENT(DragDirectionCheckBtn, Component)

    static constexpr float kDeadZone = 5.0f;    // pixels
    static constexpr float kJump = 100.0f;      // pixels
    static constexpr float kBias = 3.0f;

    EventList<> HorizontalEvent;
    EventList<> VerticalEvent;
    int HorizontalEventCount = 0;
    int VerticalEventCount = 0;
    bool mouseMoveCheck = false;
    Vec3 mouseStartPos;
    Handle<ui::ScrollRect> scrollRect;
    bool checkVertical = false;
    bool checkHorizontal = false;
    bool isPointerDown = false;
    bool StartDrag = false;  // kept for scenes that set it; it changes nothing

    ListenerId AddHorizontalListener(std::function<void()> action);
    ListenerId AddVerticalListener(std::function<void()> action);
    void RemoveHorizontalListener(ListenerId id);
    void RemoveVerticalListener(ListenerId id);
    // Drops a pending judgement.
    void CheckEnd();

    // What a movement of (dx, dy) pixels means with these listener counts:
    // 1 sideways, 2 up-down, 0 neither (a judgement is still made).
    enum class Judgement { None, Horizontal, Vertical };
    static Judgement Judge(Vec2 d, int horizontalCount, int verticalCount);

    void awake() override;
    void update() override;
    void onPointerDown(ui::PointerEventData& e) override;

    void remapAfterClone(const CloneMap& map) override;

private:
    void restoreScrolling();
};

}  // namespace fl
