#pragma once
// The chestnut house on the map: the cushion on its porch seat, as stored.
#include "shell/map/MapLandmarkDisplay.h"

namespace fl {

class MapLiZiDisplay : public MapLandmarkDisplay {
    FL_COMPONENT(MapLiZiDisplay, MapLandmarkDisplay)

    Handle<GameObject> zuoDianPack;  // seat cushions

    void ShowDecorations() override;
    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
