/*
 * Passes the single stored pattern name to one group, so there is no count to check first.
 */
#include "shell/map/MapMoGuDisplay.h"

#include "shell/progress/SaveData.h"

namespace fl {

FL_REGISTER_COMPONENT(MapMoGuDisplay) {}

void MapMoGuDisplay::ShowDecorations() { showInGroups({huaWenPack.get()}, SaveData::LoadMoGu()); }

void MapMoGuDisplay::remapAfterClone(const CloneMap& map) { huaWenPack = map.remap(huaWenPack); }

}  // namespace fl
