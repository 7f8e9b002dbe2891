// Carrying units from source containers into destination containers: the
// fill pictures, one unit per trip, nothing from an empty hand, a full
// container refusing, a lift giving the unit back, and the end of the game.
#include "drag_fixture.h"

#include "interaction/carry/ItemCarry2.h"
#include "interaction/carry/ItemCarryHand.h"
#include "interaction/carry/ItemDrag2InventoryType2.h"
#include "interaction/carry/ItemInventory.h"

namespace fltest {
namespace {

using namespace fl;

// The fill is spread over the pictures from the first one on: picture i shows count / max *
// pictures - i, held between 0 and 1. For 5 of 10 over three pictures that is 1.5 pictures, giving
// 1, 0.5 and 0.
struct FillCase {
    int max;
    int pictures;
    int count;
    std::vector<float> alphas;
};

struct InventoryDisplayTest : DragTest, testing::WithParamInterface<FillCase> {};

TEST_P(InventoryDisplayTest, EachPictureShowsItsBandOfTheFill) {
    const FillCase& c = GetParam();
    ItemInventory* inv = nullptr;
    std::vector<GameObject*> pictures;
    build([&] {
        GameObject* jar = item("Jar", {0, 0});
        inv = jar->addComponent<ItemInventory>();
        inv->itemCountMax = c.max;
        inv->itemCount = c.count;
        for (int i = 0; i < c.pictures; ++i) {
            pictures.push_back(item("Level" + std::to_string(i), {0, i * 20.0f}, {80, 20}, jar));
            inv->displayArray.emplace_back(pictures.back());
        }
    });
    frame();
    // An ASSERT, because the loop below indexes alphas by picture and would read past its end if a
    // row were too short.
    ASSERT_EQ(c.alphas.size(), pictures.size());
    for (size_t i = 0; i < pictures.size(); ++i) EXPECT_NEAR(alphaOf(pictures[i]), c.alphas[i], 1e-4) << i;
}

// The edge rows: 12 units in a jar for 3 show as full and no more, a max of 0 with one unit shows
// as full as well, and a jar without pictures has nothing to show.
INSTANTIATE_TEST_SUITE_P(Fills, InventoryDisplayTest,
                         testing::Values(FillCase{10, 3, 5, {1, 0.5f, 0}}, FillCase{10, 3, 0, {0, 0, 0}},
                                         FillCase{10, 3, 10, {1, 1, 1}}, FillCase{4, 2, 1, {0.5f, 0}},
                                         FillCase{3, 3, 12, {1, 1, 1}}, FillCase{0, 2, 1, {1, 1}},
                                         FillCase{10, 0, 5, {}}));

TEST_F(DragTest, AddingAndRemovingGlidesTheDisplayAndTheLastUnitRaisesFull) {
    ItemInventory* inv = nullptr;
    GameObject* level = nullptr;
    int full = 0;
    build([&] {
        GameObject* jar = item("Jar", {0, 0});
        level = item("Level", {}, {80, 20}, jar);
        inv = jar->addComponent<ItemInventory>();
        inv->itemCountMax = 2;
        // One picture stands for two units, so a single unit is worth an alpha of 0.5.
        inv->displayArray.emplace_back(level);
        inv->fullEvent.addListener([&] { ++full; });
    });
    frame();
    EXPECT_NEAR(alphaOf(level), 0, 1e-4);
    inv->AddItem();
    EXPECT_EQ(full, 0);
    // Caught in mid-glide: the alpha has left 0 but not yet reached 0.5. After 0.55 s in all it
    // has arrived.
    run(0.25f);
    EXPECT_GT(alphaOf(level), 0.05f);
    EXPECT_LT(alphaOf(level), 0.45f);
    run(0.3f);
    EXPECT_NEAR(alphaOf(level), 0.5f, 1e-3);
    inv->AddItem();
    EXPECT_EQ(full, 1);
    EXPECT_FALSE(inv->HaveSpace());
    // One of two units is left, so there is both space and something to take.
    inv->RemoveItem();
    EXPECT_TRUE(inv->HaveSpace());
    EXPECT_TRUE(inv->HaveItem());
}

struct CarryUnitsTest : DragTest {
    GameObject* hand = nullptr;
    GameObject* seedsA = nullptr;  // a source of 2
    GameObject* emptyBox = nullptr;  // a source of none
    GameObject* bowl = nullptr;  // a destination of 2
    GameObject* cup = nullptr;  // a destination of 1
    GameObject* seedPicture = nullptr;
    ItemCarry2* carry = nullptr;
    ItemDrag2InventoryType2* game = nullptr;

    static ItemInventory* inv(GameObject* o) { return o->getComponent<ItemInventory>(); }

    void lay(FollowStartType start = FollowStartType::ClickStart) {
        build([&] {
            seedsA = item("Seeds", {-500, 200});
            emptyBox = item("EmptyBox", {-500, -200});
            bowl = item("Bowl", {500, 200});
            cup = item("Cup", {500, -200});
            GameObject* slot = item("Slot", {0, -400}, {10, 10});
            hand = item("Tweezers", {}, {80, 80}, slot);
            ear(hand, "hand");
            seedPicture = item("Seed", {}, {20, 20}, hand);
            hand->addComponent<ItemCarryHand>()->DisplayGoods = seedPicture;
            GameObject* listener = item("Level", {0, 400});
            ear(listener, "level");
            game = root->addComponent<ItemDrag2InventoryType2>();
            game->StartInvs = {Handle<GameObject>(seedsA), Handle<GameObject>(emptyBox)};
            game->EndInvs = {Handle<GameObject>(bowl), Handle<GameObject>(cup)};
            game->Hand = hand;
            game->finishMessage = MyMessage(listener, "Done");
            // Has to run after the two lists and Hand are set and before the lines below, which
            // use the ItemInventory on the containers and the ItemCarry2 on the hand; nothing else
            // in this fixture adds them.
            game->EditorInit();
            inv(seedsA)->itemCount = 2;
            inv(bowl)->itemCountMax = 2;
            inv(cup)->itemCountMax = 1;
            carry = hand->getComponent<ItemCarry2>();
            carry->followStartType = start;
        });
        frame();
    }
    // A press on the hand in its slot and a slide to `to`.
    void grab(Vec2 to) {
        press(at({0, -400}));
        slide(at({0, -400}), to, 6);
    }
    // Expects a finger that is already down, so a test calls grab first; the press goes on
    // afterwards.
    void over(Vec2 from, Vec2 to) {
        slide(from, to, 6);
        run(0.3f);  // the hand's action
    }
};

TEST_F(CarryUnitsTest, UnitsMoveOneByOneAndTheGameEndsWhenEveryDestinationIsFull) {
    lay();
    // Under ClickStart the hand stays inactive until it is pressed.
    EXPECT_FALSE(carry->isActive);
    grab(at({-500, 200}));
    run(0.3f);
    EXPECT_TRUE(carry->isHaveGoods);
    EXPECT_EQ(inv(seedsA)->itemCount, 1);
    EXPECT_EQ(count("hand.ShowItem"), 1);
    // Back over the source while carrying: no second unit.
    over(at({-500, 200}), at({-200, 200}));
    over(at({-200, 200}), at({-500, 200}));
    EXPECT_EQ(inv(seedsA)->itemCount, 1);
    over(at({-500, 200}), at({500, 200}));
    EXPECT_EQ(inv(bowl)->itemCount, 1);
    EXPECT_FALSE(carry->isHaveGoods);
    EXPECT_EQ(carry->currentStep, 1);
    EXPECT_EQ(count("hand.HideItem"), 1);

    over(at({500, 200}), at({-500, 200}));
    over(at({-500, 200}), at({500, -200}));
    EXPECT_EQ(inv(cup)->itemCount, 1);
    EXPECT_EQ(inv(seedsA)->itemCount, 0);
    EXPECT_EQ(count("level.Done"), 0);
    release(at({500, -200}));
    EXPECT_EQ(count("level.Done"), 0);
    // Two units were moved, one into the bowl and one into the cup, but the places add up to
    // three. The bowl still has room, so the game stays open even after the lift.
    EXPECT_FALSE(game->AllFull());
}

TEST_F(CarryUnitsTest, AnEmptySourceGivesNothingAndAnEmptyHandPutsNothing) {
    lay();
    grab(at({-500, -200}));
    run(0.3f);
    // The hand plays its action at an empty source too, but takes nothing and stays at step 1.
    EXPECT_EQ(count("hand.AnimPlay"), 1);
    EXPECT_FALSE(carry->isHaveGoods);
    EXPECT_EQ(carry->currentStep, 1);
    EXPECT_EQ(inv(emptyBox)->itemCount, 0);
    over(at({-500, -200}), at({500, 200}));
    EXPECT_EQ(inv(bowl)->itemCount, 0);
    EXPECT_EQ(count("hand.ShowItem"), 0);
}

TEST_F(CarryUnitsTest, AFullDestinationKeepsTheUnitInTheHand) {
    lay();
    inv(cup)->itemCount = 1;
    grab(at({-500, 200}));
    run(0.3f);
    over(at({-500, 200}), at({500, -200}));
    EXPECT_EQ(inv(cup)->itemCount, 1);
    // The refused unit is not lost: the hand keeps it and can still put it into the bowl on the
    // next slide.
    EXPECT_TRUE(carry->isHaveGoods);
    over(at({500, -200}), at({500, 200}));
    EXPECT_EQ(inv(bowl)->itemCount, 1);
    EXPECT_FALSE(carry->isHaveGoods);
}

TEST_F(CarryUnitsTest, ALiftInEmptySpaceGivesTheUnitBackAndWaitsForTheNextPress) {
    lay();
    grab(at({-500, 200}));
    run(0.3f);
    over(at({-500, 200}), at({0, 100}));
    release(at({0, 100}));
    // The source went from 2 to 1 at the grab and is back at 2, so the unit returns to where it
    // was taken from.
    EXPECT_EQ(inv(seedsA)->itemCount, 2);
    EXPECT_FALSE(carry->isHaveGoods);
    EXPECT_FALSE(carry->isActive);
    // A local position of zero is the centre of the slot, where grab expects to find the hand.
    EXPECT_EQ(hand->transform().localPosition(), (Vec3{}));
    EXPECT_EQ(count("hand.HideItem"), 1);
    // The next press on the hand starts again from an empty hand.
    grab(at({-500, 200}));
    run(0.3f);
    over(at({-500, 200}), at({500, 200}));
    EXPECT_EQ(inv(bowl)->itemCount, 1);
    EXPECT_EQ(inv(seedsA)->itemCount, 1);
}

TEST_F(CarryUnitsTest, TheLastUnitFillingTheLastDestinationEndsTheGameOnce) {
    lay();
    // Three units are just enough for the bowl's two places and the cup's one, so the third
    // delivery is the one that ends the game.
    inv(seedsA)->itemCount = 3;
    grab(at({-500, 200}));
    run(0.3f);
    over(at({-500, 200}), at({500, 200}));
    over(at({500, 200}), at({-500, 200}));
    over(at({-500, 200}), at({500, 200}));
    EXPECT_EQ(count("level.Done"), 0);  // the bowl is full, the cup is not
    over(at({500, 200}), at({-500, 200}));
    over(at({-500, 200}), at({500, -200}));
    EXPECT_EQ(count("level.Done"), 1);
    EXPECT_TRUE(game->AllFull());
    // A unit given back to a source and put again changes nothing.
    inv(cup)->RemoveItem();
    inv(cup)->AddItem();
    EXPECT_EQ(count("level.Done"), 1);
}

}  // namespace
}  // namespace fltest
