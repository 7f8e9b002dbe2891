#pragma once
// The chestnut level's digging game: Play shows its close-up (the flesh in
// the doorway and the spoon); Finish (the flesh is dug out: the rubbed
// picture's finish message) hides it and tells the level ShaoZiGameOver,
// once a level.
//
// Left unset, the close-up is the ViewDisplay on this object.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace fl {

class ViewDisplay;

class Lv2WaGame : public Component {
    FL_COMPONENT(Lv2WaGame, Component)

    Handle<ViewDisplay> viewDisplay;

    void awake() override;
    void Play();
    void Finish();

    bool finished() const { return m_finished; }

    void remapAfterClone(const CloneMap& map) override;

private:
    bool m_finished = false;
};

}  // namespace fl
