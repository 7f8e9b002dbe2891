/*
 * Runs a step in which goods are carried one by one under the finger into a bag. While the finger
 * is down, update moves the tool and asks one trigger list at a time: the goods below step 2, the
 * bag at step 2, neither at step 3. onGoods hangs the goods on the hand, onBag passes it to the
 * bag and ToStep3 schedules the next round, while a lift goes through Cancel. The goods handle
 * tells these methods whether something is being carried; putBack and onBag both empty it.
 */
#include "interaction/carry/ItemCarry.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/tween/all.h"
#include "interaction/carry/ItemEntersInventory.h"
#include "interaction/drag/PointerFollow.h"
#include "interaction/touch/GuideInfo.h"
#include "sound/MyPlaySound.h"
#include "ui/tweens/UIScaleAnim.h"
#include "ui/views/ViewItemDisplay.h"

#include <algorithm>

namespace fl {

FL_REGISTER_COMPONENT(ItemCarry) {
    t.op("Cancel", &ItemCarry::Cancel);
    t.op("ToStep2", &ItemCarry::ToStep2);
    t.op("ToStep3", &ItemCarry::ToStep3);
}

void ItemCarry::Init() {
    initRound();
    myTriggerCheck2.InitWithGO(&gameObject());
    myTriggerCheck2.InTriggerEvent.addListener([self = Handle<ItemCarry>(this)](Vec3, GameObject*) {
        if (ItemCarry* c = self.get()) c->onBag();
    });
    goodsList.clear();
    for (const Handle<GameObject>& h : myTriggerCheck.targetTriggers) {
        GameObject* g = h.get();
        if (!g) continue;
        auto* pulse = g->getOrAddComponent<UIScaleAnim>();
        pulse->scaleMin = {0.8f, 0.8f, 1};
        pulse->scaleMax = {1.2f, 1.2f, 1};
        // The goods must not pulse by themselves: pulseGoods starts them in step 1 and stops them
        // at the pick-up.
        pulse->autoStart = false;
        goodsList.push_back(h);
    }
    if (GameObject* bag = InventoryGO.get()) {
        bag->getOrAddComponent<UIScaleAnim>()->autoStart = false;
        InventoryDisplayPos = bag->transform().position();
    }
}

void ItemCarry::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    if (!value) {
        // Switched off from outside (a relay finishing the sequence, say)
        // while carrying: the goods goes home rather than riding away.
        if (goods) putBack();
        isActive = false;
        return;
    }
    startRound();
    m_holding = false;
    m_delivered = false;
}

void ItemCarry::update() {
    if (!isActive || isAction) return;
    GameObject* moved = This();
    if (pointer::held()) {
        m_holding = true;
        pointer::placeAt(moved);
    } else {
        // A finger that has not been down yet is no lift. Without this the step would run Cancel
        // on its first update, before the child had touched anything.
        if (!m_holding) return;  // waiting for the finger
        m_holding = false;
        if (followStartType == FollowStartType::ClickStart) waitForTool();
        Cancel();
        return;
    }
    if (currentStep < 2)
        myTriggerCheck.Check();
    else if (currentStep == 2)
        myTriggerCheck2.Check();
}

void ItemCarry::pulseGoods(bool on) {
    for (const Handle<GameObject>& h : goodsList)
        if (GameObject* g = h.get())
            if (auto* pulse = g->getComponent<UIScaleAnim>()) on ? pulse->Play() : pulse->Stop();
}

void ItemCarry::pulseBag(bool on) {
    if (GameObject* bag = InventoryGO.get())
        if (auto* pulse = bag->getComponent<UIScaleAnim>()) on ? pulse->Play() : pulse->Stop();
}

void ItemCarry::ToStep1() {
    ToolRound::ToStep1();
    pulseGoods(true);
}

void ItemCarry::ToStep2() { currentStep = 2; }

void ItemCarry::onGoods(GameObject* g) {
    if (!g || currentStep >= 2 || goods) return;
    GuideInfo::End();
    MyPlaySound::Play("doudou");
    tellHand("AnimPlay");
    isAction = true;
    // update does nothing while isAction is set, so the tool neither follows the finger nor checks
    // for the bag until this ends it 0.1 s later.
    invoke("ActionEnd", 0.1f);
    currentStep = 2;
    pulseGoods(false);
    if (GameObject* bag = InventoryGO.get()) {
        pulseBag(true);
        bag->getOrAddComponent<ViewItemDisplay>()->Show();
        GuideInfo slide;
        slide.guideType = GuideType::Drag;
        slide.dragItemTran = &gameObject();
        slide.dragTargetTran = bag;
        slide.Play();
    }
    goods = g;
    // Parent and local position belong together and are taken before the goods moves under the
    // hand; putBack needs both to find the old place again.
    goodsParentOld = g->transform().parent();
    goodsPositionOld = g->transform().localPosition();
    tween::kill(g);
    g->transform().setParent(HandContent.get() ? HandContent.get() : This());
    g->transform().setLocalPosition({});
    Engine::instance().sendMessage(g, "PickUp");
}

void ItemCarry::onBag() {
    if (currentStep != 2) return;
    if (GameObject* g = goods.get()) {
        // The entry is emptied, not erased, which takes the delivered goods out of later checks.
        // It is found by comparing with goods, so this has to come before goods is reset.
        for (Handle<GameObject>& h : myTriggerCheck.targetTriggers)
            if (h == goods) h.reset();
        // Cleared before Enter, so that a Cancel or a switch-off from here on finds nothing
        // carried and cannot pull the goods back out of the bag.
        goods.reset();
        m_delivered = true;
        GuideInfo::End();
        if (GameObject* bag = InventoryGO.get())
            if (auto* enter = bag->getComponent<ItemEntersInventory>()) enter->Enter(g);
    }
    ToStep3();
}

void ItemCarry::ToStep3() {
    currentStep = 3;
    pulseBag(true);
    invoke("ToStep1", 0.5f);
}

void ItemCarry::putBack() {
    if (GameObject* g = goods.get()) {
        if (GameObject* home = goodsParentOld.get()) g->transform().setParent(home);
        tween::localMoveTo(g, goodsPositionOld, 0.5f);
        Engine::instance().sendMessage(g, "PickDown");
        MyPlaySound::Play("doudou");
    }
    goods.reset();
}

void ItemCarry::Cancel() {
    putBack();
    GuideInfo::End();
    if (GameObject* bag = InventoryGO.get()) {
        pulseBag(false);
        bag->getOrAddComponent<ViewItemDisplay>()->Hide();
    }
    pulseGoods(false);
    // A lift within 0.5 s of a delivery finds ToStep1 still pending; it is cancelled so that it
    // cannot restart a step that is being left.
    if (m_delivered) {
        cancelInvoke("ToStep1");
        NextStepWhileCurrent();
        return;
    }
    // Nothing reached the bag: the child tries again.
    if (currentStep != 3) ToStep1();
}

void ItemCarry::remapAfterClone(const CloneMap& map) {
    ToolRound::remapAfterClone(map);
    myTriggerCheck2.remap(map);
    InventoryGO = map.remap(InventoryGO);
    goodsParentOld = map.remap(goodsParentOld);
}

}  // namespace fl
