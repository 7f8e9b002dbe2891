#pragma once
// Puts the object on its parent's origin (local position 0, depth 0 too)
// as soon as it is created: pieces laid out elsewhere in the scene snap home.
#include "engine/core/component.h"

namespace fl {

class AwakeStartPos : public Component {
    FL_COMPONENT(AwakeStartPos, Component)

    void awake() override;
};

}  // namespace fl
