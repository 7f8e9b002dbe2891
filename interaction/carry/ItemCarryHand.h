#pragma once
// The hand of a carrying game: shows the picture of the unit it holds.
// "ShowItem" fades DisplayGoods in and "HideItem" out, each over 0.5 s; it
// starts transparent.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace fl {

class GameObject;

class ItemCarryHand : public Component {
    FL_COMPONENT(ItemCarryHand, Component)

    Handle<GameObject> DisplayGoods;

    void start() override;
    void ShowItem();
    void HideItem();

    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
