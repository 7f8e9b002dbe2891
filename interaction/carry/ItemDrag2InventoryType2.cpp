/*
 * Watches the destination containers of a unit-carrying game and reports once when all of them are
 * full. start puts onFull on the fullEvent of each container, and onFull asks AllFull before it
 * plays the sound and sends the message. EditorInit stands apart from this: it prepares the
 * objects and the ItemCarry2 that does the carrying.
 */
#include "interaction/carry/ItemDrag2InventoryType2.h"

#include "engine/core/game_object.h"
#include "interaction/carry/ItemCarry2.h"
#include "interaction/carry/ItemInventory.h"
#include "sound/MyPlaySound.h"

namespace fl {

FL_REGISTER_COMPONENT(ItemDrag2InventoryType2) {
    t.op("EditorInit", &ItemDrag2InventoryType2::EditorInit);
}

void ItemDrag2InventoryType2::start() {
    const Handle<ItemDrag2InventoryType2> self(this);
    for (const Handle<GameObject>& h : EndInvs)
        if (GameObject* o = h.get())
            if (auto* inv = o->getComponent<ItemInventory>())
                inv->fullEvent.addListener([self] {
                    if (ItemDrag2InventoryType2* w = self.get()) w->onFull();
                });
}

bool ItemDrag2InventoryType2::AllFull() const {
    bool any = false;
    for (const Handle<GameObject>& h : EndInvs) {
        GameObject* o = h.get();
        auto* inv = o ? o->getComponent<ItemInventory>() : nullptr;
        // A destination that is gone or has no ItemInventory counts as not full and holds the
        // ending back. Of three destinations, two full ones still give false; the third, once
        // full, gives true.
        if (!inv || !inv->IsFull()) return false;
        any = true;
    }
    return any;
}

void ItemDrag2InventoryType2::onFull() {
    if (m_finished || !AllFull()) return;
    m_finished = true;
    MyPlaySound::SmallSuccess();
    finishMessage.SendMessage();
}

namespace {

void ensureInventory(GameObject* o) {
    if (o && !o->getComponent<ItemInventory>()) o->addComponent<ItemInventory>();
}

}  // namespace

void ItemDrag2InventoryType2::EditorInit() {
    for (const Handle<GameObject>& h : StartInvs) ensureInventory(h.get());
    for (const Handle<GameObject>& h : EndInvs) ensureInventory(h.get());
    GameObject* hand = Hand.get();
    if (!hand) return;
    GameObject* point = hand->find("CheckPoint");
    // An existing point is reused, as is an existing ItemCarry2 below, so running EditorInit again
    // does not add a second one.
    if (!point) point = GameObject::createUI("CheckPoint", hand);
    auto* carry = hand->getComponent<ItemCarry2>();
    if (!carry) carry = hand->addComponent<ItemCarry2>();
    carry->followStartType = FollowStartType::ClickStart;
    // A fresh check drops whatever was set before and then takes the list as it is now; after a
    // change to StartInvs or EndInvs, EditorInit has to run again.
    carry->StartingPoint = MyTriggerCheck{};
    carry->StartingPoint.targetTriggers = StartInvs;
    carry->StartingPoint.checkPoint = point;
    carry->EndPoint = MyTriggerCheck{};
    carry->EndPoint.targetTriggers = EndInvs;
    carry->EndPoint.checkPoint = point;
    carry->Hand = hand;
}

void ItemDrag2InventoryType2::remapAfterClone(const CloneMap& map) {
    for (auto& h : StartInvs) h = map.remap(h);
    for (auto& h : EndInvs) h = map.remap(h);
    Hand = map.remap(Hand);
    finishMessage.TargetGO = map.remap(finishMessage.TargetGO);
}

}  // namespace fl
