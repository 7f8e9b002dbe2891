#pragma once
// Buttons over the scene loader and the application: reload the scene, go to
// a named scene, quit.
#include "engine/core/component.h"

#include <string>

namespace fl {

// When it starts, makes the button on its object reload the active scene.
class ReloadScene : public Component {
    FL_COMPONENT(ReloadScene, Component)
    void start() override;
};

class GoScript : public Component {
    FL_COMPONENT(GoScript, Component)
    std::string ToScene;
    void GoToNextScene();
};

class closedemo : public Component {
    FL_COMPONENT(closedemo, Component)
    void CloseDemo();
};

}  // namespace fl
