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
//
// The goods that can be picked up are myTriggerCheck's targets (goodsList is
// filled from them at Init); carried goods ride under HandContent. The round
// of looking, holding still and starting over is ToolRound's.
#include "engine/core/math.h"
#include "interaction/drag/ToolRound.h"
#include "interaction/triggers/MyTriggerCheck.h"

namespace fl {

class ItemCarry : public ToolRound {
    FL_COMPONENT(ItemCarry, ToolRound)

    // The bag.
    MyTriggerCheck myTriggerCheck2;
    // The bag: an ItemEntersInventory, a UIScaleAnim and a ViewItemDisplay.
    Handle<GameObject> InventoryGO;
    Vec3 InventoryDisplayPos;
    Handle<GameObject> goodsParentOld;
    Vec3 goodsPositionOld;

    void Init() override;
    void SetEnable(bool value) override;
    void update() override;

    // The carried goods goes home and the step ends or waits (see above).
    void Cancel();
    void ToStep1() override;
    void ToStep2();
    void ToStep3();

    void remapAfterClone(const CloneMap& map) override;

private:
    void onGoods(GameObject* g) override;
    void onBag();
    void pulseGoods(bool on);
    void pulseBag(bool on);
    // A carried goods back under its old parent, gliding to its old place.
    void putBack();
    bool m_holding = false;      // the finger has been seen down during this step
    bool m_delivered = false;    // something reached the bag since it went down
};

}  // namespace fl
