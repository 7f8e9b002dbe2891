/*
 * Decides once per press whether a movement is sideways or vertical, and tells the listeners of
 * that direction. onPointerDown() arms the judgement and records the start; update() waits for
 * enough movement, calls Judge(), locks the list's other scroll direction and raises the event.
 * The listener counts weight the decision, so listeners have to be added and removed through the
 * methods here. Release is noticed by polling in update(), which then restores scrolling.
 */
#include "interaction/buttons/DragDirectionCheckBtn.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/scroll_rect.h"
#include "interaction/drag/PointerFollow.h"

#include <cmath>

namespace fl {

FL_REGISTER_COMPONENT(DragDirectionCheckBtn) { t.op("CheckEnd", &DragDirectionCheckBtn::CheckEnd); }

ListenerId DragDirectionCheckBtn::AddHorizontalListener(std::function<void()> action) {
    ++HorizontalEventCount;
    return HorizontalEvent.addListener(std::move(action));
}

ListenerId DragDirectionCheckBtn::AddVerticalListener(std::function<void()> action) {
    ++VerticalEventCount;
    return VerticalEvent.addListener(std::move(action));
}

void DragDirectionCheckBtn::RemoveHorizontalListener(ListenerId id) {
    const std::size_t before = HorizontalEvent.listenerCount();
    HorizontalEvent.removeListener(id);
    // The count drops only if a listener really went, so an unknown or already removed id does not
    // skew Judge().
    if (HorizontalEvent.listenerCount() < before && HorizontalEventCount > 0) --HorizontalEventCount;
}

void DragDirectionCheckBtn::RemoveVerticalListener(ListenerId id) {
    const std::size_t before = VerticalEvent.listenerCount();
    VerticalEvent.removeListener(id);
    if (VerticalEvent.listenerCount() < before && VerticalEventCount > 0) --VerticalEventCount;
}

void DragDirectionCheckBtn::CheckEnd() { mouseMoveCheck = false; }

DragDirectionCheckBtn::Judgement DragDirectionCheckBtn::Judge(Vec2 d, int horizontalCount, int verticalCount) {
    float wx = 1, wy = 1;
    if (horizontalCount >= 1 && verticalCount == 0) {
        wx = 1;
        wy = kBias;
    } else if (verticalCount >= 1 && horizontalCount == 0) {
        wx = kBias;
        wy = 1;
    }
    const float ax = std::fabs(d.x), ay = std::fabs(d.y);
    // With only horizontal listeners, (20, 5) compares 20 with 15 and is Horizontal, while (12, 5)
    // fails both tests and is None. With only vertical ones, (5, 12) compares 15 with 12 and is
    // still Horizontal; (5, 20) is Vertical. With listeners on both or neither, the larger axis
    // wins and a tie is None.
    if (wx * ax > wy * ay) return Judgement::Horizontal;
    if (ax < ay) return Judgement::Vertical;
    return Judgement::None;
}

void DragDirectionCheckBtn::awake() {
    if (!scrollRect)
        if (auto* list = gameObject().getComponentInParent<ui::ScrollRect>(true)) scrollRect = list;
    if (ui::ScrollRect* list = scrollRect.get()) {
        // Remembers the directions that were on at start-up, so restoreScrolling() never enables
        // one the list did not have.
        checkVertical = list->vertical;
        checkHorizontal = list->horizontal;
    }
}

void DragDirectionCheckBtn::onPointerDown(ui::PointerEventData&) {
    mouseMoveCheck = true;
    const Vec2 p = input().pointerPosition();
    mouseStartPos = {p.x, p.y, 0};
    isPointerDown = true;
}

void DragDirectionCheckBtn::restoreScrolling() {
    if (ui::ScrollRect* list = scrollRect.get()) {
        if (checkVertical) list->vertical = true;
        if (checkHorizontal) list->horizontal = true;
    }
}

void DragDirectionCheckBtn::update() {
    if (isPointerDown && !pointer::held()) {
        isPointerDown = false;
        restoreScrolling();
    }
    if (!mouseMoveCheck || !isPointerDown) return;
    const Vec2 p = input().pointerPosition();
    const Vec2 d{p.x - mouseStartPos.x, p.y - mouseStartPos.y};
    if (std::fabs(d.x) < kDeadZone && std::fabs(d.y) < kDeadZone) return;
    // A jump leaves the judgement pending, and distance is still measured from the press: at (120,
    // 0) nothing happens, but coming back to (60, 0) is judged.
    if (std::hypot(d.x, d.y) > kJump) return;
    // Cleared before the listeners run, so one press raises at most one event.
    mouseMoveCheck = false;
    switch (Judge(d, HorizontalEventCount, VerticalEventCount)) {
    case Judgement::Horizontal:
        log::info("左右");
        if (ui::ScrollRect* list = scrollRect.get(); list && checkVertical) list->vertical = false;
        HorizontalEvent.invoke();
        break;
    case Judgement::Vertical:
        log::info("上下");
        if (ui::ScrollRect* list = scrollRect.get(); list && checkHorizontal) list->horizontal = false;
        VerticalEvent.invoke();
        break;
    case Judgement::None: break;
    }
}

void DragDirectionCheckBtn::remapAfterClone(const CloneMap& map) { scrollRect = map.remap(scrollRect); }

}  // namespace fl
