#pragma once
// The typed catalogue's two grids over a RecyclingList on the same object:
// the category grid (List1GridAdapter: one cell per DressClass1) and the item
// grid (List2GridAdapter: one cell per item, one of them selected). Each
// binds its cells as the list scrolls.
#include "dressup/data/DressData.h"
#include "engine/core/component.h"

#include <vector>

namespace fl {

class RecyclingList;

class List1GridAdapter : public Component {
    FL_COMPONENT(List1GridAdapter, Component)

    std::vector<DressClass1> Data;

    void SetItems(std::vector<DressClass1> items);
    void AddItemsAt(int index, const std::vector<DressClass1>& items);
    void RemoveItemsFrom(int index, int count);
    // The first cell, tapped.
    void ClickDefaultBtn();
    RecyclingList* list() const;

    void awake() override;
};

class List2GridAdapter : public Component {
    FL_COMPONENT(List2GridAdapter, Component)

    std::vector<DressDataItem> Data;
    int selectedIndex = -1;

    // New items; nothing is selected.
    void SetItems(std::vector<DressDataItem> items);
    void Select(int index);
    RecyclingList* list() const;

    void awake() override;
};

}  // namespace fl
