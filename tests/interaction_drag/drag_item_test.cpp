// A tool in its home slot: picked up, carried to targets, sent home; and the
// arrow-button variant.
#include "drag_fixture.h"

#include "interaction/drag/DragItem.h"
#include "interaction/triggers/ItemActionTrigger.h"
#include "runtime/steps/MarkFlight.h"

namespace fltest {
namespace {

using namespace fl;

// The tool is a child of the slot at local (0, 0), so its home on the canvas is the slot's centre,
// (-600, -300). Icon and Held are two pictures of the same tool, the first shown at home and the
// second in the hand.
struct DragItemTest : DragTest {
    GameObject* slot = nullptr;
    GameObject* tool = nullptr;
    GameObject* icon = nullptr;
    GameObject* held = nullptr;
    GameObject* mark = nullptr;
    DragItem* drag = nullptr;

    // Builds the slot and a tool of the given component type. SetUp runs inside build, once the
    // tool has its pictures and before the first frame. Left out, it is a nullptr_t, which cannot
    // be called, so the if constexpr drops the call.
    template <typename Tool = DragItem, typename SetUp = std::nullptr_t>
    Tool* lay(SetUp setUp = nullptr) {
        Tool* made = nullptr;
        build([&] {
            slot = item("Slot", {-600, -300}, {160, 160});
            tool = item("Tool", {}, {120, 120}, slot);
            icon = item("Icon", {}, {120, 120}, tool);
            held = item("Held", {}, {120, 120}, tool);
            mark = item("Mark", {40, 40}, {40, 40}, tool);
            made = tool->addComponent<Tool>();
            made->UIIcon = icon;
            made->DragImage = held;
            if constexpr (!std::is_same_v<SetUp, std::nullptr_t>) setUp(*made);
        });
        // Set after build, so a set-up callback must use the tool it is handed, not drag. The
        // tool, slot and picture pointers are already valid there.
        drag = made;
        frame();
        return made;
    }
    // Presses at the slot, so the tool must be at home for this to pick it up. The finger stays
    // down at the end; the test lifts it with release.
    void carry(Vec2 to, int steps = 6) {
        press(at({-600, -300}));
        slide(at({-600, -300}), at(to), steps);
    }
};

TEST_F(DragItemTest, APickedUpToolFollowsTheFingerAndGlidesHomeWhenLifted) {
    lay([](DragItem& d) { d.AutoPlay = true; });
    EXPECT_FLOAT_EQ(alphaOf(icon), 1);
    EXPECT_FLOAT_EQ(alphaOf(held), 0);
    int picks = 0, homes = 0;
    drag->ChildActionStartEvent.addListener([&] { ++picks; });
    drag->ChildActionStopEvent.addListener([&] { ++homes; });
    carry({200, 100});
    expectAt(tool, {200, 100});
    EXPECT_TRUE(drag->isPickUp);
    EXPECT_EQ(picks, 1);
    EXPECT_FLOAT_EQ(alphaOf(icon), 0);
    EXPECT_FLOAT_EQ(alphaOf(held), 1);
    EXPECT_FALSE(blocks(tool)) << "what lies under the held tool can be reached";
    release(at({200, 100}));
    // The stop event comes with the lift, before the glide home is over; the checks after it
    // follow the glide, which is still under way at 0.125 s and done by 0.25 s.
    EXPECT_EQ(homes, 1);
    EXPECT_TRUE(blocks(tool));
    run(0.125f);
    EXPECT_FLOAT_EQ(alphaOf(icon), 0) << "the icon comes back only once the tool is home";
    run(0.125f);
    expectAt(tool, {-600, -300});
    EXPECT_FLOAT_EQ(alphaOf(icon), 1);
    EXPECT_FLOAT_EQ(alphaOf(held), 0);
}

// Without AutoPlay the tool refuses to be picked up until Play is called. Each round makes one
// press and several moves, so two sounds in all show that the moves add none.
TEST_F(DragItemTest, AToolNotYetUsableShakesWithTheErrorSoundOncePerPress) {
    lay();
    for (int i = 0; i < 2; ++i) {
        press(at({-600, -300}));
        slide(at({-600, -300}), at({0, 0}), 3);
        release(at({0, 0}));
    }
    EXPECT_EQ(soundCount("错误音"), 2);
    expectAt(tool, {-600, -300});
    EXPECT_FALSE(drag->isPickUp);
    drag->Play();
    carry({0, 0});
    expectAt(tool, {0, 0});
}

TEST_F(DragItemTest, DuringTheLevelsActionTheToolHoldsStillUntilSentHome) {
    lay([](DragItem& d) { d.AutoPlay = true; });
    carry({0, 0});
    // From here the level has the tool: neither the finger's moves nor its lift change the tool's
    // place until it is sent home.
    drag->ActionStart();
    moveTo(at({300, 300}));
    expectAt(tool, {0, 0});
    release(at({300, 300}));
    frame(5);
    expectAt(tool, {0, 0});  // a lift during the action does not send it home
    // No frame runs before the next check, so the tool must be home when the call returns, and the
    // call must also end the action.
    drag->BackHomeImmediate();
    expectAt(tool, {-600, -300});
    EXPECT_FALSE(drag->isInAction);
}

TEST_F(DragItemTest, AFinishedToolShowsItsMarkTheNextTimeItComesHome) {
    std::vector<int> flights;
    // Stands in for the real flight and notes whether a start point came with it: 1 for a point, 0
    // for null. The expected {0} means one flight without a start point.
    mark_flight::setFlight([&](const Vec3* start, Vec3) { flights.push_back(start ? 1 : 0); });
    lay([](DragItem& d) {
        d.AutoPlay = true;
        d.MarkWhenFinish = true;
    });
    // The set-up never assigns drag->mark, so the tool has found the picture by itself.
    EXPECT_EQ(drag->mark.get(), mark);
    EXPECT_FLOAT_EQ(alphaOf(mark), 0);
    carry({0, 0});
    // Finishing while the tool is out does not show the mark yet. The tool first glides home (0.25
    // s), then the flight is asked for, and the mark is part of the way in or full after 2 s more
    // and full after 2.5 s.
    drag->PlayNext();
    drag->BackHome();
    run(0.25f);
    EXPECT_EQ(flights, (std::vector<int>{0}));
    run(2.0f);
    EXPECT_GT(alphaOf(mark), 0);
    run(0.5f);
    EXPECT_FLOAT_EQ(alphaOf(mark), 1);
    // The hook holds a reference to the local flights, so it must be cleared before the test
    // returns. The checks above are EXPECTs, which carry on after a failure, so this line is still
    // reached.
    mark_flight::setFlight({});
}

TEST_F(DragItemTest, TheArrowButtonShowsOnlyWhileTheToolIsHeld) {
    GameObject* arrow = nullptr;
    lay<DragItemWithArrowBtn>([&](DragItemWithArrowBtn& d) {
        d.AutoPlay = true;
        // Made in the set-up so that the button is the tool's child and assigned before the first
        // frame, when it has to start hidden.
        arrow = item("Arrow", {0, 120}, {60, 60}, tool);
        d.btn = arrow;
    });
    EXPECT_FLOAT_EQ(alphaOf(arrow), 0);
    EXPECT_FALSE(blocks(arrow));
    carry({0, 0});
    run(0.25f);
    EXPECT_FLOAT_EQ(alphaOf(arrow), 1);
    EXPECT_TRUE(blocks(arrow));
    release(at({0, 0}));
    run(0.25f);
    EXPECT_FLOAT_EQ(alphaOf(arrow), 0);
    EXPECT_FALSE(blocks(arrow));
}

// ---- Telling the level which target the tool reached

struct ActionTriggerTest : DragItemTest {
    ItemActionTrigger* reach = nullptr;
    GameObject* first = nullptr;
    GameObject* second = nullptr;
    GameObject* level = nullptr;

    // With oneReceiver a single object hears about both targets. Otherwise the receivers pair with
    // the targets by position: r1 answers for First, r2 for Second.
    void layTargets(bool oneReceiver) {
        lay([&](DragItem& d) {
            d.AutoPlay = true;
            first = item("First", {0, 0});
            second = item("Second", {60, 0});
            level = item("Level", {0, 450});
            ear(level, "level");
            GameObject* r1 = item("R1", {0, 400});
            GameObject* r2 = item("R2", {0, 400});
            ear(r1, "r1");
            ear(r2, "r2");
            // The trigger sits on a child of the tool because it needs a DragItem above it.
            reach = GameObject::createUI("Reach", tool)->addComponent<ItemActionTrigger>();
            reach->targetTrans = {Handle<GameObject>(first), Handle<GameObject>(second)};
            if (oneReceiver)
                reach->msgTargetGO = level;
            else
                reach->msgTargetGOs = {Handle<GameObject>(r1), Handle<GameObject>(r2)};
            reach->msgName = "Reached";
            reach->finMsg = MyMessage(level, "Finished");
        });
    }
};

TEST_F(ActionTriggerTest, WithTwoTargetsInReachTheEarlierOneIsTakenAndEachOnlyOnce) {
    layTargets(false);
    EXPECT_FALSE(reach->isActive);
    carry({30, 0});  // 0.3 from both: in reach (0.5) of each
    EXPECT_EQ(heard(), (Journal{"r1.Reached:Tool"}));
    EXPECT_TRUE(drag->isInAction);
    EXPECT_EQ(reach->targetTrans.size(), 1u);
    // Sent home with the finger still down; the lift comes after the glide, so the next carry
    // finds the tool in its slot. First is off the list by then, so the same place now reaches
    // Second, and the emptied list brings the finish notice.
    drag->BackHome();
    run(0.3f);
    release(at({30, 0}));
    carry({30, 0});
    EXPECT_EQ(heard(), (Journal{"r1.Reached:Tool", "r2.Reached:Tool", "level.Finished"}));
    drag->BackHome();
    run(0.3f);
    carry({30, 0});
    EXPECT_EQ(heard().size(), 3u) << "no target is left";
}

// The two targets are 0.6 apart and the reach is 0.5, so each carry ends within reach of one of
// them. Unlike the paired receivers, where the finish waits for the last target, here it follows
// each target.
TEST_F(ActionTriggerTest, OneReceiverForAllHearsEveryTargetAndTheFinishEachTime) {
    layTargets(true);
    carry({0, 0});
    drag->BackHome();
    release(at({0, 0}));
    run(0.3f);
    carry({60, 0});
    EXPECT_EQ(heard(), (Journal{"level.Reached:Tool", "level.Finished", "level.Reached:Tool", "level.Finished"}));
}

TEST_F(ActionTriggerTest, NothingIsReachedWhileTheToolRestsAtHome) {
    layTargets(false);
    // The tool lies exactly on First, at distance 0, so only its not being held can keep the
    // trigger quiet.
    drag->transform().setPosition(first->transform().position());  // moved there by a level, not held
    frame(3);
    EXPECT_TRUE(heard().empty());
}

TEST_F(ActionTriggerTest, WithoutAToolAboveItSaysSo) {
    build([&] { item("Loose", {0, 0})->addComponent<ItemActionTrigger>(); });
    frame();
    EXPECT_TRUE(log::contains("needs a DragItem"));
}

}  // namespace
}  // namespace fltest
