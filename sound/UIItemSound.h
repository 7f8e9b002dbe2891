#pragma once
// A sequence step that plays a sound and moves on at once.
#include "runtime/steps/UIInteractiveItem.h"

#include <string>

namespace fl {

class UIItemSound : public UIInteractiveItem {
    FL_COMPONENT(UIItemSound, UIInteractiveItem)

    std::string soundName;

    // Switches the step on, plays soundName and completes the step.
    void Play() override;
};

}  // namespace fl
