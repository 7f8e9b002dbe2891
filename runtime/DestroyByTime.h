#pragma once
// Destroys its object `time` seconds (game time) after it starts: effects
// made for one burst clean themselves up. The wait is a delayed self-call,
// so it ends with the object and is not cancelled by the scene loader's
// clearing of pending delayed calls.
#include "engine/core/component.h"

namespace fl {

class DestroyByTime : public Component {
    FL_COMPONENT(DestroyByTime, Component)

    float time = 1.5f;

    void start() override;
    // Destroys the object now (the delayed self-call; callable by name).
    void DestorySelf();
};

}  // namespace fl
