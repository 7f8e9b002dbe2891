#pragma once
// Watches the targets of a game that are each finished by one touch
// (ItemFinish): at start-up it collects every ItemFinish under TargetParent
// and becomes their watcher; when the last one is finished it plays the
// cheer and sends finishMessage, once.
//
// In a drag-to-change game the watcher sits beside the game's component
// (RepeatedlyDragItemToChange) and, when TargetParent is not set, watches
// that game's TargetParent; with neither it watches its own object.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "runtime/MyMessage.h"

#include <vector>

namespace fl {

class ItemFinish;

class StepFinish : public Component {
    FL_COMPONENT(StepFinish, Component)

    Handle<GameObject> TargetParent;
    std::vector<Handle<ItemFinish>> items;
    MyMessage finishMessage;

    void start() override;
    void FinishCheck();
    // Whether every collected target is finished (false with none).
    bool AllFinished() const;

    void remapAfterClone(const CloneMap& map) override;

private:
    // Where the targets are: TargetParent, the game's, or this object.
    GameObject* watched() const;
    bool m_finished = false;
};

}  // namespace fl
