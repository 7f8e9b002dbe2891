/*
 * Feeds two kinds of data into a RecyclingList on the same object. awake installs a bindCell
 * callback; the setters then replace or edit Data and pass the new size to SetCount, which rebinds
 * the visible cells through that callback straight away. Data therefore has to be up to date
 * before SetCount runs. The second adapter also keeps a selected index, which is read at each bind
 * and pushed to the live cells when it changes.
 */
#include "dressup/lists/GridAdapters.h"

#include "dressup/lists/GridAdapterItems.h"
#include "dressup/lists/RecyclingList.h"
#include "dressup/typed/DressUpEvent.h"
#include "engine/core/game_object.h"

#include <algorithm>

namespace fl {

FL_REGISTER_COMPONENT(List1GridAdapter) { t.op("ClickDefaultBtn", &List1GridAdapter::ClickDefaultBtn); }
FL_REGISTER_COMPONENT(List2GridAdapter) {}

RecyclingList* List1GridAdapter::list() const { return gameObject().getComponent<RecyclingList>(); }
RecyclingList* List2GridAdapter::list() const { return gameObject().getComponent<RecyclingList>(); }

void List1GridAdapter::awake() {
    // SetItems belongs after this: cells laid out while bindCell is empty stay unfilled until the
    // next rebind. The handle lets the callback outlive the adapter and do nothing.
    if (RecyclingList* l = list())
        l->bindCell = [self = Handle<List1GridAdapter>(this)](GameObject* cell, int index) {
            List1GridAdapter* a = self.get();
            if (!a || index < 0 || index >= static_cast<int>(a->Data.size())) return;
            // Named after what they show, so that a scene (or a script) can find them.
            cell->setName("Class1Cell_" + std::string(DressTypeName(a->Data[index].type)));
            if (auto* item = cell->getComponent<Class1GridAdapterItem>()) item->SetData(a->Data[index]);
        };
}

void List1GridAdapter::SetItems(std::vector<DressClass1> items) {
    Data = std::move(items);
    if (RecyclingList* l = list()) l->SetCount(static_cast<int>(Data.size()));
}

void List1GridAdapter::AddItemsAt(int index, const std::vector<DressClass1>& items) {
    // Out-of-range positions are pulled in: with 5 entries, -3 inserts at the front and 99 at the
    // end.
    index = std::clamp(index, 0, static_cast<int>(Data.size()));
    Data.insert(Data.begin() + index, items.begin(), items.end());
    if (RecyclingList* l = list()) l->SetCount(static_cast<int>(Data.size()));
}

void List1GridAdapter::RemoveItemsFrom(int index, int count) {
    const int size = static_cast<int>(Data.size());
    if (index < 0 || index >= size || count <= 0) return;
    // The end is cut to the size: with 5 entries, index 3 and count 10 remove entries 3 and 4.
    Data.erase(Data.begin() + index, Data.begin() + std::min(size, index + count));
    if (RecyclingList* l = list()) l->SetCount(static_cast<int>(Data.size()));
}

void List1GridAdapter::ClickDefaultBtn() {
    if (Data.empty()) return;
    RecyclingList* l = list();
    GameObject* cell = l ? l->cellAt(0) : nullptr;
    if (auto* item = cell ? cell->getComponent<Class1GridAdapterItem>() : nullptr)
        item->BtnClick();
    else
        DressUpEvent::ChangeType(Data[0].type);  // the first cell is out of view: as if tapped
}

void List2GridAdapter::awake() {
    if (RecyclingList* l = list())
        l->bindCell = [self = Handle<List2GridAdapter>(this)](GameObject* cell, int index) {
            List2GridAdapter* a = self.get();
            if (!a || index < 0 || index >= static_cast<int>(a->Data.size())) return;
            auto* item = cell->getComponent<Class2GridAdapterItem>();
            if (!item) return;
            cell->setName("Class2Cell_" + std::to_string(a->Data[index].id));
            // The selection is passed at bind time, so a recycled cell takes the state of its new
            // entry and not of the one it showed before.
            item->SetData(a->Data[index], index == a->selectedIndex,
                          [self, index, h = Handle<Class2GridAdapterItem>(item)] {
                              // The glow moves before the click is handled. Adapter and cell are
                              // checked separately, as either may be gone by then.
                              if (List2GridAdapter* ad = self.get()) ad->Select(index);
                              if (Class2GridAdapterItem* c = h.get()) c->BtnClick();
                          });
        };
}

void List2GridAdapter::SetItems(std::vector<DressDataItem> items) {
    Data = std::move(items);
    // Reset before SetCount, whose rebind compares each index with it.
    selectedIndex = -1;
    if (RecyclingList* l = list()) l->SetCount(static_cast<int>(Data.size()));
}

void List2GridAdapter::Select(int index) {
    // Stored even without a list. Only live cells are touched below; the others pick the value up
    // when they are bound. An index of -1 turns off the glow of the live cells.
    selectedIndex = index;
    RecyclingList* l = list();
    if (!l) return;
    for (int i = 0; i < l->count(); ++i)
        if (GameObject* cell = l->cellAt(i))
            if (auto* item = cell->getComponent<Class2GridAdapterItem>())
                if (GameObject* glow = item->selectedLightGO.get()) glow->setActive(i == index);
}

}  // namespace fl
