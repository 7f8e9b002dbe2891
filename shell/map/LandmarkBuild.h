#pragma once
// A landmark as the map draws it, built in one call: its base picture with
// the decoration groups behind and in front of it as the catalogue says,
// each place of a group an object of its own whose children are the group's
// items (item 0 showing until the stored choice says otherwise), and its
// display, wired to those groups, that dresses it from the stored choices.
// The landmark is transparent until its display shows it.
//
//   MapLandmarkDisplay* house = buildLandmark(Landmark::XiGua, "XiGua", parent, {-470, -170});
//   house->Show();   // the reveal
//
// The map builds its five landmarks with it; a level that shows the houses
// built so far builds them the same way.
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "shell/map/DecorationCatalogue.h"

#include <string>
#include <vector>

namespace fl {

class MapLandmarkDisplay;

struct LandmarkTree {
    GameObject* root = nullptr;
    // Per catalogue group, its group objects in place order.
    std::vector<std::vector<GameObject*>> groups;
};

// The landmark's pictures at `pos` in `parent`, sized as on the map.
LandmarkTree buildLandmarkTree(const std::string& name, GameObject* parent, const LandmarkDecorations& deco, Vec2 pos);

// The display of that landmark on its tree, its groups set (the bamboo
// house's back layer is the caller's to set).
MapLandmarkDisplay* addLandmarkDisplay(Landmark landmark, const LandmarkTree& tree);

// Both: the landmark built and its display added.
MapLandmarkDisplay* buildLandmark(Landmark landmark, const std::string& name, GameObject* parent, Vec2 pos);

}  // namespace fl
