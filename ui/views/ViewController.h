#pragma once
// Lets scene events show and hide the panel on the same object: Play() shows
// its ViewDisplay, End() hides it.
#include "engine/core/component.h"

namespace fl {

class ViewController : public Component {
    FL_COMPONENT(ViewController, Component)

    void Play();
    void End();
};

}  // namespace fl
