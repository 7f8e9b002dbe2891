#pragma once
// A step in which the child holds a tool, picks goods up with it one at a
// time and carries each into the bag (InventoryGO, an ItemEntersInventory),
// which swallows it.
//
//   1 looking    the goods pulse; the guide arrow points at the nearest goods
//                still in play; the hand hears "AnimStop"
//   2 carrying   goods G touched: "doudou", the hand's "AnimPlay" (0.1 s of
//                stillness), G rides under HandContent and hears "PickUp";
//                the bag shows and pulses, a guide hand slides to it
//   3 delivered  the bag touched: it swallows G, which is never picked again;
//                1 again 0.5 s later
//
// Lifting the finger puts a carried goods back where it came from (a 0.5 s
// glide, "PickDown"). A lift that delivered something since the finger went
// down ends the step; a lift away from every target lets the child try
// again: the step stays and waits for the next press (with ClickStart the
// tool goes back to its slot and the press must be on the tool). A step
// switched off while carrying (its sequence finished by a relay) also puts
// the goods back.
#include "engine/core/math.h"
#include "interaction/drag/FollowStartType.h"
#include "interaction/triggers/MyTriggerCheck.h"
#include "runtime/steps/UIInteractiveItem.h"

#include <vector>

namespace fl {

class ItemCarry : public UIInteractiveItem {
    FL_COMPONENT(ItemCarry, UIInteractiveItem)

    bool isActive = false;
    bool isAction = false;
    FollowStartType followStartType = FollowStartType::AutoStart;
    // The goods that can be picked up.
    MyTriggerCheck myTriggerCheck;
    // The bag.
    MyTriggerCheck myTriggerCheck2;
    int currentStep = 0;
    std::vector<Handle<GameObject>> goodsList;
    Handle<GameObject> Hand;
    // Carried goods ride here; the moved object unless set.
    Handle<GameObject> HandContent;
    // The bag: an ItemEntersInventory, a UIScaleAnim and a ViewItemDisplay.
    Handle<GameObject> InventoryGO;
    Vec3 InventoryDisplayPos;
    Handle<GameObject> goods;
    Handle<GameObject> goodsParentOld;
    Vec3 goodsPositionOld;

    void Init() override;
    void SetEnable(bool value) override;
    void update() override;

    // The carried goods goes home and the step ends or waits (see above).
    void Cancel();
    void ActionStart();
    void ActionEnd();
    void StartNewRound();
    void ToStep1();
    void ToStep2();
    void ToStep3();

    void remapAfterClone(const CloneMap& map) override;

private:
    void onGoods(GameObject* g);
    void onBag();
    void pulseGoods(bool on);
    void pulseBag(bool on);
    void onToolPressed();
    // A carried goods back under its old parent, gliding to its old place.
    void putBack();
    bool m_holding = false;      // the finger has been seen down during this step
    bool m_delivered = false;    // something reached the bag since it went down
    bool m_waitsForTool = false; // ClickStart: waiting for a press on the tool
    bool m_listening = false;
};

}  // namespace fl
