/*
 * Hands the three stored names to five groups, in the order frame, window, wheels.
 */
#include "shell/map/MapNanGuaDisplay.h"

#include "shell/progress/SaveData.h"

namespace fl {

FL_REGISTER_COMPONENT(MapNanGuaDisplay) {}

void MapNanGuaDisplay::ShowDecorations() {
    const std::vector<std::string> chosen = SaveData::LoadNanGua();
    // Entries 0 to 2 are read below; with any other count the groups keep the state they had.
    if (chosen.size() != 3) return;
    showInGroups({cheJiaPack.get(), cheJiaPack2.get()}, chosen[0]);
    showInGroups({menChuangPack.get()}, chosen[1]);
    showInGroups({cheLunPack.get(), cheLunPack2.get()}, chosen[2]);
}

void MapNanGuaDisplay::remapAfterClone(const CloneMap& map) {
    cheJiaPack = map.remap(cheJiaPack);
    cheJiaPack2 = map.remap(cheJiaPack2);
    menChuangPack = map.remap(menChuangPack);
    cheLunPack = map.remap(cheLunPack);
    cheLunPack2 = map.remap(cheLunPack2);
}

}  // namespace fl
