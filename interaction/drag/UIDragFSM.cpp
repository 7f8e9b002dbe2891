/*
 * Moves UI objects with the finger in two ways. UIDragFSM is driven by drag events, or by update
 * once followMouse is set; both paths move it through follow and test through TriggerCheck, while
 * m_lifted records that it hangs under the canvas. UIDragAbility is driven by a press: Touch
 * raises its canvas and sets m_isDraging, then update keeps it on the finger until the lift.
 */
#include "interaction/drag/UIDragFSM.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "interaction/drag/PointerFollow.h"
#include "interaction/triggers/TriggerQuery.h"
#include "runtime/touch/PointerDown.h"

namespace fl {

FL_REGISTER_COMPONENT(UIDragFSM) {
    t.op("FollowMouseStart", &UIDragFSM::FollowMouseStart);
    t.op("FollowMouseEnd", &UIDragFSM::FollowMouseEnd);
    t.op("TriggerCheck", static_cast<void (UIDragFSM::*)()>(&UIDragFSM::TriggerCheck));
    t.op("SendEvent", &UIDragFSM::SendEvent);
}

void UIDragFSM::start() {
    if (TopLayerWhenDrag) {
        // The home parent is noted before a drag can change it. When no canvas is found above,
        // parentCanvas keeps the value it already had.
        parentTran = gameObject().parent();
        if (GameObject* parent = gameObject().parent())
            if (auto* c = parent->getComponentInParent<ui::Canvas>()) parentCanvas = &c->gameObject();
    }
    if (!mainGO) mainGO = &gameObject();
    if (UseStartPos) {
        const Vec2 p = transform().anchoredPosition();
        defaultPos = {p.x, p.y, 0};
    }
}

void UIDragFSM::follow() {
    const Vec3 p = pointer::world();
    const Vec3 now = transform().position();
    // World z is kept, unlike pointer::placeAt, which sets local z to 0.
    transform().setPosition({p.x, p.y, now.z});
}

void UIDragFSM::onBeginDrag(ui::PointerEventData&) {
    if (!isActiveAndEnabled()) return;
    if (TopLayerWhenDrag)
        if (GameObject* top = parentCanvas.get()) {
            transform().setParent(top, true);
            m_lifted = true;
        }
}

void UIDragFSM::onDrag(ui::PointerEventData&) {
    if (!isActiveAndEnabled()) return;
    isDraging = true;
    follow();
    if (isTriggerWithDraging) TriggerCheck();
}

void UIDragFSM::onEndDrag(ui::PointerEventData&) {
    if (!isActiveAndEnabled()) return;
    isDraging = false;
    // The drop point is read first, because the snap back would move the object away from it
    // before the check. The parent is restored before the snap, since an anchored position is
    // relative to the current parent.
    const Vec3 p = transform().position();
    putBack();
    if (ResetPosWhenDragEnd) transform().setAnchoredPosition({defaultPos.x, defaultPos.y});
    if (isTriggerWithDragEnd) TriggerCheck(p);
}

void UIDragFSM::putBack() {
    if (!m_lifted) return;
    m_lifted = false;
    if (GameObject* home = parentTran.get()) transform().setParent(home, true);
}

void UIDragFSM::onDisable() {
    // onEndDrag ignores a disabled component, so the drag has to be wound up here; otherwise a
    // lifted object would stay under the canvas.
    isDraging = false;
    followMouse = false;
    putBack();
}

void UIDragFSM::update() {
    if (isTriggerWithHover && isDraging) TriggerCheck();
    if (!followMouse) return;
    // The lift is tested before moving, so the frame that sees it neither follows nor checks.
    if (!pointer::held()) {
        followMouse = false;
        return;
    }
    follow();
    TriggerCheck();
}

void UIDragFSM::TriggerCheck() {
    GameObject* point = Point ? Point.get() : &gameObject();
    TriggerCheck(point->transform().position());
}

void UIDragFSM::TriggerCheck(Vec3 position) { triggers::activateFirstAt(position, castLayerMask, mainGO.get()); }

void UIDragFSM::remapAfterClone(const CloneMap& map) {
    Point = map.remap(Point);
    mainGO = map.remap(mainGO);
    parentTran = map.remap(parentTran);
    parentCanvas = map.remap(parentCanvas);
    // A copy made in mid-drag counts as not lifted, so putBack leaves it under the parent it was
    // given.
    m_lifted = false;
}

// ---- Picked up after a press

FL_REGISTER_COMPONENT(UIDragAbility) {
    t.op("Touch", &UIDragAbility::Touch);
    t.op("SetEnable", &UIDragAbility::SetEnable);
}

void UIDragAbility::start() {
    gameObject().getOrAddComponent<PointerDown>()->trigger.addListener([self = Handle<UIDragAbility>(this)] {
        if (UIDragAbility* drag = self.get()) drag->Touch();
    });
    canvas = gameObject().getOrAddComponent<ui::Canvas>();
    gameObject().getOrAddComponent<ui::GraphicRaycaster>();
}

void UIDragAbility::Touch() {
    if (!isEnable) return;
    m_isDraging = true;
    // With no canvas the cast gives null and the drag still runs, just without being raised.
    if (auto* c = dynamic_cast<ui::Canvas*>(canvas.get())) {
        c->overrideSorting = true;
        c->sortingOrder = kDragSortingOrder;
    }
}

void UIDragAbility::update() {
    if (!m_isDraging) return;
    // The lift is read from the finger's state, so a release that came in
    // the same frame as the press still ends the drag.
    if (!pointer::held()) {
        stop();
        return;
    }
    pointer::placeAt(&gameObject());
}

void UIDragAbility::stop() {
    m_isDraging = false;
    if (auto* c = dynamic_cast<ui::Canvas*>(canvas.get())) c->overrideSorting = false;
}

void UIDragAbility::SetEnable(bool value) {
    isEnable = value;
    // Switching on again does not resume the dropped drag; it takes a new press.
    if (!value) stop();
}

}  // namespace fl
