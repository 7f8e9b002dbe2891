#pragma once
// What every level scene carries, in one call, so that a level's builder
// only adds its own world, tools and controllers:
//
//   Canvas_Main            (order 0)
//     BG                   the level's background, 2520 wide, covering every screen shape
//       PortraitScenery    in a portrait window only: "SkyAbove" on the background's top
//                          edge, "GroundBelow" under its bottom edge, their flat colours
//                          past them (ui/helpers/PortraitScenery.h)
//     World                the play area: everything the level moves
//     UIView               the tool strip (ToolStrip.h) with its slots
//   Canvas_Top             (order 50)
//     ProgressBar          hidden until a task that fills it begins
//     VictoryView          the victory panel (next: `nextScene`)
//     Guide                the pointing hand of the hints
//     MarkEffect           the flying tick celebration
//     SettingsMenu         the gear in the top-left corner (music, sound, home, map, language)
//   ParticleManager        the star, success and big-success bursts
//   GameStart              sends the level its "Play" half a second after the start
//                          (only when the scene gives `gameStart` a target)
//   Music                  the level's background music
//
// Dialogue panels go into Canvas_Main after the level's own objects, so they
// draw over the world and the strip (kit::dialoguePanel).
//
//   kit::LevelScaffold s = kit::buildLevelScaffold({.background = "lv1/bg",
//                                                   .above = {"lv1/sky_above"},
//                                                   .below = {"lv1/ground_below"},
//                                                   .nextScene = "Lv1_part2"});
//   ... build::picture("XiGua", s.world, "lv1/watermelon", ...)
//   s.gameStart->myMessage = MyMessage(logic, "Play");
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "levels/kit/ToolStrip.h"

#include <string>
#include <vector>

namespace fl {
class Guide;
class MyGameStart;
class ProgressBar2;
class VictoryView;
}  // namespace fl

namespace fl::kit {

// One side of a level's portrait scenery: its picture and the flat colour
// on past it to the screen's edge (clear: the background's edge row goes on).
struct LevelScenery {
    std::string sprite{};
    Color beyond = Color::clear();
};

struct LevelScaffoldOptions {
    std::string background{};
    // The scenery above and below the background in a portrait window.
    LevelScenery above{};
    LevelScenery below{};
    ToolStripOptions strip{};
    std::string nextScene = "Map";
    // A GameStart object (its message is the scene's to set).
    bool gameStart = true;
    std::string music = "bgm_level";
};

struct LevelScaffold {
    GameObject* mainCanvas = nullptr;
    GameObject* topCanvas = nullptr;
    GameObject* background = nullptr;
    GameObject* world = nullptr;
    ToolStrip strip;
    ProgressBar2* progressBar = nullptr;
    VictoryView* victory = nullptr;
    Guide* guide = nullptr;
    GameObject* markEffect = nullptr;
    GameObject* settings = nullptr;
    MyGameStart* gameStart = nullptr;
};

LevelScaffold buildLevelScaffold(const LevelScaffoldOptions& options);

}  // namespace fl::kit
