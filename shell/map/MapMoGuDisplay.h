#pragma once
// The mushroom house on the map: the pattern of its cap, as stored.
#include "shell/map/MapLandmarkDisplay.h"

namespace fl {

class MapMoGuDisplay : public MapLandmarkDisplay {
    FL_COMPONENT(MapMoGuDisplay, MapLandmarkDisplay)

    Handle<GameObject> huaWenPack;  // cap patterns

    void ShowDecorations() override;
    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
