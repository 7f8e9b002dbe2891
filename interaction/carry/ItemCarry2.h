#pragma once
// A carrying game of units: the child presses the hand, then moves units one
// at a time from source containers (StartingPoint) into destination
// containers (EndPoint), each an ItemInventory showing its fill.
//
//   inactive   until a press on Hand (or "StartNewRound")
//   1 empty    the guide arrow points at the nearest source with units; a
//              touched source with units gives one ("ShowItem" to Hand); an
//              empty one gives only the hand's action and the hand stays empty
//   2 carrying the arrow points at the nearest destination with space; a
//              touched destination with space takes the unit ("HideItem"),
//              then 1 again. A full destination takes nothing: the unit stays
//              in the hand.
//
// Only a unit really in the hand is ever put: nothing is counted from an
// empty hand. Lifting the finger gives a held unit back to its source and
// empties the hand; with ClickStart the game also waits for the next press
// on Hand (and the hand goes back to local (0, 0, 0) with resetPosWhenCancel).
#include "engine/core/component.h"
#include "interaction/drag/FollowStartType.h"
#include "interaction/triggers/MyTriggerCheck.h"

#include <string>

namespace fl {

class ItemInventory;

class ItemCarry2 : public Component {
    FL_COMPONENT(ItemCarry2, Component)

    bool isActive = false;
    bool isAction = false;
    FollowStartType followStartType = FollowStartType::AutoStart;
    MyTriggerCheck StartingPoint;
    MyTriggerCheck EndPoint;
    int currentStep = 0;
    // Follows the finger; hears "AnimPlay", "AnimStop", "ShowItem", "HideItem".
    Handle<GameObject> Hand;
    std::string pickUpSound = "shua";
    std::string pickDownSound = "shua";
    bool isHaveGoods = false;
    Handle<ItemInventory> fromInv;
    bool resetPosWhenCancel = true;

    void start() override;
    void update() override;

    void StartNewRound();
    void ActionStart();
    void ActionEnd();
    void ToStep1();
    void Cancel();

    void remapAfterClone(const CloneMap& map) override;

private:
    void onPick(GameObject* source);
    void onPut(GameObject* destination);
    void arrowAtSources();
    void arrowAtDestinations();
    void tellHand(const char* what);
};

}  // namespace fl
