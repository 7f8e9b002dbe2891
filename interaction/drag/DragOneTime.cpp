/*
 * Watches a dragged object and completes the step when it gets close to its target. Init settles
 * the drag component and the reach, SetEnable switches dragging on with a pop-in, and update
 * measures the distance during a drag. On arrival, dragging is switched off and a glide takes
 * over, whose completion advances the sequence.
 */
#include "interaction/drag/DragOneTime.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/move.h"
#include "engine/tween/scale.h"
#include "interaction/drag/PointerFollow.h"
#include "interaction/drag/UIDragFSM.h"

namespace fl {

FL_REGISTER_COMPONENT(DragOneTime) {}

UIDragFSM* DragOneTime::drag() {
    if (!dragFSM) {
        GameObject* moved = This();
        UIDragFSM* found = moved->getComponent<UIDragFSM>();
        if (!found) {
            found = moved->addComponent<UIDragFSM>();
            // These settings go only to a component added here; one already on the object keeps
            // its own.
            found->ResetPosWhenDragEnd = true;
            found->UseStartPos = true;
        }
        dragFSM = found;
    }
    return dragFSM.get();
}

void DragOneTime::Init() {
    drag();
    GameObject* target = targetPosGO.get();
    if (!target) {
        log::info("trigger is null");
        return;
    }
    // The width is in UI units and the reach is measured in the world.
    if (targetDistance <= 0) targetDistance = pointer::uiToWorld(target->transform().width());
}

void DragOneTime::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    if (UIDragFSM* fsm = drag()) fsm->setEnabled(value);
    if (!value) return;
    // A tween left from an earlier turn must not run alongside the new pop-in.
    tweener.kill(false);
    GameObject* moved = This();
    moved->transform().setLocalScale({0, 0, 0});
    tweener = tween::scaleTo(moved, 1.0f, kPopSeconds);
}

void DragOneTime::update() {
    UIDragFSM* fsm = dragFSM.get();
    GameObject* target = targetPosGO.get();
    if (!CanUsed || !fsm || !fsm->isDraging || !target) return;
    GameObject* moved = This();
    const float distance = pointer::planarDistance(moved, target);
    log::debug("{}: {} from the target", name(), distance);
    // With a reach of 2, a distance of 2 still counts as outside and 1.9 as inside.
    if (distance >= targetDistance) return;
    // Cleared before the glide starts, so the next update cannot start a second one. SetEnable
    // does not set it again.
    CanUsed = false;
    log::info("InArea");
    // Dragging stops here, or it would compete with the glide for the object's position.
    fsm->setEnabled(false);
    tweener = tween::moveTo(moved, target->transform().position(), kGlideSeconds)
                  .onComplete([self = Handle<DragOneTime>(this)] {
                      if (DragOneTime* step = self.get()) step->NextStepWhileCurrent();
                  });
}

void DragOneTime::remapAfterClone(const CloneMap& map) {
    UIInteractiveItem::remapAfterClone(map);
    targetPosGO = map.remap(targetPosGO);
    dragFSM = map.remap(dragFSM);
    // The clone starts with no tween of its own instead of sharing the handle to this one's.
    tweener = {};
}

}  // namespace fl
