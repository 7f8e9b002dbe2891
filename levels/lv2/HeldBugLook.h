#pragma once
// The tweezers show the bug they hold. Beside the hand's ItemCarryHand (it
// hears the same "ShowItem" and "HideItem"): a bug taken off the cap puts its
// own picture into `held`; let go into the jar, it becomes the jar's next
// picture, so the jar shows the bugs in the order they came. A bug given
// back to the cap (the finger lifted) changes nothing in the jar.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace fl {

class ItemInventory;

namespace ui {
class Image;
}

class HeldBugLook : public Component {
    FL_COMPONENT(HeldBugLook, Component)

    Handle<ui::Image> held;
    Handle<ItemInventory> jar;

    void ShowItem();
    void HideItem();

    void remapAfterClone(const CloneMap& map) override;

private:
    Handle<ItemInventory> m_from;  // the bug's place on the cap
    Sprite m_bug;
};

}  // namespace fl
