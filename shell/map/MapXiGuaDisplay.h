#pragma once
// The watermelon house on the map: its window and its chimney, used only
// when both are stored.
#include "shell/map/MapLandmarkDisplay.h"

namespace fl {

class MapXiGuaDisplay : public MapLandmarkDisplay {
    FL_COMPONENT(MapXiGuaDisplay, MapLandmarkDisplay)

    Handle<GameObject> menChuangPack;  // windows
    Handle<GameObject> yanTongPack;    // chimneys

    void ShowDecorations() override;
    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
