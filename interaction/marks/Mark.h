#pragma once
// Marks a place in a scene (where a tool's tick appears, where something is
// put down); it does nothing itself.
#include "engine/core/component.h"

namespace fl {

class Mark : public Component {
    FL_COMPONENT(Mark, Component)
};

}  // namespace fl
