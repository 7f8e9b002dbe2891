/*
 * Fades DisplayGoods in and out through its canvas group when ShowItem or HideItem is called, and
 * does nothing when no object is set.
 */
#include "interaction/carry/ItemCarryHand.h"

#include "engine/core/game_object.h"
#include "engine/tween/all.h"
#include "engine/ui/canvas_group.h"
#include "ui/helpers/MyUGUI.h"

namespace fl {

FL_REGISTER_COMPONENT(ItemCarryHand) {
    t.op("ShowItem", &ItemCarryHand::ShowItem);
    t.op("HideItem", &ItemCarryHand::HideItem);
}

void ItemCarryHand::start() {
    if (GameObject* g = DisplayGoods.get()) MyUGUI::FadeImmediate(g, 0);
}

void ItemCarryHand::ShowItem() {
    if (GameObject* g = DisplayGoods.get()) {
        tween::kill(MyUGUI::Group(g));
        MyUGUI::Fade(g, 1.0f, 0.5f);
    }
}

void ItemCarryHand::HideItem() {
    if (GameObject* g = DisplayGoods.get()) {
        // Stops a fade-in still running, as when the unit is put down within 0.5 s of its pick-up,
        // so that two fades do not work on the same group.
        tween::kill(MyUGUI::Group(g));
        MyUGUI::Fade(g, 0.0f, 0.5f);
    }
}

void ItemCarryHand::remapAfterClone(const CloneMap& map) { DisplayGoods = map.remap(DisplayGoods); }

}  // namespace fl
