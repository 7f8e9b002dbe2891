// A tool held over goods: each touched goods reacts once, the finish check
// hears about each, and lifting the finger after touching goods ends the
// step; a lift away from every goods lets the child try again.
#include "drag_fixture.h"

#include "interaction/triggers/ItemTrigger.h"
#include "interaction/triggers/TriggerActivation.h"
#include "interaction/triggers/TriggerQuery.h"

namespace fltest {
namespace {

using namespace fl;

struct ItemTriggerTest : DragTest {
    GameObject* tool = nullptr;
    GameObject* apple = nullptr;
    GameObject* pear = nullptr;
    GameObject* hand = nullptr;
    UIInteractiveManager* sequence = nullptr;
    ItemTrigger* step = nullptr;

    void lay(FollowStartType start = FollowStartType::AutoStart) {
        build([&] {
            apple = item("Apple", {0, 0});
            pear = item("Pear", {400, 0});
            ear(apple, "apple");
            ear(pear, "pear");
            GameObject* counter = item("Counter", {0, 400});
            ear(counter, "counter");
            tool = item("Brush", {-600, 0}, {60, 60});
            hand = item("Hand", {}, {60, 60}, tool);
            ear(hand, "hand");
            sequence = tool->addComponent<UIInteractiveManager>();
            sequence->ShakeWhenDisable2 = false;
            sequence->AutoPlayFirst = false;
            step = GameObject::createUI("Touch", tool)->addComponent<ItemTrigger>();
            step->followStartType = start;
            step->myTriggerCheck.targetTriggers = {Handle<GameObject>(apple), Handle<GameObject>(pear)};
            step->Hand = hand;
            step->sendTrigger2Hand = true;
            step->finishCheckMsg = MyMessage(counter, "Done");
            GameObject::createUI("After", tool)->addComponent<Waiting>();
        });
        frame();
    }
    // The finger goes down on the tool and the step begins (in a level the
    // step before it is the press on the tool).
    void pickUp() {
        press(at({-600, 0}));
        sequence->Play();
        ASSERT_TRUE(step->IsCurrentStep());
    }
};

TEST_F(ItemTriggerTest, EachTouchedGoodsReactsOnceAfterTheHandAndLeavesPlay) {
    lay();
    pickUp();
    slide(at({-600, 0}), at({0, 0}), 6);
    expectAt(tool, {0, 0});
    EXPECT_EQ(step->currentStep, 2);
    EXPECT_EQ(heard(), (Journal{"hand.AnimStop", "hand.AnimPlay:Apple"}));
    run(0.3f);
    EXPECT_EQ(count("apple.AnimPlay"), 1);
    EXPECT_EQ(count("counter.Done"), 1);
    EXPECT_FALSE(triggers::inPlay(apple));
    EXPECT_EQ(apple->getComponent<TriggerActivation>(), nullptr);
    EXPECT_EQ(step->currentStep, 1);

    // Back over the apple: nothing; on to the pear.
    slide(at({0, 0}), at({-100, 30}), 3);
    slide(at({-100, 30}), at({0, 0}), 3);
    slide(at({0, 0}), at({400, 0}), 6);
    run(0.3f);
    EXPECT_EQ(count("apple.AnimPlay"), 1);
    EXPECT_EQ(count("pear.AnimPlay"), 1);
    EXPECT_EQ(count("counter.Done"), 2);
    EXPECT_TRUE(step->IsCurrentStep());

    release(at({400, 0}));
    EXPECT_EQ(count("After.Play"), 1);
    EXPECT_EQ(sequence->currentIndex, 1);
    frame(3);
    EXPECT_EQ(sequence->currentIndex, 1);
}

TEST_F(ItemTriggerTest, ALiftDuringTheHandsActionIsNoticedWhenTheActionIsOver) {
    lay();
    pickUp();
    slide(at({-600, 0}), at({0, 0}), 4);
    ASSERT_TRUE(step->isAction);
    release(at({0, 0}));
    EXPECT_TRUE(step->IsCurrentStep());
    run(0.3f);
    // The goods reacted before the lift was seen; then the step ended.
    EXPECT_EQ(count("apple.AnimPlay"), 1);
    EXPECT_EQ(count("After.Play"), 1);
}

TEST_F(ItemTriggerTest, StartedWithoutAFingerDownTheStepWaitsForOne) {
    lay();
    sequence->Play();
    frame(3);
    EXPECT_TRUE(step->IsCurrentStep());
    press(at({-600, 0}));
    slide(at({-600, 0}), at({0, 0}), 6);
    run(0.3f);
    EXPECT_EQ(count("apple.AnimPlay"), 1);
    release(at({0, 0}));
    EXPECT_EQ(count("After.Play"), 1);
}

TEST_F(ItemTriggerTest, ALiftAwayFromEveryGoodsLetsTheChildTryAgain) {
    lay();
    pickUp();
    slide(at({-600, 0}), at({-300, -300}), 4);
    release(at({-300, -300}));
    frame(3);
    EXPECT_TRUE(step->IsCurrentStep());
    EXPECT_EQ(count("After.Play"), 0);
    // The next press picks the tool up again, wherever it lands.
    press(at({-300, 300}));
    expectAt(tool, {-300, 300});
    slide(at({-300, 300}), at({400, 0}), 6);
    run(0.3f);
    EXPECT_EQ(count("pear.AnimPlay"), 1);
    release(at({400, 0}));
    EXPECT_EQ(count("After.Play"), 1);
}

TEST_F(ItemTriggerTest, WithClickStartALiftPutsTheToolBackInItsSlot) {
    lay(FollowStartType::ClickStart);
    pickUp();
    slide(at({-600, 0}), at({-300, 200}), 4);
    expectAt(tool, {-300, 200});
    release(at({-300, 200}));
    EXPECT_EQ(tool->transform().localPosition(), (Vec3{}));
    // Nothing was touched: the step waits, and a press away from the tool
    // does not pick it up.
    EXPECT_EQ(count("After.Play"), 0);
    EXPECT_TRUE(step->IsCurrentStep());
    press(at({300, 300}));
    frame(2);
    EXPECT_EQ(tool->transform().localPosition(), (Vec3{}));
    release(at({300, 300}));
    // A press on the tool in its slot (the middle of the canvas, over the
    // apple) does.
    press(at({0, 0}));
    slide(at({0, 0}), at({400, 0}), 6);
    run(0.3f);
    EXPECT_EQ(count("pear.AnimPlay"), 1);
    release(at({400, 0}));
    EXPECT_EQ(tool->transform().localPosition(), (Vec3{}));
    EXPECT_EQ(count("After.Play"), 1);
    // The apple under the slot was touched on the way.
    EXPECT_EQ(count("apple.AnimPlay"), 1);
    EXPECT_EQ(count("counter.Done"), 2);
}

}  // namespace
}  // namespace fltest
