#pragma once
// A marker of a place things go to (a drop spot, a stand-by place). With
// Auto2Root it moves itself, when created, directly under the top of its
// hierarchy, staying where it is in the world, so moving the object it was
// set up beside does not carry it along. `radius` and `alwaysDisplay` only
// matter to scene tools that draw the markers.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

#include <string>

namespace fl {

class TargetPos : public Component {
    FL_COMPONENT(TargetPos, Component)

    bool Auto2Root = false;
    float radius = 0.2f;
    bool alwaysDisplay = false;

    void awake() override;

    // A new marker object "targetPos" at the root of the scene.
    static GameObject* CreateTargetPosGO();
    // A new marker object `name` under `parent`, on its origin.
    static GameObject* CreateNewTran(const std::string& name, GameObject* parent);
};

}  // namespace fl
