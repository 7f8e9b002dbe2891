#pragma once
// Sits on a child of a DragItem tool and tells the level which target the
// held tool has reached. While the tool is held (its pick-up event) the
// guide slides a hand towards the nearest remaining target; every frame the
// first target in targetTrans whose distance to checkPoint (the tool unless
// set) is strictly below `distance` (UI units, x 0.01) is reached:
//
//   the tool holds still (ActionStart), the message msgName goes to
//   msgTargetGO (or to the target's own receiver msgTargetGOs[i]) with the
//   tool as argument, and the target leaves the list with its receiver;
//   once msgTargetGOs is empty, finMsg is sent (with one receiver for all and
//   no list, after every target).
//
// The level plays its action and sends the tool home; the next pick-up
// looks again. Each target is reached once.
#include "engine/core/component.h"
#include "runtime/MyMessage.h"

#include <string>
#include <vector>

namespace fl {

class DragItem;

class ItemActionTrigger : public Component {
    FL_COMPONENT(ItemActionTrigger, Component)

    std::vector<Handle<GameObject>> targetTrans;
    std::vector<Handle<GameObject>> msgTargetGOs;
    Handle<GameObject> msgTargetGO;
    std::string msgName = "ActionStart";
    // UI units.
    float distance = 50;
    Handle<GameObject> checkPoint;
    MyMessage finMsg;
    Handle<DragItem> parentDragItem;
    bool isActive = false;

    void start() override;
    void update() override;

    // The tool was picked up.
    void Activate();
    // Scene set-up: a child "CheckPoint" at the centre when checkPoint is empty.
    void AddPoint();

    void remapAfterClone(const CloneMap& map) override;

private:
    void reach(std::size_t i);
};

}  // namespace fl
