#pragma once
// A sequence step that waits: `delayTime` seconds of game time after it
// starts, it completes and the sequence goes on. Switching the step off (the
// sequence restarting or finishing meanwhile) drops the wait, so a stale wait
// never pushes a restarted sequence on.
#include "runtime/steps/UIInteractiveItem.h"

namespace fl {

class DelayOneTime : public UIInteractiveItem {
    FL_COMPONENT(DelayOneTime, UIInteractiveItem)

    float delayTime = 1.0f;

    void Play() override;
    void NextStep() override;
    void SetEnable(bool value) override;
};

}  // namespace fl
