/*
 * Starts two clocks together in SetEnable(): the PathAnimation moves the object while a delayed
 * call by name completes the step, whether or not a path was found.
 */
#include "interaction/motion/PathMove.h"

#include "engine/core/log.h"
#include "interaction/motion/PathAnimation.h"

#include <algorithm>

namespace fl {

FL_REGISTER_COMPONENT(PathMove) {}

PathAnimation* PathMove::path() { return This()->getComponent<PathAnimation>(); }

void PathMove::Init() {
    PathAnimation* p = path();
    if (!p) {
        log::error("PathMove \"{}\": \"{}\" has no path to follow", name(), This()->name());
        return;
    }
    // The path's own listeners make way for the step's.
    p->onComplete.removeEveryListener();
    p->onComplete.addListener([] { log::debug("dopath finish"); });
    if (duration < 0) duration = p->duration;
}

void PathMove::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    cancelInvoke("NextStep");
    if (!value) return;
    if (PathAnimation* p = path())
        p->Restart();
    else
        log::error("PathMove \"{}\": \"{}\" has no path to follow; the step goes on without moving", name(),
                   This()->name());
    // Without a path, Init() returns before it replaces a negative duration, so -1 arrives here
    // and becomes 0.
    invoke("NextStep", std::max(duration, 0.0f));
}

void PathMove::NextStep() {
    // A call that comes before the wait is over drops the waiting one, which would otherwise
    // complete the step again.
    cancelInvoke("NextStep");
    UIInteractiveItem::NextStep();
}

}  // namespace fl
