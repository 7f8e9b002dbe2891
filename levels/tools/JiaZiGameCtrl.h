#pragma once
// The chestnut level's frame game: the child drags the frame's parts onto
// their places. Play shows the game's panel (viewDisplay) and wakes its
// drag-to-change task; Finish (usually the StepFinish beside the task, when
// the last place is filled) hides the panel and tells the level
// "JiaZiGameOver", once a game.
//
// Left unset, the panel is the ViewDisplay on this object and the task the
// first RepeatedlyDragItemToChange below it.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace fl {

class RepeatedlyDragItemToChange;
class ViewDisplay;

class JiaZiGameCtrl : public Component {
    FL_COMPONENT(JiaZiGameCtrl, Component)

    // The operation the level's manager answers when the frame is placed.
    static constexpr const char* kLevelOp = "JiaZiGameOver";

    Handle<RepeatedlyDragItemToChange> repeatedlyDragItemToChange;
    Handle<ViewDisplay> viewDisplay;

    void awake() override;
    void Play();
    void Finish();

    void remapAfterClone(const CloneMap& map) override;

private:
    bool m_finished = false;
};

}  // namespace fl
