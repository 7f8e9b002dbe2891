#pragma once
// A sequence step that runs the moved object along its path (the
// PathAnimation set up on it) from the path's start, and completes
// `duration` seconds later: by default when the object arrives, since a
// negative duration becomes the path's own. The path's arrival itself only
// logs "dopath finish": the step completes once, on its own clock, so a
// path that arrives while the step waits does not push the sequence on a
// second time. Switching the step off drops the wait.
#include "runtime/steps/UIInteractiveItem.h"

namespace fl {

class PathAnimation;

class PathMove : public UIInteractiveItem {
    FL_COMPONENT(PathMove, UIInteractiveItem)

    // Seconds from the start of the path to the completion of the step;
    // negative: the path's own duration.
    float duration = -1.0f;

    void Init() override;
    void SetEnable(bool value) override;
    void NextStep() override;

private:
    PathAnimation* path();
};

}  // namespace fl
