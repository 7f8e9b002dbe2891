#include "interaction/triggers/ItemTrigger.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "interaction/drag/PointerFollow.h"
#include "interaction/touch/GuideInfo.h"
#include "interaction/triggers/TriggerActivation.h"
#include "interaction/triggers/TriggerQuery.h"
#include "runtime/touch/PointerDown.h"

namespace fl {

FL_REGISTER_COMPONENT(ItemTrigger) {
    t.op("Cancel", &ItemTrigger::Cancel);
    t.op("ActionStart", &ItemTrigger::ActionStart);
    t.op("ActionEnd", &ItemTrigger::ActionEnd);
    t.op("StartNewRound", &ItemTrigger::StartNewRound);
    t.op("ToStep1", &ItemTrigger::ToStep1);
    t.op("ToStep3", &ItemTrigger::ToStep3);
}

void ItemTrigger::Init() {
    myTriggerCheck.InitWithGO(&gameObject());
    myTriggerCheck.InTriggerEvent.addListener([self = Handle<ItemTrigger>(this)](Vec3, GameObject* g) {
        if (ItemTrigger* step = self.get()) step->onTouched(g);
    });
    if (!HandContent) HandContent = This();
    if (!m_listening) {
        m_listening = true;
        GameObject* tool = This();
        auto* down = tool->getComponent<PointerDown>();
        if (!down) down = tool->addComponent<PointerDown>();
        down->trigger.addListener([self = Handle<ItemTrigger>(this)] {
            if (ItemTrigger* step = self.get()) step->onToolPressed();
        });
    }
}

void ItemTrigger::onToolPressed() {
    if (!m_waitsForTool || !IsCurrentStep()) return;
    m_waitsForTool = false;
    isActive = true;
    ToStep1();
}

void ItemTrigger::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    if (!value) {
        isActive = false;
        return;
    }
    ToStep1();
    goods.reset();
    isAction = false;
    isActive = true;
    m_touched = false;
    m_waitsForTool = false;
}

void ItemTrigger::update() {
    if (!isActive || isAction) return;
    GameObject* moved = This();
    if (pointer::held()) {
        pointer::placeAt(moved);
    } else {
        if (followStartType == FollowStartType::ClickStart) {
            isActive = false;
            moved->transform().setLocalPosition({});
        }
        if (!m_touched) {
            // Let go away from every goods: the child tries again (with
            // ClickStart, from a press on the tool in its slot).
            m_waitsForTool = followStartType == FollowStartType::ClickStart;
            return;
        }
        Cancel();
        SetEnable(false);
        return;
    }
    if (currentStep <= 1) myTriggerCheck.Check();
}

void ItemTrigger::pointGuide() { GuideInfo::ArrowAtClosest(This(), myTriggerCheck.targetTriggers); }

void ItemTrigger::ToStep1() {
    pointGuide();
    if (GameObject* hand = Hand.get()) Engine::instance().sendMessage(hand, "AnimStop");
    currentStep = 1;
    // The guide has one arrow: the last goods still to touch keeps it.
    for (const Handle<GameObject>& g : goodsList)
        if (GameObject* o = g.get(); o && o->getComponent<TriggerActivation>()) GuideInfo::ArrowAt(o);
}

void ItemTrigger::endGoodsGuides() {
    for (const Handle<GameObject>& g : goodsList)
        if (GameObject* o = g.get(); o && o->getComponent<TriggerActivation>()) GuideInfo::End();
}

void ItemTrigger::onTouched(GameObject* g) {
    if (!g) return;
    GuideInfo::End();
    m_touched = true;
    goods = g;
    if (GameObject* hand = Hand.get()) {
        if (autoCloseToTrigger) hand->transform().setPosition(g->transform().position() + triggerPosOffset * 0.01f);
        Engine::instance().sendMessage(hand, "AnimPlay", sendTrigger2Hand ? Value(Handle<GameObject>(g)) : Value());
    }
    isAction = true;
    invoke("ActionEnd", animTime);
    invoke("ToStep3", animTime);
    currentStep = 2;
    endGoodsGuides();
}

void ItemTrigger::ToStep3() {
    currentStep = 3;
    if (GameObject* g = goods.get()) {
        Engine::instance().sendMessage(g, "AnimPlay");
        triggers::removeCollider(g);
        if (auto* target = g->getComponent<TriggerActivation>()) Engine::instance().destroy(target);
    }
    goods.reset();
    finishCheckMsg.SendMessage();
    invoke("ToStep1", 0);
}

void ItemTrigger::ActionStart() { isAction = true; }
void ItemTrigger::ActionEnd() { isAction = false; }

void ItemTrigger::StartNewRound() {
    ToStep1();
    goods.reset();
}

void ItemTrigger::Cancel() {
    if (goods) cancelInvoke("ToStep3");
    endGoodsGuides();
    NextStepWhileCurrent();
}

void ItemTrigger::remapAfterClone(const CloneMap& map) {
    UIInteractiveItem::remapAfterClone(map);
    myTriggerCheck.remap(map);
    for (auto& g : goodsList) g = map.remap(g);
    Hand = map.remap(Hand);
    HandContent = map.remap(HandContent);
    goods = map.remap(goods);
}

}  // namespace fl
