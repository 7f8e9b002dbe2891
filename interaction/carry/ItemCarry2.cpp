/*
 * Moves units between containers with a hand that follows the finger. StartNewRound makes the game
 * active; update then places the hand and asks StartingPoint in step 1 and EndPoint in step 2,
 * whose listeners, added in start, lead to onPick and onPut. The unit in the hand exists only as
 * isHaveGoods and fromInv, which change along with the containers. From a source of 3 and a
 * destination of 0, a pick leaves 2 and 0, a put then 2 and 1, and a lift instead of the put 3 and
 * 0.
 */
#include "interaction/carry/ItemCarry2.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "interaction/carry/ItemInventory.h"
#include "interaction/drag/PointerFollow.h"
#include "interaction/touch/GuideInfo.h"
#include "runtime/touch/PointerDown.h"
#include "sound/MyPlaySound.h"

namespace fl {

FL_REGISTER_COMPONENT(ItemCarry2) {
    t.op("StartNewRound", &ItemCarry2::StartNewRound);
    t.op("ActionStart", &ItemCarry2::ActionStart);
    t.op("ActionEnd", &ItemCarry2::ActionEnd);
    t.op("ToStep1", &ItemCarry2::ToStep1);
    t.op("Cancel", &ItemCarry2::Cancel);
}

namespace {

// The entries of `check` whose container passes `keep`.
template <typename Keep>
std::vector<Handle<GameObject>> containers(const MyTriggerCheck& check, Keep keep) {
    // Handles whose object is gone and objects without an ItemInventory are left out, so the guide
    // arrow is offered only containers that can be used now.
    std::vector<Handle<GameObject>> out;
    for (const Handle<GameObject>& h : check.targetTriggers)
        if (GameObject* o = h.get())
            if (auto* inv = o->getComponent<ItemInventory>(); inv && keep(*inv)) out.push_back(h);
    return out;
}

}  // namespace

void ItemCarry2::start() {
    StartingPoint.InitWithGO(&gameObject());
    EndPoint.InitWithGO(&gameObject());
    const Handle<ItemCarry2> self(this);
    StartingPoint.InTriggerEvent.addListener([self](Vec3, GameObject* g) {
        if (ItemCarry2* c = self.get()) c->onPick(g);
    });
    EndPoint.InTriggerEvent.addListener([self](Vec3, GameObject* g) {
        if (ItemCarry2* c = self.get()) c->onPut(g);
    });
    if (GameObject* hand = Hand.get()) {
        auto* down = hand->getComponent<PointerDown>();
        if (!down) down = hand->addComponent<PointerDown>();
        down->trigger.addListener([self] {
            // A press during an active round is ignored: StartNewRound would go back to step 1
            // while a unit may still be in the hand.
            if (ItemCarry2* c = self.get(); c && !c->isActive) c->StartNewRound();
        });
    }
}

void ItemCarry2::tellHand(const char* what) {
    if (GameObject* hand = Hand.get()) Engine::instance().sendMessage(hand, what);
}

void ItemCarry2::arrowAtSources() {
    GuideInfo::ArrowAtClosest(Hand.get() ? Hand.get() : &gameObject(),
                              containers(StartingPoint, [](const ItemInventory& i) { return i.HaveItem(); }));
}

void ItemCarry2::arrowAtDestinations() {
    GuideInfo::ArrowAtClosest(Hand.get() ? Hand.get() : &gameObject(),
                              containers(EndPoint, [](const ItemInventory& i) { return i.HaveSpace(); }));
}

void ItemCarry2::StartNewRound() {
    isActive = true;
    isAction = false;
    ToStep1();
}

void ItemCarry2::ToStep1() {
    arrowAtSources();
    tellHand("AnimStop");
    currentStep = 1;
}

void ItemCarry2::update() {
    if (!isActive || isAction) return;
    GameObject* hand = Hand.get();
    if (!hand) return;
    if (pointer::held()) {
        pointer::placeAt(hand);
    } else {
        // Only ClickStart leaves the active state here. Otherwise update calls Cancel again on
        // each pass while the finger is up, so Cancel has to stay harmless when the hand is
        // already empty.
        if (followStartType == FollowStartType::ClickStart) {
            isActive = false;
            if (resetPosWhenCancel) hand->transform().setLocalPosition({});
        }
        Cancel();
        return;
    }
    if (currentStep < 2)
        StartingPoint.Check();
    else if (currentStep == 2)
        EndPoint.Check();
}

void ItemCarry2::onPick(GameObject* source) {
    if (!source || currentStep >= 2) return;
    GuideInfo::End();
    MyPlaySound::Play(pickUpSound);
    tellHand("AnimPlay");
    isAction = true;
    invoke("ActionEnd", 0.2f);
    auto* inv = source->getComponent<ItemInventory>();
    if (!inv || !inv->HaveItem()) {
        // Nothing to take: the hand stays empty and may try another source
        // once its action is over.
        invoke("ToStep1", 0.2f);
        return;
    }
    inv->RemoveItem();
    fromInv = inv;
    isHaveGoods = true;
    tellHand("ShowItem");
    currentStep = 2;
    arrowAtDestinations();
}

void ItemCarry2::onPut(GameObject* destination) {
    if (!destination || currentStep != 2 || !isHaveGoods) return;
    auto* inv = destination->getComponent<ItemInventory>();
    if (!inv || !inv->HaveSpace()) return;
    // The hand is emptied before AddItem runs: a Cancel reached from inside it would otherwise
    // return the same unit to the source, and the total would grow by one.
    fromInv.reset();
    isHaveGoods = false;
    tellHand("HideItem");
    MyPlaySound::Play(pickDownSound);
    ToStep1();
    // Last: a full destination may end the game, and the level may answer
    // by switching this game off.
    inv->AddItem();
}

void ItemCarry2::Cancel() {
    cancelInvoke("ToStep1");
    if (isHaveGoods) {
        // When the source is gone the unit has nowhere to return to and is dropped; the hand is
        // emptied all the same.
        if (ItemInventory* inv = fromInv.get()) inv->AddItem();
        isHaveGoods = false;
        fromInv.reset();
        tellHand("HideItem");
    }
    if (currentStep == 2) ToStep1();
}

void ItemCarry2::ActionStart() { isAction = true; }
void ItemCarry2::ActionEnd() { isAction = false; }

void ItemCarry2::remapAfterClone(const CloneMap& map) {
    StartingPoint.remap(map);
    EndPoint.remap(map);
    Hand = map.remap(Hand);
    fromInv = map.remap(fromInv);
}

}  // namespace fl
