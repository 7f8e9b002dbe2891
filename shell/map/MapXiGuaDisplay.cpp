/*
 * Hands the two stored names to their groups, window first and chimney second.
 */
#include "shell/map/MapXiGuaDisplay.h"

#include "shell/progress/SaveData.h"

namespace fl {

FL_REGISTER_COMPONENT(MapXiGuaDisplay) {}

void MapXiGuaDisplay::ShowDecorations() {
    const std::vector<std::string> chosen = SaveData::LoadXiGua();
    // Both entries are read below; with any other count neither group is touched.
    if (chosen.size() != 2) return;
    showInGroups({menChuangPack.get()}, chosen[0]);
    showInGroups({yanTongPack.get()}, chosen[1]);
}

void MapXiGuaDisplay::remapAfterClone(const CloneMap& map) {
    menChuangPack = map.remap(menChuangPack);
    yanTongPack = map.remap(yanTongPack);
}

}  // namespace fl
