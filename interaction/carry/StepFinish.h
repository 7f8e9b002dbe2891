#pragma once
// Watches the targets of a game that are each finished by one touch
// (ItemFinish): at start-up it collects every ItemFinish under TargetParent
// (its own object when not set) and becomes their watcher; when the last one
// is finished it plays the cheer and sends finishMessage, once.
//
// In a drag-to-change game the watcher sits beside the game's component and
// TargetParent is the game's area of targets.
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
    bool m_finished = false;
};

}  // namespace fl
