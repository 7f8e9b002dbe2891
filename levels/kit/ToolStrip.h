#pragma once
// The level's tool strip: a wooden panel on the right of the 4:3 middle with
// a row of round slots from top to bottom, each holding one tool (the tool
// root rests at its slot's origin, so a tool sent home goes back there).
//
// Two kinds, as the level's controller expects: a strip that comes and goes
// as one piece (a ViewItemDisplay sliding in from the right, the panel's
// picture on the strip itself), or a panel of elements (a ViewDisplay whose
// elements are the picture "Panel" and each "SlotN", which slide in one
// after the other).
//
//   UIView                 (ViewItemDisplay or ViewDisplay)
//     Panel                the wooden panel
//     Slot1 .. SlotN       the round slot backdrops; tools go in them
#include "engine/core/game_object.h"
#include "engine/core/math.h"

#include <vector>

namespace fl::kit {

enum class StripKind {
    OnePiece,  // ViewItemDisplay{MoveRight}
    Elements,  // ViewDisplay, elements Panel and SlotN
};

struct ToolStripOptions {
    int slots = 5;
    StripKind kind = StripKind::OnePiece;
    bool hiddenAtStart = true;
};

struct ToolStrip {
    GameObject* view = nullptr;
    GameObject* panel = nullptr;
    std::vector<GameObject*> slots;
};

// Where the strip stands: inside the 4:3 middle, clear of the corners that
// hold buttons.
inline constexpr Vec2 kStripPos{620, 0};
inline constexpr float kSlotSpacing = 130;
inline constexpr Vec2 kSlotSize{124, 124};
// The size tool icons are drawn at in their slot.
inline constexpr Vec2 kToolSize{112, 112};

ToolStrip buildToolStrip(GameObject* canvas, const ToolStripOptions& options = {});

}  // namespace fl::kit
