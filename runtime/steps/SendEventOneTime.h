#pragma once
// A sequence step that completes at once. It names an object and an event
// for the scene's reference, but raises nothing itself; a step without
// `triggerGO` logs "triggerGO is null".
#include "runtime/steps/UIInteractiveItem.h"

#include <string>

namespace fl {

class SendEventOneTime : public UIInteractiveItem {
    FL_COMPONENT(SendEventOneTime, UIInteractiveItem)

    Handle<GameObject> triggerGO;
    std::string eventName = "Play";

    void Play() override;
    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
