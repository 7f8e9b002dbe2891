#pragma once
// The pumpkin carriage on the map: its frame (drawn in two places), window
// and wheels (two), used only when all three are stored.
#include "shell/map/MapLandmarkDisplay.h"

namespace fl {

class MapNanGuaDisplay : public MapLandmarkDisplay {
    FL_COMPONENT(MapNanGuaDisplay, MapLandmarkDisplay)

    Handle<GameObject> cheJiaPack;     // frames
    Handle<GameObject> cheJiaPack2;
    Handle<GameObject> menChuangPack;  // windows
    Handle<GameObject> cheLunPack;     // wheels
    Handle<GameObject> cheLunPack2;

    void ShowDecorations() override;
    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
