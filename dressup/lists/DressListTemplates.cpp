/*
 * Builds the two list panels in code and registers the builders with the engine under their paths.
 * Both start from the same scrolling panel, then get one inactive pattern cell, a recycling list
 * and a grid adapter, and last the manager that is handed the adapter. Adapter, recycling list and
 * manager share the panel object, which is how the manager reaches the list through its adapter.
 */
#include "dressup/lists/DressListTemplates.h"

#include "dressup/lists/DressClassManagers.h"
#include "dressup/lists/GridAdapterItems.h"
#include "dressup/lists/GridAdapters.h"
#include "dressup/lists/RecyclingList.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "ui/helpers/UiBuild.h"
#include "ui/views/ViewItemDisplay.h"

namespace fl {
namespace {

// The viewport is 20 narrower and 40 shorter than this, so a 280 by 860 panel shows 260 by 820 and
// the 220 wide cells fit inside.
constexpr Vec2 kListSize{280, 860};
constexpr float kCell = 220;

// The panel, its clipped viewport and content, and a recycling list whose
// cell is `cell` (kept inactive below the panel).
GameObject* listPanel(const std::string& name, GameObject* parent, GameObject*& cellsParent) {
    GameObject* panel = build::picture(name, parent, "dressup/list_panel", {}, kListSize);
    GameObject* viewport = build::node("Viewport", panel, {}, {kListSize.x - 20, kListSize.y - 40});
    viewport->addComponent<ui::RectMask>();
    GameObject* content = build::node("Content", viewport, {}, {kListSize.x - 20, kListSize.y});
    auto* scroll = panel->addComponent<ui::ScrollRect>();
    scroll->viewport = Handle<GameObject>(viewport);
    scroll->content = Handle<GameObject>(content);
    scroll->horizontal = false;
    scroll->movementType = ui::ScrollRect::MovementType::Clamped;
    auto* view = panel->addComponent<ViewItemDisplay>();
    view->displayAnimType = DisplayAnimType::Move;
    // Handed back because the item list stores it in its manager; the category list does not use
    // it.
    cellsParent = content;
    return panel;
}

// The cell extent equals the size the cells are built with, so both must keep coming from kCell.
RecyclingList* recycle(GameObject* panel, GameObject* cell) {
    auto* list = panel->addComponent<RecyclingList>();
    list->cellTemplate = Handle<GameObject>(cell);
    list->cellExtent = kCell;
    list->spacing = 16;
    list->padding = 16;
    // The pattern itself must not show; it hangs under the panel, outside the clipped content.
    cell->setActive(false);
    return list;
}

GameObject* categoryList(GameObject* parent) {
    GameObject* content = nullptr;
    GameObject* panel = listPanel("Class1List", parent, content);
    GameObject* cell = build::picture("Class1Cell", panel, "dressup/tab", {}, {kCell, kCell});
    cell->addComponent<ui::Button>();
    cell->addComponent<Class1GridAdapterItem>()->effectPrefab = "Particle/Star";
    recycle(panel, cell);
    auto* grid = panel->addComponent<List1GridAdapter>();
    panel->addComponent<DressClass1Manager>()->gridAdapter = Handle<List1GridAdapter>(grid);
    return panel;
}

GameObject* itemList(GameObject* parent) {
    GameObject* content = nullptr;
    GameObject* panel = listPanel("Class2List", parent, content);
    GameObject* cell = build::picture("Class2Cell", panel, "dressup/card", {}, {kCell, kCell});
    GameObject* glow = build::picture("Selected", cell, "dressup/card_glow", {}, {kCell + 20, kCell + 20});
    // The glow is larger than its card, 240 against 220, and ignores touches so that they reach
    // the card's button.
    glow->getComponent<ui::Image>()->raycastTarget = false;
    glow->setActive(false);
    cell->addComponent<ui::Button>();
    auto* item = cell->addComponent<Class2GridAdapterItem>();
    item->selectedLightGO = Handle<GameObject>(glow);
    // Raised from the default of 50, so that a small icon does not make the card's layout size
    // smaller than the cell.
    item->minWidth = item->minHeight = kCell;
    recycle(panel, cell);
    auto* grid = panel->addComponent<List2GridAdapter>();
    auto* manager = panel->addComponent<DressClass2Manager>();
    manager->gridAdapter = Handle<List2GridAdapter>(grid);
    manager->Content = Handle<GameObject>(content);
    return panel;
}

}  // namespace

void RegisterDressListTemplates(Engine& engine) {
    engine.registerTemplate(kClass1ListPath, categoryList);
    engine.registerTemplate(kClass2ListPath, itemList);
}

GameObject* InstantiateDressList(const std::string& path, GameObject* parent) {
    Engine& engine = Engine::instance();
    // One missing path is enough to register both templates.
    if (!engine.hasTemplate(path)) RegisterDressListTemplates(engine);
    return engine.instantiate(path, parent);
}

}  // namespace fl
