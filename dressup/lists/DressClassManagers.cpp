/*
 * Fills the grid adapters of the two catalogue lists and scrolls the recycling list that sits
 * beside each adapter. A sweep has two steps: a jump to the last cell and, 0.1 s later, a timed
 * glide back to the first, called by its registered name. For the item list a ChangeType event
 * starts the whole path: show, collect the items of the type, hand them to the grid, sweep.
 */
#include "dressup/lists/DressClassManagers.h"

#include "dressup/lists/GridAdapterItems.h"
#include "dressup/lists/GridAdapters.h"
#include "dressup/lists/RecyclingList.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "ui/views/ViewItemDisplay.h"

namespace fl {

// The names passed to invoke below are the ones registered here, so a rename must change both.
FL_REGISTER_COMPONENT(DressClass1Manager) {
    t.op("DisplayInit", &DressClass1Manager::DisplayInit);
    t.op("ShowAllItem", &DressClass1Manager::ShowAllItem);
    t.op("ToBottomShow", &DressClass1Manager::ToBottomShow);
    t.op("ToTopShow", &DressClass1Manager::ToTopShow);
    t.op("SelectDefaultType", &DressClass1Manager::SelectDefaultType);
}
FL_REGISTER_COMPONENT(DressClass2Manager) {
    t.op("Fun1", &DressClass2Manager::Fun1);
    t.op("Fun2", &DressClass2Manager::Fun2);
    t.op("ShowAllItem", &DressClass2Manager::ShowAllItem);
    t.op("ToBottom", &DressClass2Manager::ToBottom);
    t.op("ToTopShow", &DressClass2Manager::ToTopShow);
    t.op("TestShowAllItem", &DressClass2Manager::TestShowAllItem);
    t.op("TestToTopShow", &DressClass2Manager::TestToTopShow);
    t.op("Show", &DressClass2Manager::Show);
    t.op("Hide", &DressClass2Manager::Hide);
}

namespace {

// The list must sit on the same object as its adapter; without an adapter or a list the result is
// null and the scroll calls do nothing.
RecyclingList* listOf(const Component* adapter) {
    return adapter ? adapter->gameObject().getComponent<RecyclingList>() : nullptr;
}

void toLast(RecyclingList* l) {
    if (l) l->ScrollTo(l->count() - 1);
}

}  // namespace

void DressClass1Manager::start() { invoke("DisplayInit", 0.1f); }

void DressClass1Manager::DisplayInit() {
    if (!dressClass1Data) {
        log::error("data is null!");
        return;
    }
    List1GridAdapter* grid = gridAdapter.get();
    if (!grid) return;
    grid->SetItems(dressClass1Data->dataList);
    toLast(listOf(grid));
}

void DressClass1Manager::ShowAllItem() {
    toLast(listOf(gridAdapter.get()));
    invoke("ToTopShow", 0.1f);
}

void DressClass1Manager::ToBottomShow() { toLast(listOf(gridAdapter.get())); }

void DressClass1Manager::ToTopShow() {
    if (RecyclingList* l = listOf(gridAdapter.get())) l->SmoothScrollTo(0, 1.0f);
}

void DressClass1Manager::AddBtn(const DressClass1& item) {
    GameObject* prefab = btnPrefab.get();
    if (!prefab) return;
    GameObject* b = Engine::instance().instantiate(prefab, &gameObject());
    // Switched on explicitly, so that an inactive prefab can serve as the pattern.
    b->setActive(true);
    b->getOrAddComponent<Class1Btn>()->data = item;
}

void DressClass1Manager::SelectDefaultType() {
    if (!dressClass1Data || dressClass1Data->dataList.empty()) return;
    if (List1GridAdapter* grid = gridAdapter.get()) grid->ClickDefaultBtn();
}

void DressClass2Manager::awake() { instance = Handle<DressClass2Manager>(this); }

void DressClass2Manager::OnDressUpEvent(const DressUpEvent& event) {
    if (event.EventName != "ChangeType") return;
    // Shown before the type is compared, so choosing the current type again still brings back a
    // hidden list, without refilling it.
    Show();
    if (event.dressType == dressType) return;
    dressType = event.dressType;
    Display(dressType);
}

void DressClass2Manager::Display(DressType type) {
    if (!dressClass2Data) {
        log::error("data is null!");
        return;
    }
    std::vector<DressDataItem> items;
    for (const DressClass2& entry : dressClass2Data->dataList) {
        if (entry.type != type) continue;
        // Ids missing from dressData are left out, and without dressData the grid receives an
        // empty list.
        for (int id : entry.dressItems)
            if (const DressDataItem* item = dressData ? dressData->GetItemWithId(type, id) : nullptr)
                items.push_back(*item);
    }
    if (List2GridAdapter* grid = gridAdapter.get()) grid->SetItems(std::move(items));
    ShowAllItem();
}

// The duration is kept in a member because the delayed call is given only a name and a delay; a
// second sweep within the 0.1 s sets the duration for both.
void DressClass2Manager::sweep(float seconds) {
    toLast(listOf(gridAdapter.get()));
    m_sweepSeconds = seconds;
    invoke("ToTopShow", 0.1f);
}

void DressClass2Manager::ShowAllItem() { sweep(0.8f); }
void DressClass2Manager::TestShowAllItem() { sweep(6.0f); }

void DressClass2Manager::ToBottom() { toLast(listOf(gridAdapter.get())); }

void DressClass2Manager::ToTopShow() {
    if (RecyclingList* l = listOf(gridAdapter.get())) l->SmoothScrollTo(0, m_sweepSeconds);
}

void DressClass2Manager::TestToTopShow() {
    if (RecyclingList* l = listOf(gridAdapter.get())) l->SmoothScrollTo(0, 6.0f);
}

// isShow starts false, so a Hide before the first Show does nothing, and repeated calls do not
// restart the animation.
void DressClass2Manager::Show() {
    if (isShow) return;
    isShow = true;
    if (auto* v = gameObject().getComponent<ViewItemDisplay>()) v->Show(true);
}

void DressClass2Manager::Hide() {
    if (!isShow) return;
    isShow = false;
    if (auto* v = gameObject().getComponent<ViewItemDisplay>()) v->Hide(true);
}

}  // namespace fl
