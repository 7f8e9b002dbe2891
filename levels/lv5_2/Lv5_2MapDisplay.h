#pragma once
// The houses built before the bamboo house, standing small at the back of
// the riverside: each is the map's landmark with its display, dressed with
// the decorations the player stored for it. At start they appear one after
// another, as far as the progress goes: the watermelon house from progress 0,
// the mushroom house from 1, the pumpkin carriage from 2, the chestnut house
// from 3; below 0 none. Each appears with the map's reveal (a fade, a burst
// and its chime), `kRevealGap` seconds after the one before.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace fl {

class MapLandmarkDisplay;

class Lv5_2MapDisplay : public Component {
    FL_COMPONENT(Lv5_2MapDisplay, Component)

    static constexpr float kFirstReveal = 0.3f;
    static constexpr float kRevealGap = 0.7f;

    Handle<MapLandmarkDisplay> xiGuaDisplay;
    Handle<MapLandmarkDisplay> moGuDisplay;
    Handle<MapLandmarkDisplay> nanGuaDisplay;
    Handle<MapLandmarkDisplay> liZiDisplay;

    void start() override;
    // Reads the progress and reveals the houses it reaches.
    void Load();

    void remapAfterClone(const CloneMap& map) override;

private:
    bool m_loaded = false;
};

}  // namespace fl
