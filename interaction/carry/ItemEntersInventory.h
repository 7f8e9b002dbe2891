#pragma once
// The bag that swallows carried goods: Enter(item) spins the item upright,
// flies it to the opening (Entranc) in 0.1 s, plays soundName and copies the
// effect there, drops it to the inside point (Inner) in 0.1 s, hides the bag
// and destroys the item 0.3 s later; finishEvent is raised once per item
// swallowed.
//
// A second item entering before the first is gone destroys the first at once
// and raises finishEvent for it, so every item is counted exactly once.
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

#include <string>

namespace fl {

class GameObject;

class ItemEntersInventory : public Component {
    FL_COMPONENT(ItemEntersInventory, Component)

    Handle<GameObject> Entranc;
    Handle<GameObject> Inner;
    std::string soundName;
    // A template copied under effectDisplayPos as an item reaches the opening.
    Handle<GameObject> effectTemplate;
    // The bag's own object when not set.
    Handle<GameObject> effectDisplayPos;
    EventList<> finishEvent;
    Handle<GameObject> lastGoods;
    tween::Tween tweener1;
    tween::Tween tweener2;

    void Enter(GameObject* item);

    void remapAfterClone(const CloneMap& map) override;

private:
    void atEntrance(Handle<GameObject> item);
    void swallowed(Handle<GameObject> item);
    // Ends the item's stay: destroyed now, and counted once.
    void finishItem(GameObject* item);
};

}  // namespace fl
