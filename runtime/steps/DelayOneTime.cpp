/*
 * Waits by scheduling its own NextStep by name.
 */
#include "runtime/steps/DelayOneTime.h"

namespace fl {

FL_REGISTER_COMPONENT(DelayOneTime) {}

void DelayOneTime::Play() {
    UIInteractiveItem::Play();
    // Playing again restarts the wait instead of leaving two pending.
    cancelInvoke("NextStep");
    invoke("NextStep", delayTime);
}

void DelayOneTime::NextStep() {
    // If called early, the pending wait must not complete the step again.
    cancelInvoke("NextStep");
    UIInteractiveItem::NextStep();
}

void DelayOneTime::SetEnable(bool value) {
    if (!value) cancelInvoke("NextStep");
    UIInteractiveItem::SetEnable(value);
}

}  // namespace fl
