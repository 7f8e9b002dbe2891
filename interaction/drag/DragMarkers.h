#pragma once
// Two components that carry a drag's set-up for scenes and do nothing
// themselves: DragToTrigger (a check point, a drag flag and a mask) and
// DragItemToTarget (a tool, its target or targets, an effect), read by
// nobody. Scenes may keep them beside the components that act.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/layers.h"

#include <string>
#include <vector>

namespace fl {

class DragToTrigger : public Component {
    FL_COMPONENT(DragToTrigger, Component)

    Handle<GameObject> Point;
    bool isDraging = false;
    physics2d::LayerMask castLayerMask = 0;

    void remapAfterClone(const CloneMap& map) override { Point = map.remap(Point); }
};

class DragItemToTarget : public Component {
    FL_COMPONENT(DragItemToTarget, Component)

    Handle<GameObject> DragItemGO;
    Handle<GameObject> TargetGO;
    std::vector<Handle<GameObject>> TargetGOs;
    std::string particleTemplate;

    void remapAfterClone(const CloneMap& map) override {
        DragItemGO = map.remap(DragItemGO);
        TargetGO = map.remap(TargetGO);
        for (auto& t : TargetGOs) t = map.remap(t);
    }
};

}  // namespace fl
