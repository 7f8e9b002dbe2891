#pragma once
// Flattens a subtree: Run() sets the local depth (z) of the object and of
// everything below it to 0, leaving x and y alone.
#include "engine/core/component.h"

namespace fl {

class PositionZ20 : public Component {
    FL_COMPONENT(PositionZ20, Component)

    void Run();
};

}  // namespace fl
