// Carrying goods into a bag with a tool (ItemCarry), the bag swallowing them
// (ItemEntersInventory), the end of that game (ItemDrag2Inventory), the
// watchers of touch-all games (ItemDrag2Trigger, StepFinish) and the relay
// between two sequences.
#include "drag_fixture.h"

#include "interaction/carry/ItemCarry.h"
#include "interaction/carry/ItemDrag2Inventory.h"
#include "interaction/carry/ItemDrag2Trigger.h"
#include "interaction/carry/ItemEntersInventory.h"
#include "interaction/carry/ItemFinish.h"
#include "interaction/carry/ItemRelay.h"
#include "interaction/carry/StepFinish.h"
#include "interaction/change/RepeatedlyDragItemToChange.h"
#include "interaction/triggers/TriggerActivation.h"
#include "interaction/triggers/TriggerQuery.h"
#include "ui/views/ViewItemDisplay.h"

namespace fltest {
namespace {

using namespace fl;

// A delivery game shared by three tests: two goods, a bag that swallows them, a tool whose
// sequence holds the carrying step and a Waiting step after it, and a watcher on root that reports
// the end to level. Entries such as "nut.PickUp" are counted by the names given to the ears.
struct CarryBagTest : DragTest {
    GameObject* tool = nullptr;
    GameObject* goodsParent = nullptr;
    GameObject* nut = nullptr;
    GameObject* acorn = nullptr;
    GameObject* bag = nullptr;
    GameObject* level = nullptr;
    UIInteractiveManager* sequence = nullptr;
    ItemCarry* step = nullptr;
    // Read empty once their goods is destroyed.
    Handle<GameObject> nutAlive;
    Handle<GameObject> acornAlive;

    void lay(FollowStartType start = FollowStartType::AutoStart) {
        build([&] {
            goodsParent = item("Goods", {0, 0}, {10, 10});
            nut = item("Nut", {-200, 200}, {80, 80}, goodsParent);
            acorn = item("Acorn", {200, 200}, {80, 80}, goodsParent);
            ear(nut, "nut");
            // The bag covers -100 to 100 across and -400 to -200 in height, well away from both
            // goods, so a slide that ends at (0, -300) is in the bag and one that ends on a goods
            // is not.
            bag = item("Bag", {0, -300}, {200, 200});
            GameObject* opening = item("Opening", {0, 80}, {10, 10}, bag);
            GameObject* inside = item("Inside", {0, -20}, {10, 10}, bag);
            bag->addComponent<ViewItemDisplay>();
            auto* enter = bag->addComponent<ItemEntersInventory>();
            enter->Entranc = opening;
            enter->Inner = inside;
            level = item("Level", {0, 450}, {10, 10});
            ear(level, "level");
            tool = item("Spoon", {-700, -300}, {60, 60});
            sequence = tool->addComponent<UIInteractiveManager>();
            sequence->ShakeWhenDisable2 = false;
            sequence->AutoPlayFirst = false;
            step = GameObject::createUI("Carry", tool)->addComponent<ItemCarry>();
            step->followStartType = start;
            // The first check lists what can be picked up, the second where it can be put down.
            // The tests follow the trip in currentStep: 1 while looking for goods, 2 while
            // carrying, 3 while the bag takes them in.
            step->myTriggerCheck.targetTriggers = {Handle<GameObject>(nut), Handle<GameObject>(acorn)};
            step->myTriggerCheck2.targetTriggers = {Handle<GameObject>(bag)};
            step->InventoryGO = bag;
            // Its Play is the sign that the carrying step has ended, so a count of 0 for
            // "After.Play" means the carrying still goes on.
            GameObject::createUI("After", tool)->addComponent<Waiting>();
            auto* watcher = root->addComponent<ItemDrag2Inventory>();
            watcher->GoodsParent = goodsParent;
            watcher->Inventory = bag;
            watcher->finMsg = MyMessage(level, "Done");
        });
        // The raw pointers dangle once a goods has been swallowed and destroyed, so the tests ask
        // these handles whether it still exists.
        nutAlive = nut;
        acornAlive = acorn;
        frame();
    }
    // The finger goes down before the sequence plays, so under AutoStart the step meets a press
    // that is already under way and follows it. A failed ASSERT in here ends this helper alone;
    // the calling test runs on.
    void pickUp() {
        press(at({-700, -300}));
        sequence->Play();
        ASSERT_TRUE(step->IsCurrentStep());
    }
};

// Two trips under one unbroken press. The step goes from 1 to 2 at the nut, to 3 at the bag and
// back to 1 once the nut is swallowed, which frees the tool for the acorn.
TEST_F(CarryBagTest, GoodsRideInTheToolIntoTheBagAndTheLastOneEndsTheGame) {
    lay();
    pickUp();
    slide(at({-700, -300}), at({-200, 200}), 6);
    EXPECT_EQ(step->currentStep, 2);
    EXPECT_EQ(nut->transform().parent(), tool);
    EXPECT_EQ(count("nut.PickUp"), 1);
    EXPECT_TRUE(bag->getComponent<ViewItemDisplay>()->isShowing());
    // The waits let a movement run out before the next slide: 0.6 s for goods gliding into the
    // tool, 1 s for the bag swallowing them.
    run(0.6f);
    slide(at({-200, 200}), at({0, -300}), 6);
    EXPECT_EQ(step->currentStep, 3);
    run(1.0f);
    EXPECT_FALSE(nutAlive);
    // The acorn is still outside, so the first delivery must not end the game.
    EXPECT_EQ(count("level.Done"), 0);
    EXPECT_EQ(step->currentStep, 1);
    // The swallowed nut is never picked again; the acorn is the last.
    slide(at({0, -300}), at({200, 200}), 6);
    run(0.6f);
    EXPECT_EQ(acorn->transform().parent(), tool);
    slide(at({200, 200}), at({0, -300}), 6);
    run(1.0f);
    EXPECT_EQ(count("level.Done"), 1);
    EXPECT_FALSE(acornAlive);
    release(at({0, -300}));
    EXPECT_EQ(count("After.Play"), 1);
}

TEST_F(CarryBagTest, ALiftInEmptySpaceSendsTheGoodsHomeAndLetsTheChildTryAgain) {
    lay();
    pickUp();
    slide(at({-700, -300}), at({-200, 200}), 6);
    run(0.2f);
    slide(at({-200, 200}), at({400, -100}), 6);
    // The point (400, -100) lies outside the bag and both goods, so this lift counts as letting go
    // in empty space.
    release(at({400, -100}));
    // The parent is back right after the lift, but the nut still has to glide home, hence the wait
    // before its position is checked.
    EXPECT_EQ(nut->transform().parent(), goodsParent);
    EXPECT_EQ(count("nut.PickDown"), 1);
    run(0.6f);
    expectAt(nut, {-200, 200});
    EXPECT_TRUE(step->IsCurrentStep());
    EXPECT_EQ(count("After.Play"), 0);
    EXPECT_EQ(step->currentStep, 1);
    // Again, and this time into the bag.
    press(at({-500, 0}));
    slide(at({-500, 0}), at({-200, 200}), 6);
    run(0.6f);
    slide(at({-200, 200}), at({0, -300}), 6);
    run(1.0f);
    EXPECT_FALSE(nutAlive);
    release(at({0, -300}));
    // One delivery and a lift end the step even though the acorn is still outside. The end of the
    // whole game is a separate matter, left to the watcher.
    EXPECT_EQ(count("After.Play"), 1);
}

TEST_F(CarryBagTest, ARelayFinishingTheSequenceWhileCarryingSendsTheGoodsHome) {
    lay();
    GameObject* next = nullptr;
    UIInteractiveManager* nextSequence = nullptr;
    UIInteractiveManager* relaySequence = nullptr;
    build([&] {
        GameObject* relayHolder = item("Relay", {600, 400}, {10, 10});
        relaySequence = relayHolder->addComponent<UIInteractiveManager>();
        relaySequence->AutoPlayFirst = false;
        relaySequence->ShakeWhenDisable2 = false;
        // The relay sits on the same object as its sequence and runs as a step of it. When played,
        // it finishes the sequence on endItem and starts the one on startItem.
        auto* relay = relayHolder->addComponent<ItemRelay>();
        relay->endItem = tool;
        next = item("Next", {600, 0}, {10, 10});
        nextSequence = next->addComponent<UIInteractiveManager>();
        nextSequence->AutoPlayFirst = false;
        GameObject::createUI("First", next)->addComponent<Waiting>();
        relay->startItem = next;
    });
    frame();
    pickUp();
    slide(at({-700, -300}), at({-200, 200}), 6);
    // Shorter than the 0.6 s given to a glide elsewhere, so the sequence may be finished while the
    // nut is still on its way into the tool.
    run(0.2f);
    ASSERT_EQ(nut->transform().parent(), tool);
    relaySequence->Play();
    // The finger has not been lifted, so it is the finishing of the sequence that makes the
    // carrying step give the nut back.
    EXPECT_TRUE(sequence->isFinish);
    EXPECT_EQ(count("First.Play"), 1);
    EXPECT_TRUE(nextSequence->isPlaying());
    EXPECT_EQ(nut->transform().parent(), goodsParent);
    EXPECT_TRUE(log::contains("ItemRelay finish"));
    run(0.6f);
    expectAt(nut, {-200, 200});
}

TEST_F(DragTest, ARelayWithoutSequencesSaysSoAndGoesOn) {
    UIInteractiveManager* sequence = nullptr;
    build([&] {
        GameObject* holder = item("Holder", {}, {10, 10});
        sequence = holder->addComponent<UIInteractiveManager>();
        sequence->AutoPlayFirst = false;
        sequence->ShakeWhenDisable2 = false;
        auto* relay = holder->addComponent<ItemRelay>();
        // Neither object has a sequence, so the relay has nothing to finish and nothing to start.
        // It logs one line for each and still ends itself, which lets After play.
        relay->endItem = item("Plain", {100, 0}, {10, 10});
        relay->startItem = item("Plain2", {200, 0}, {10, 10});
        GameObject::createUI("After", holder)->addComponent<Waiting>();
    });
    frame();
    sequence->Play();
    EXPECT_TRUE(log::contains("endItem don't have UIInteractiveManager"));
    EXPECT_TRUE(log::contains("startItem don't have UIInteractiveManager"));
    EXPECT_EQ(count("After.Play"), 1);
}

TEST_F(DragTest, ASecondGoodsEnteringEarlyFinishesTheFirstAtOnceAndEachCountsOnce) {
    ItemEntersInventory* enter = nullptr;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    int swallowed = 0;
    build([&] {
        GameObject* bagObj = item("Bag", {0, -300}, {200, 200});
        enter = bagObj->addComponent<ItemEntersInventory>();
        a = item("A", {-300, 0});
        b = item("B", {300, 0});
        enter->finishEvent.addListener([&] { ++swallowed; });
    });
    frame();
    const Handle<GameObject> aAlive(a), bAlive(b);
    enter->Enter(a);
    // After 0.1 s A is still being swallowed. The entry of B cuts that short: A is destroyed and
    // counted on the spot, not left behind uncounted.
    run(0.1f);
    enter->Enter(b);
    EXPECT_FALSE(aAlive);
    EXPECT_EQ(swallowed, 1);
    run(1.0f);
    EXPECT_FALSE(bAlive);
    // Had the interrupted movement of A been left running, it would have raised the event again
    // and the count would be 3.
    EXPECT_EQ(swallowed, 2);
    // A null goods is ignored: nothing is counted for it, even after the time a swallow takes.
    enter->Enter(nullptr);
    run(1.0f);
    EXPECT_EQ(swallowed, 2);
}

// One row gives the goods in the level, how many of them are handled, and the share and ending
// expected after the last check. The share is reacted / goods, so 2 of 3 gives about 0.667.
struct TouchAllCase {
    int goods;
    int reacted;
    float completion;
    bool finished;
};

struct TouchAllTest : DragTest, testing::WithParamInterface<TouchAllCase> {};

TEST_P(TouchAllTest, TheShareDoneCountsTheGoodsJustHandled) {
    const TouchAllCase& c = GetParam();
    ItemDrag2Trigger* watcher = nullptr;
    std::vector<GameObject*> goods;
    std::vector<float> told;
    build([&] {
        GameObject* l = item("Level", {0, 400}, {10, 10});
        ear(l, "level");
        watcher = root->addComponent<ItemDrag2Trigger>();
        watcher->IsShowProgressBar = false;
        watcher->finMsg = MyMessage(l, "Done");
        watcher->CompletionChangeEvent.addListener([&](float v) { told.push_back(v); });
        for (int i = 0; i < c.goods; ++i) {
            goods.push_back(item("G" + std::to_string(i), {i * 120.0f, 0}));
            TriggerActivation::EditorInit(goods.back());
            watcher->GoodsArray.emplace_back(goods.back());
        }
    });
    frame();
    // As the touch step does: the goods loses its collider, then the check runs.
    for (int i = 0; i < c.reacted; ++i) {
        triggers::removeCollider(goods[static_cast<size_t>(i)]);
        watcher->FinishCheck();
    }
    // With nothing handled the loop above makes no check and told would stay empty, so one call is
    // made here to get the share of 0.
    if (c.reacted == 0) watcher->FinishCheck();
    EXPECT_NEAR(watcher->completion, c.completion, 1e-5);
    ASSERT_FALSE(told.empty());
    EXPECT_NEAR(told.back(), c.completion, 1e-5);
    // With 4 of 4 the check runs four times, at 0.25, 0.5, 0.75 and 1, and the message must be
    // sent just once.
    EXPECT_EQ(count("level.Done"), c.finished ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Shares, TouchAllTest,
                         testing::Values(TouchAllCase{4, 1, 0.25f, false}, TouchAllCase{4, 0, 0, false},
                                         TouchAllCase{4, 4, 1, true}, TouchAllCase{1, 1, 1, true},
                                         TouchAllCase{3, 2, 2.0f / 3, false}));

TEST_F(DragTest, TouchAllWithTheBarShowsTheShareAndEndsOnce) {
    ItemDrag2Trigger* watcher = nullptr;
    GameObject* g = nullptr;
    build([&] {
        GameObject* l = item("Level", {0, 400}, {10, 10});
        ear(l, "level");
        watcher = root->addComponent<ItemDrag2Trigger>();
        watcher->finMsg = MyMessage(l, "Done");
        g = item("G", {0, 0});
        TriggerActivation::EditorInit(g);
        watcher->GoodsArray.emplace_back(g);
        watcher->GoodsArray.emplace_back();  // an entry never set counts as done
    });
    frame();
    watcher->FinishCheck();
    // One entry is still in play and the empty one counts as done: 1 / 2 = 0.5.
    EXPECT_NEAR(watcher->completion, 0.5f, 1e-5);
    // This goods is destroyed without losing its collider first; one that no longer exists counts
    // as handled too. The second check after it must not send the message again.
    Engine::instance().destroy(g);
    watcher->FinishCheck();
    watcher->FinishCheck();
    EXPECT_EQ(count("level.Done"), 1);
}

TEST_F(DragTest, TargetsFinishedByOneTouchEndTheirGameWithTheLast) {
    std::vector<GameObject*> spots;
    build([&] {
        GameObject* l = item("Level", {0, 400}, {10, 10});
        ear(l, "level");
        GameObject* area = item("Area", {}, {10, 10});
        for (int i = 0; i < 3; ++i) {
            spots.push_back(item("Spot" + std::to_string(i), {i * 200.0f - 200, 0}, {100, 100}, area));
            spots.back()->addComponent<ItemFinish>();
            ear(spots.back(), "spot" + std::to_string(i));
        }
        auto* watcher = root->addComponent<StepFinish>();
        watcher->TargetParent = area;
        watcher->finishMessage = MyMessage(l, "Done");
    });
    frame();
    // Fires the target's trigger directly, with root as the one who touches. A finished target may
    // no longer have a trigger, so a missing one is passed over and a repeated touch does nothing.
    auto touch = [&](int i) {
        auto* t = spots[static_cast<size_t>(i)]->getComponent<TriggerActivation>();
        if (t) t->Activation(root);
    };
    touch(0);
    EXPECT_EQ(count("spot0.Show"), 1);
    EXPECT_FALSE(triggers::inPlay(spots[0]));
    touch(0);  // gone: no second finish
    touch(1);
    EXPECT_EQ(count("level.Done"), 0);
    touch(2);
    EXPECT_EQ(count("level.Done"), 1);
    EXPECT_EQ(count("spot0.Show"), 1);
    for (GameObject* s : spots) EXPECT_TRUE(s->getComponent<ItemFinish>()->isFinish);
}

// Where the watcher looks for its targets: the area it is given; else, beside
// a drag-to-change game, that game's targets; else its own object.
TEST_F(DragTest, AWatcherFindsItsTargetsWhereItIsPointed) {
    enum class Where { Given, TheGames, Own };
    // Each round builds a scene and tears it down again, so the targets of one round cannot be
    // found by the watcher of the next.
    for (Where where : {Where::Given, Where::TheGames, Where::Own}) {
        GameObject *host = nullptr, *area = nullptr, *other = nullptr;
        StepFinish* watcher = nullptr;
        build([&] {
            host = item("Game", {0, 0}, {10, 10});
            // In the Own round the area hangs under the watcher's object, which puts the targets
            // two levels below it; the search has to go deeper than direct children.
            area = item("Places", {}, {10, 10}, where == Where::Own ? host : nullptr);
            other = item("Elsewhere", {}, {10, 10});
            for (int i = 0; i < 2; ++i) {
                item("Place" + std::to_string(i), {i * 200.0f, 0}, {80, 80}, area)->addComponent<ItemFinish>();
                // There are as many decoys as real targets, with the same component, so a count of
                // 2 would not betray a search in the wrong place. That is why the parents are
                // compared as well.
                item("Decoy" + std::to_string(i), {i * 200.0f, 300}, {80, 80}, other)->addComponent<ItemFinish>();
            }
            if (where == Where::TheGames) {
                auto* game = host->addComponent<RepeatedlyDragItemToChange>();
                game->TargetParent = area;
            }
            watcher = host->addComponent<StepFinish>();
            if (where == Where::Given) {
                // A game beside it that looks elsewhere does not win over the given area.
                host->addComponent<RepeatedlyDragItemToChange>()->TargetParent = other;
                watcher->TargetParent = area;
            }
        });
        frame();
        ASSERT_EQ(watcher->items.size(), 2u) << static_cast<int>(where);
        for (const auto& h : watcher->items) EXPECT_EQ(h->gameObject().transform().parent(), area);
        engine.destroyImmediate(host);
        engine.destroyImmediate(other);
        // In the Own round the area was destroyed together with host, and its pointer must not be
        // used again.
        if (where != Where::Own) engine.destroyImmediate(area);
    }
}

}  // namespace
}  // namespace fltest
