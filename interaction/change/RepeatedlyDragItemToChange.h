#pragma once
// Wakes up a task where several items are dragged onto several targets (three
// leaves onto a tray, hooks onto ropes): Play() lets the items under
// DragItemParent take touches again and, with useAnim, sets each one
// breathing (1.1 to 0.9) to invite the player; every 2D collider under
// TargetParent comes back into play and takes touches. AnimStop() stops the
// breathing (AnimPlay() starts it once until then).
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace fl {

class GameObject;

class RepeatedlyDragItemToChange : public Component {
    FL_COMPONENT(RepeatedlyDragItemToChange, Component)

    Handle<GameObject> DragItemParent;
    Handle<GameObject> TargetParent;
    bool useAnim = true;
    bool isAnimPlaying = false;
    Handle<GameObject> particleTemplate;  // kept for scenes that set it; it changes nothing

    void Play();
    void AnimPlay();
    void AnimStop();

    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
