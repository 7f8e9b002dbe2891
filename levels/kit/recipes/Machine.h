#pragma once
// The tube machine's panel as the levels show it: a pump on wheels with a
// lever, a tube and a jar; what it sucks out of a fruit travels through the
// tube as a chunk and fills the jar. The level's machine controller is given
// these parts (the chunk's and the jar's pictures are the fruit's colour).
//
//   <name>                 at `pos` in `parent`: the machine's controller goes here
//     View                 the panel (ViewItemDisplay, scales in and out)
//       JarFill            the jar's contents, a picture filled from the bottom (empty)
//       Chunk              the travelling chunk (hidden)
//       ChunkFrom, ChunkTo where it enters and leaves the tube
//       SwitchOff, SwitchOn   the lever, off and on (on hidden)
//       SwitchArrows       the lever's arrows round its foot, traced to run it
//
//   kit::MachinePanel panel = kit::buildMachinePanel("GuanZi", world, {-80, 40},
//                                                    {.chunk = "lv3/chunk", .jarFill = "lv3/jar_fill"});
#include "engine/core/game_object.h"
#include "engine/core/math.h"

#include <string>

namespace fl {
class ArrowOrbitBtn;
class ViewItemDisplay;
}  // namespace fl

namespace fl::kit {

struct MachineLook {
    std::string chunk;    // the travelling chunk
    std::string jarFill;  // the jar's contents
    std::string panel = "lv1_2/machine";
    std::string switchOff = "lv1_2/switch_off";
    std::string switchOn = "lv1_2/switch_on";
    float scale = 0.8f;   // the panel is drawn 1000 x 640
};

struct MachinePanel {
    GameObject* root = nullptr;
    ViewItemDisplay* view = nullptr;
    GameObject* jarFill = nullptr;
    GameObject* chunk = nullptr;
    GameObject* chunkFrom = nullptr;
    GameObject* chunkTo = nullptr;
    GameObject* switchOff = nullptr;
    GameObject* switchOn = nullptr;
    ArrowOrbitBtn* lever = nullptr;
};

MachinePanel buildMachinePanel(const std::string& name, GameObject* parent, Vec2 pos, const MachineLook& look);

}  // namespace fl::kit
