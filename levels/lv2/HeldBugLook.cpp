#include "levels/lv2/HeldBugLook.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "interaction/carry/ItemCarry2.h"
#include "interaction/carry/ItemInventory.h"

namespace fl {

FL_REGISTER_COMPONENT(HeldBugLook) {
    t.op("ShowItem", &HeldBugLook::ShowItem);
    t.op("HideItem", &HeldBugLook::HideItem);
}

namespace {

// The picture of a container's first unit, or null.
ui::Image* firstPicture(const ItemInventory& inv) {
    for (const Handle<GameObject>& unit : inv.displayArray)
        if (GameObject* o = unit.get()) return o->getComponent<ui::Image>();
    return nullptr;
}

}  // namespace

void HeldBugLook::ShowItem() {
    auto* carry = gameObject().getComponent<ItemCarry2>();
    ItemInventory* from = carry ? carry->fromInv.get() : nullptr;
    ui::Image* bug = from ? firstPicture(*from) : nullptr;
    if (!bug) return;
    m_from = from;
    m_bug = bug->sprite;
    if (ui::Image* picture = held.get()) picture->setSprite(m_bug);
}

void HeldBugLook::HideItem() {
    ItemInventory* from = m_from.get();
    m_from = {};
    // Back on the cap: it did not go into the jar.
    if (!from || from->HaveItem()) return;
    ItemInventory* into = jar.get();
    // The jar counts the bug just after the hand lets it go.
    if (!into || into->itemCount < 0 || into->itemCount >= static_cast<int>(into->displayArray.size())) return;
    if (GameObject* slot = into->displayArray[static_cast<std::size_t>(into->itemCount)].get())
        if (auto* picture = slot->getComponent<ui::Image>()) picture->setSprite(m_bug);
}

void HeldBugLook::remapAfterClone(const CloneMap& map) {
    held = map.remap(held);
    jar = map.remap(jar);
    m_from = {};
}

}  // namespace fl
