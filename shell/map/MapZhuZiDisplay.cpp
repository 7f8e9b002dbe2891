/*
 * Hands the three stored names to the railing, colour and ornament groups, in that order, and adds
 * the back layer to the objects the base class fades.
 */
#include "shell/map/MapZhuZiDisplay.h"

#include "shell/progress/SaveData.h"

namespace fl {

FL_REGISTER_COMPONENT(MapZhuZiDisplay) {}

void MapZhuZiDisplay::ShowDecorations() {
    const std::vector<std::string> chosen = SaveData::LoadZhuZi();
    // With any other count no group is touched, so a partly stored choice is never shown.
    if (chosen.size() != 3) return;
    showInGroups({lanGanPack.get(), lanGanPack2.get(), lanGanPack3.get()}, chosen[0]);
    showInGroups(yanSePackArray, chosen[1]);
    showInGroups(zhuangShiPackArray, chosen[2]);
}

std::vector<GameObject*> MapZhuZiDisplay::layers() {
    std::vector<GameObject*> out = MapLandmarkDisplay::layers();
    // Without a back layer the house still fades in alone.
    if (GameObject* back = houCeng.get()) out.push_back(back);
    return out;
}

void MapZhuZiDisplay::remapAfterClone(const CloneMap& map) {
    lanGanPack = map.remap(lanGanPack);
    lanGanPack2 = map.remap(lanGanPack2);
    lanGanPack3 = map.remap(lanGanPack3);
    for (auto& g : yanSePackArray) g = map.remap(g);
    for (auto& g : zhuangShiPackArray) g = map.remap(g);
    houCeng = map.remap(houCeng);
}

}  // namespace fl
