/*
 * Runs the touching step of a tool round. SetEnable() starts or stops it, and update() moves the
 * tool under the finger and runs the trigger check. A touch arrives in onGoods(), which starts the
 * hand's action and schedules ToStep3(); that retires the goods and schedules ToStep1() to look
 * again. Cancel() breaks this chain and moves the sequence on.
 */
#include "interaction/triggers/ItemTrigger.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "interaction/drag/PointerFollow.h"
#include "interaction/touch/GuideInfo.h"
#include "interaction/triggers/TriggerActivation.h"
#include "interaction/triggers/TriggerQuery.h"

namespace fl {

FL_REGISTER_COMPONENT(ItemTrigger) {
    t.op("Cancel", &ItemTrigger::Cancel);
    t.op("ToStep3", &ItemTrigger::ToStep3);
}

void ItemTrigger::Init() { initRound(); }

void ItemTrigger::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    if (!value) {
        isActive = false;
        return;
    }
    startRound();
    // Reset for each new round, otherwise a touch from the last one would make the first frame
    // without a finger end the step.
    m_touched = false;
}

void ItemTrigger::update() {
    if (!isActive || isAction) return;
    GameObject* moved = This();
    if (pointer::held()) {
        pointer::placeAt(moved);
    } else {
        // Let go away from every goods, the child tries again (with
        // ClickStart, from a press on the tool in its slot).
        if (followStartType == FollowStartType::ClickStart) waitForTool();
        // Also reached on each frame before the first press, so an untouched step simply waits.
        if (!m_touched) return;
        Cancel();
        SetEnable(false);
        return;
    }
    // Step 2 and later skip the check, so a second goods cannot interrupt the one being handled.
    if (currentStep <= 1) myTriggerCheck.Check();
}

void ItemTrigger::ToStep1() {
    ToolRound::ToStep1();
    // The guide has one arrow: the last goods still to touch keeps it.
    for (const Handle<GameObject>& g : goodsList)
        if (GameObject* o = g.get(); o && o->getComponent<TriggerActivation>()) GuideInfo::ArrowAt(o);
}

void ItemTrigger::endGoodsGuides() {
    for (const Handle<GameObject>& g : goodsList)
        if (GameObject* o = g.get(); o && o->getComponent<TriggerActivation>()) GuideInfo::End();
}

void ItemTrigger::onGoods(GameObject* g) {
    if (!g) return;
    GuideInfo::End();
    m_touched = true;
    goods = g;
    // The offset is scaled to world units: (50, 0, 0) puts the hand 0.5 to the right of the goods.
    if (GameObject* hand = Hand.get(); hand && autoCloseToTrigger)
        hand->transform().setPosition(g->transform().position() + triggerPosOffset * 0.01f);
    tellHand("AnimPlay", sendTrigger2Hand ? Value(Handle<GameObject>(g)) : Value());
    isAction = true;
    // Both calls are due after the same animTime, 0.2 s by default.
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
    // Sent after the collider and TriggerActivation are dealt with, because its receiver counts
    // what remains.
    finishCheckMsg.SendMessage();
    invoke("ToStep1", 0);
}

void ItemTrigger::Cancel() {
    // goods is set in onGoods() and emptied in ToStep3(), so a live handle here means that
    // reaction is still pending.
    if (goods) cancelInvoke("ToStep3");
    endGoodsGuides();
    NextStepWhileCurrent();
}

void ItemTrigger::remapAfterClone(const CloneMap& map) {
    ToolRound::remapAfterClone(map);
    finishCheckMsg.TargetGO = map.remap(finishCheckMsg.TargetGO);
}

}  // namespace fl
