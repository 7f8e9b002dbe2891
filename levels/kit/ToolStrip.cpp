/*
 * Lays out a column of slots whose panel height follows from their number, then adds the one view
 * component that matches the requested kind. The caller gets the slots back from top to bottom and
 * puts the tools in them.
 */
#include "levels/kit/ToolStrip.h"

#include "engine/ui/image.h"
#include "ui/helpers/UiBuild.h"
#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"

#include <string>

namespace fl::kit {

ToolStrip buildToolStrip(GameObject* canvas, const ToolStripOptions& options) {
    ToolStrip strip;
    const float height = kSlotSpacing * static_cast<float>(options.slots) + 50;
    strip.view = build::node("UIView", canvas, kStripPos, {180, height});
    strip.panel = build::picture("Panel", strip.view, "kit/strip", {}, {180, height});
    strip.panel->getComponent<ui::Image>()->raycastTarget = false;
    // Centres the column on the strip: five slots give 130 * 4 / 2 = 260, so they stand at 260,
    // 130, 0, -130 and -260.
    const float top = kSlotSpacing * static_cast<float>(options.slots - 1) / 2;
    for (int i = 0; i < options.slots; ++i) {
        GameObject* slot = build::picture("Slot" + std::to_string(i + 1), strip.view, "kit/slot",
                                          {0, top - kSlotSpacing * static_cast<float>(i)}, kSlotSize);
        // The backdrop is only decoration and must not catch touches.
        slot->getComponent<ui::Image>()->raycastTarget = false;
        strip.slots.push_back(slot);
    }
    if (options.kind == StripKind::OnePiece) {
        auto* display = strip.view->addComponent<ViewItemDisplay>();
        display->displayAnimType = DisplayAnimType::MoveRight;
        display->HideAtStart = options.hiddenAtStart;
    } else {
        auto* display = strip.view->addComponent<ViewDisplay>();
        display->HideAtStart = options.hiddenAtStart;
        display->UseStartPos = false;  // the strip keeps its place on the right
    }
    return strip;
}

}  // namespace fl::kit
