#pragma once
// A spawner of things that cross the screen (birds, clouds, leaves): each
// Shot() copies a random template under a random export point and sends it
// along the export point's right axis, moveDistance world units in a random
// time between durationMin and durationMax, and removes it on arrival.
// moveDistance is set at start-up to 1.2 screen lengths (the longer side, x
// 0.01 world units per pixel), so whatever is shot leaves the screen.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

#include <vector>

namespace fl {

class EntityCreater : public Component {
    FL_COMPONENT(EntityCreater, Component)

    static constexpr float kScreensToCross = 1.2f;

    std::vector<Handle<GameObject>> templates;
    std::vector<Handle<GameObject>> exports;
    float durationMin = 0.0f;
    float durationMax = 0.0f;
    float moveDistance = 0.0f;

    void start() override;
    // Sends one copy on its way; the copy (null when nothing could be shot).
    GameObject* Shot();

    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
