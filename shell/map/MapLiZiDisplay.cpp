/*
 * Passes the single stored cushion name to one group, so there is no count to check first.
 */
#include "shell/map/MapLiZiDisplay.h"

#include "shell/progress/SaveData.h"

namespace fl {

FL_REGISTER_COMPONENT(MapLiZiDisplay) {}

void MapLiZiDisplay::ShowDecorations() { showInGroups({zuoDianPack.get()}, SaveData::LoadLiZi()); }

void MapLiZiDisplay::remapAfterClone(const CloneMap& map) { zuoDianPack = map.remap(zuoDianPack); }

}  // namespace fl
