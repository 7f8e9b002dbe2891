#pragma once
// A step completed once, when the moved object, dragged through its
// UIDragFSM (added when missing: it then snaps back to its start when a drag
// ends short of the target), comes nearer than targetDistance to the target
// (strictly, in the plane; 0 or less: the target's width, in world units).
// It then glides onto the target in 0.5 s and the sequence moves on.
// Switched on, the object pops in (scale 0 to 1 in 0.5 s). Without a target
// it logs "trigger is null" and never completes.
#include "engine/tween/tween.h"
#include "runtime/steps/UIInteractiveItem.h"

namespace fl {

class UIDragFSM;

class DragOneTime : public UIInteractiveItem {
    FL_COMPONENT(DragOneTime, UIInteractiveItem)

    static constexpr float kPopSeconds = 0.5f;
    static constexpr float kGlideSeconds = 0.5f;

    Handle<GameObject> targetPosGO;
    float targetDistance = 0;
    Handle<UIDragFSM> dragFSM;
    tween::Tween tweener;
    // Cleared for good once the target is reached.
    bool CanUsed = true;

    void Init() override;
    void SetEnable(bool value) override;
    void update() override;

    void remapAfterClone(const CloneMap& map) override;

private:
    UIDragFSM* drag();
};

}  // namespace fl
