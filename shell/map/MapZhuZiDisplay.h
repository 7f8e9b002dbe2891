#pragma once
// The bamboo house on the map: its railing (three bays), its colour and its
// ornament (each in several places), used only when all three are stored.
// Its back layer `houCeng` is drawn apart from it and fades in with it.
#include "shell/map/MapLandmarkDisplay.h"

#include <vector>

namespace fl {

class MapZhuZiDisplay : public MapLandmarkDisplay {
    FL_COMPONENT(MapZhuZiDisplay, MapLandmarkDisplay)

    Handle<GameObject> lanGanPack;  // railings
    Handle<GameObject> lanGanPack2;
    Handle<GameObject> lanGanPack3;
    std::vector<Handle<GameObject>> yanSePackArray;      // colours
    std::vector<Handle<GameObject>> zhuangShiPackArray;  // ornaments
    Handle<GameObject> houCeng;

    void ShowDecorations() override;
    void remapAfterClone(const CloneMap& map) override;

protected:
    std::vector<GameObject*> layers() override;
};

}  // namespace fl
