/*
 * Ends the game once the bag has swallowed the last goods. start hooks onSwallowed to the bag's
 * finishEvent, and each event asks GoodsLeft; the first time it answers no, m_finished is set and
 * the ending runs. If Inventory has no ItemEntersInventory, nothing is hooked.
 */
#include "interaction/carry/ItemDrag2Inventory.h"

#include "engine/core/game_object.h"
#include "interaction/carry/ItemEntersInventory.h"
#include "interaction/triggers/TriggerActivation.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "sound/MyPlaySound.h"

namespace fl {

FL_REGISTER_COMPONENT(ItemDrag2Inventory) {}

void ItemDrag2Inventory::start() {
    GameObject* bag = Inventory.get();
    auto* enter = bag ? bag->getComponent<ItemEntersInventory>() : nullptr;
    if (!enter) return;
    enter->finishEvent.addListener([self = Handle<ItemDrag2Inventory>(this)] {
        if (ItemDrag2Inventory* w = self.get()) w->onSwallowed();
    });
}

bool ItemDrag2Inventory::GoodsLeft() const {
    GameObject* parent = GoodsParent.get();
    if (!parent) return false;
    // Hidden objects and switched-off triggers are not waited for: with three goods of which one
    // is inactive, the other two decide the ending.
    for (TriggerActivation* t : parent->getComponentsInChildren<TriggerActivation>())
        if (t->gameObject().activeInHierarchy() && t->enabled()) return true;
    return false;
}

void ItemDrag2Inventory::onSwallowed() {
    if (m_finished || GoodsLeft()) return;
    m_finished = true;
    if (GameObject* b = StartBtn.get())
        if (auto* seq = b->getComponent<UIInteractiveManager>()) seq->PlayNext();
    // Unlike the start button's sequence, the hand's is moved on only while it is playing, so an
    // idle one is not set going.
    if (GameObject* h = Hand.get())
        if (auto* seq = h->getComponent<UIInteractiveManager>(); seq && seq->isPlaying()) seq->PlayNext();
    MyPlaySound::PlayDef(SoundName::Cheer);
    finMsg.SendMessage();
}

void ItemDrag2Inventory::remapAfterClone(const CloneMap& map) {
    StartBtn = map.remap(StartBtn);
    Hand = map.remap(Hand);
    GoodsParent = map.remap(GoodsParent);
    Inventory = map.remap(Inventory);
    HandContent = map.remap(HandContent);
    for (auto& g : GoodsArray) g = map.remap(g);
    finMsg.TargetGO = map.remap(finMsg.TargetGO);
}

}  // namespace fl
