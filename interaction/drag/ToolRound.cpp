/*
 * Keeps the round state that tool steps share. initRound connects the goods check to onGoods and
 * presses on the tool to onToolPressed; startRound then clears the flags and begins looking.
 * waitForTool switches isActive off until a press on the tool switches it back on and calls
 * ToStep1, which is virtual, so a derived step's version runs.
 */
#include "interaction/drag/ToolRound.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "interaction/touch/GuideInfo.h"
#include "runtime/touch/PointerDown.h"

namespace fl {

FL_REGISTER_COMPONENT(ToolRound) {
    t.op("ActionStart", &ToolRound::ActionStart);
    t.op("ActionEnd", &ToolRound::ActionEnd);
    t.op("StartNewRound", &ToolRound::StartNewRound);
    t.op("ToStep1", &ToolRound::ToStep1);
}

void ToolRound::initRound() {
    myTriggerCheck.InitWithGO(&gameObject());
    // The listener holds a handle, so a report that arrives after the step is gone is dropped.
    myTriggerCheck.InTriggerEvent.addListener([self = Handle<ToolRound>(this)](Vec3, GameObject* g) {
        if (ToolRound* step = self.get()) step->onGoods(g);
    });
    if (!HandContent) HandContent = This();
    if (m_listening) return;
    m_listening = true;
    This()->getOrAddComponent<PointerDown>()->trigger.addListener([self = Handle<ToolRound>(this)] {
        if (ToolRound* step = self.get()) step->onToolPressed();
    });
}

void ToolRound::startRound() {
    ToStep1();
    goods.reset();
    isAction = false;
    isActive = true;
    m_waitsForTool = false;
}

void ToolRound::onToolPressed() {
    // The flag is cleared by the first accepted press, so further presses do nothing until
    // waitForTool runs again.
    if (!m_waitsForTool || !IsCurrentStep()) return;
    m_waitsForTool = false;
    isActive = true;
    ToStep1();
}

void ToolRound::waitForTool() {
    isActive = false;
    m_waitsForTool = true;
    This()->transform().setLocalPosition({});
}

void ToolRound::tellHand(const char* message, const Value& arg) {
    if (GameObject* hand = Hand.get()) Engine::instance().sendMessage(hand, message, arg);
}

void ToolRound::ToStep1() {
    GuideInfo::ArrowAtClosest(This(), myTriggerCheck.targetTriggers);
    tellHand("AnimStop");
    currentStep = 1;
}

void ToolRound::ActionStart() { isAction = true; }
void ToolRound::ActionEnd() { isAction = false; }

void ToolRound::StartNewRound() {
    // goods is emptied after ToStep1, so an override can still see what was being handled.
    ToStep1();
    goods.reset();
}

void ToolRound::remapAfterClone(const CloneMap& map) {
    UIInteractiveItem::remapAfterClone(map);
    myTriggerCheck.remap(map);
    for (auto& g : goodsList) g = map.remap(g);
    Hand = map.remap(Hand);
    HandContent = map.remap(HandContent);
    goods = map.remap(goods);
}

}  // namespace fl
