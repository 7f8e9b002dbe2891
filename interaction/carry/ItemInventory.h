#pragma once
// A container of units (a basket of seeds, a jar of milk): how many it holds,
// how many fit, and the pictures that show its fill level, bottom first.
// Picture i of n covers the band i/n .. (i+1)/n of the fill: fully shown
// above it, hidden below it, partly shown inside it.
//
// AddItem and RemoveItem change the count by one and do not clamp it: callers
// ask HaveItem / HaveSpace first. AddItem raises fullEvent when the container
// is full afterwards.
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/object.h"

#include <vector>

namespace fl {

class GameObject;

class ItemInventory : public Component {
    FL_COMPONENT(ItemInventory, Component)

    int itemCount = 0;
    int itemCountMax = 10;
    std::vector<Handle<GameObject>> displayArray;
    EventList<> fullEvent;

    void start() override;

    void AddItem();
    void RemoveItem();
    bool HaveItem() const { return itemCount > 0; }
    bool HaveSpace() const { return itemCount < itemCountMax; }
    bool IsFull() const { return itemCount >= itemCountMax; }
    // Every picture fades to its share of the fill over `time` (at once for 0).
    void UpdateDisplay(float time);
    void UpdateDisplayTest() { UpdateDisplay(0); }
    // How much of picture `i` shows for the current fill (0 .. 1).
    float DisplayAlpha(int i) const;

    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
