/*
 * Reveals the houses of the earlier levels one after another, as far as the stored progress
 * reaches, by setting a timer for each when the scene starts.
 */
#include "levels/lv5_2/Lv5_2MapDisplay.h"

#include "engine/core/log.h"
#include "levels/kit/After.h"
#include "shell/map/MapLandmarkDisplay.h"
#include "shell/progress/PlayerSaveData.h"

#include <array>

namespace fl {

FL_REGISTER_COMPONENT(Lv5_2MapDisplay) { t.op("Load", &Lv5_2MapDisplay::Load); }

void Lv5_2MapDisplay::start() { Load(); }

void Lv5_2MapDisplay::Load() {
    if (m_loaded) return;  // the houses are revealed once
    m_loaded = true;
    const int progress = PlayerSaveData::GetPassedLevel();
    const std::array<Handle<MapLandmarkDisplay>, 4> houses{xiGuaDisplay, moGuDisplay, nanGuaDisplay, liZiDisplay};
    // The array is in level order and its index is the progress a house needs. Progress 2 reveals
    // three houses, at 0.3, 1.0 and 1.7 s; a missing one leaves its slot empty and the later ones
    // keep their times.
    for (int i = 0; i < static_cast<int>(houses.size()) && i <= progress; ++i) {
        if (!houses[static_cast<std::size_t>(i)]) {
            log::warn("Lv5_2MapDisplay: the house of level {} is not in the scene", i + 1);
            continue;
        }
        const float at = kFirstReveal + kRevealGap * static_cast<float>(i);
        kit::after(this, at, [house = houses[static_cast<std::size_t>(i)]](Lv5_2MapDisplay&) {
            if (MapLandmarkDisplay* d = house.get()) d->Show();
        });
    }
}

void Lv5_2MapDisplay::remapAfterClone(const CloneMap& map) {
    xiGuaDisplay = map.remap(xiGuaDisplay);
    moGuDisplay = map.remap(moGuDisplay);
    nanGuaDisplay = map.remap(nanGuaDisplay);
    liZiDisplay = map.remap(liZiDisplay);
}

}  // namespace fl
