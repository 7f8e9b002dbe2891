#pragma once
// The folding settings menu of every level (and of the demos that show it):
// a gear button in a corner of the screen unfolds music and sound switches,
// home (and, in a level, the map), and the language pills (中文 / English);
// the close button or a tap beside the menu folds it again. Choosing a
// language redraws every text at once and is stored.
//
//   GameObject* menu = kit::buildSettingsMenu(topCanvas, {.corner = build::kTopLeft, .mapEntry = true});
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "ui/helpers/UiBuild.h"

namespace fl::kit {

struct SettingsMenuOptions {
    // The screen corner the gear keeps to (build::kTopLeft ... kBottomRight).
    Vec2 corner = build::kTopRight;
    // A map button beside home (levels leave to the map as well as home).
    bool mapEntry = false;
    // The object's name (the scene tree's).
    const char* name = "SettingsMenu";
};

// The menu under `canvas` (best a top canvas of its own); returns its object.
GameObject* buildSettingsMenu(GameObject* canvas, const SettingsMenuOptions& options = {});

}  // namespace fl::kit
