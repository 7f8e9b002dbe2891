#pragma once
// A step that can send one named message to one object: SendEvent() (by
// name too) calls triggerEventName on triggerGO, which is expected to answer
// (nobody answering is logged). As a step it behaves like any other: it is
// switched on while current and waits for something to call NextStep().
#include "runtime/steps/UIInteractiveItem.h"

#include <string>

namespace fl {

class UIInteractiveTriggerItem : public UIInteractiveItem {
    FL_COMPONENT(UIInteractiveTriggerItem, UIInteractiveItem)

    Handle<GameObject> triggerGO;
    std::string triggerEventName = "Play";

    // Nothing without a triggerGO.
    void SendEvent();

    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
