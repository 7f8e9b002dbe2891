#pragma once
// Two looks of a target, swapped when it is touched: at start-up the nodes of
// tranArray1 are shown (group alpha 1) and those of tranArray2 hidden; every
// activation of the nearest TriggerActivation on this object or above shows
// tranArray2 and hides tranArray1, at once. Without a target above there is
// nothing to listen to (logged: a scene error).
#include "engine/core/component.h"

#include <vector>

namespace fl {

class DisplayChangeWithTrigger : public Component {
    FL_COMPONENT(DisplayChangeWithTrigger, Component)

    std::vector<Handle<GameObject>> tranArray1;
    std::vector<Handle<GameObject>> tranArray2;

    void start() override;
    // Shows the second look.
    void Change();

    // Scene set-up: when tranArray1 is empty or starts with an empty entry and
    // the object has more than one child, the first child is the look before
    // and the second the look after (made transparent).
    void EditorInit();

    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
