// The standard tool recipes of a level, played with a finger in a tiny
// level: each tool tells the level its step once, whatever the child does
// out of turn, beside the target or half-way.
#include "interaction/buttons/ArrowOrbitBtn.h"
#include "interaction/change/RepeatedlyDragItemToChange.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/FollowMouse.h"
#include "interaction/triggers/ItemActionTrigger.h"
#include "kit_fixture.h"
#include "levels/kit/recipes/Recipes.h"
#include "ui/dialogue/PlotDialogueDisplayCreater.h"

namespace fltest {

using namespace fl;

// The tap before Play() has to leave one sound and no entry. The journal is later compared whole,
// so an extra "Step" would fail the test just as a missing one would.
TEST_F(KitTest, ATapOnAPlayedTapToolSendsItsStepOnceAndATapOutOfTurnOnlyShakes) {
    kit::Tool tool;
    build([&] { tool = kit::tapTool("Harp", slots[0], "lv1/icon_harp", toLogic("Step")); });
    frame();
    tap(tool.root);
    run(0.5f);
    EXPECT_TRUE(kitJournal().empty()) << "not its turn yet";
    EXPECT_EQ(soundCount("错误音"), 1) << "the not-now shake";

    tool.sequence->Play();
    frame();
    tap(tool.root);
    frame();
    tap(tool.root);
    run(0.5f);
    EXPECT_EQ(kitJournal(), (Journal{"Step"}));
    EXPECT_TRUE(tool.sequence->isFinish);
    EXPECT_FALSE(tool.mark->activeInHierarchy()) << "the level shows the tick";
}

TEST_F(KitTest, AWaitingTapToolAnsweredAtOnceByTheLevelWaitsForTheLevelsNextPush) {
    kit::Tool tool;
    build([&] {
        tool = kit::tapTool("Tray", slots[0], "lv1/icon_tray", toLogic("Step"),
                            {.markWhenCall = false, .waitForLevel = true});
    });
    // hear() calls PlayNext() straight after writing its entry, so the push comes with the step
    // itself instead of later from the test. It is set before Play(), since the first tap already
    // needs it.
    ear->answer = tool.sequence;  // the level pushes the tool on as soon as it hears the step
    frame();
    tool.sequence->Play();
    frame();
    tap(tool.root);
    run(1.0f);
    EXPECT_EQ(kitJournal(), (Journal{"Step"}));
    EXPECT_FALSE(tool.sequence->isFinish) << "one push, one step: the wait is still to come";
    EXPECT_EQ(tool.sequence->currentIndex, 2);

    tool.sequence->PlayNext();
    run(2.5f);
    EXPECT_TRUE(tool.sequence->isFinish);
    EXPECT_TRUE(tool.mark->activeInHierarchy()) << "the tick comes with the finish";
}

TEST_F(KitTest, ADragToolDroppedBesideItsTargetSendsNothingAndGlidesHomeThenReachesIt) {
    GameObject* target = nullptr;
    kit::Tool tool;
    build([&] {
        target = element("CutSpot", root, {-300, 0}, {160, 160});
        tool = kit::dragTool("Scissors", slots[0], "lv1/icon_tray", target, toLogic("Step"));
    });
    frame();
    tool.sequence->Play();
    frame();
    const Vec2 home = uiPos(tool.root);

    // The target covers x from -380 to -220 and y from -80 to 80, so letting go at (0, -350) is
    // clear of it on both axes.
    dragAlong(home, {0, -350});
    EXPECT_TRUE(kitJournal().empty());
    run(0.6f);
    EXPECT_NEAR(uiPos(tool.root).x, home.x, 0.5f) << "glided home";
    EXPECT_NEAR(uiPos(tool.root).y, home.y, 0.5f);

    dragAlong(home, {-300, 0});
    run(1.5f);
    EXPECT_EQ(kitJournal(), (Journal{"Step"}));
    EXPECT_TRUE(tool.sequence->isFinish);
    EXPECT_NEAR(uiPos(tool.root).x, home.x, 0.5f) << "back in its slot";
    run(2.5f);
    EXPECT_TRUE(tool.mark->activeInHierarchy());
}

TEST_F(KitTest, ARubToolLiftedHalfWayGoesHomeAndFinishesOnTheNextRubWithTenContacts) {
    GameObject* mud = nullptr;
    kit::Tool tool;
    build([&] {
        mud = element("Mud", root, {-300, 0}, {240, 240});
        kit::rubArea(mud, {240, 240});
        tool = kit::rubTool("Brush", slots[1], "lv1/icon_tray", {mud}, {}, toLogic("Step"),
                            {.inTrigger = toLogic("Rubbed"), .duration = 1.0f});
    });
    frame();
    tool.sequence->Play();
    frame();
    const Vec2 home = uiPos(tool.root);
    // Carries the finger to the middle of the mud, then jumps it between x = -220 and x = -380.
    // The mud reaches from -420 to -180, so the strokes stay inside it. The move count is
    // truncated: 0.4 gives 6 moves, 2.0 gives 32. The caller presses before and releases after.
    auto rub = [&](float seconds) {
        slide(at(home), at({-300, 0}), 12);
        const int frames = static_cast<int>(seconds * 16);
        for (int i = 0; i < frames; ++i) moveTo(at({i % 2 ? -380.0f : -220.0f, 0}));
    };

    press(at(home));
    rub(0.4f);
    release(at({-300, 0}));
    const int firstRub = heardCount("Rubbed");
    EXPECT_GT(firstRub, 1);
    EXPECT_LT(firstRub, 10);
    EXPECT_EQ(heardCount("Step"), 0);
    run(0.6f);
    EXPECT_NEAR(uiPos(tool.root).x, home.x, 0.5f) << "glided home";

    press(at(home));
    rub(2.0f);
    release(at({-300, 0}));
    run(1.0f);
    // The journal still holds the first rub's entries, so ten is the sum of both: after 4 contacts
    // in the first rub, the second would add 6. Contacts therefore survive the lift, and the tool
    // stops reporting at ten.
    EXPECT_EQ(heardCount("Rubbed"), 10);
    EXPECT_EQ(heardCount("Step"), 1);
    EXPECT_TRUE(tool.sequence->isFinish);
}

TEST_F(KitTest, ATraceIsDeafUntilPlayedStartsOverWhenBrokenAndSendsItsFinishOnce) {
    ArrowOrbitBtn* knot = nullptr;
    const std::vector<Vec2> path{{-150, 0}, {-50, 0}, {50, 0}, {150, 0}};
    build([&] { knot = kit::traceControl("KnotArrows", root, {0, 0}, path, toLogic("Traced")); });
    frame();
    ASSERT_EQ(knot->count(), 4);
    dragAlong({-150, 0}, {150, 0}, 16);
    run(0.5f);
    EXPECT_TRUE(kitJournal().empty()) << "hidden: no touch";

    knot->Play();
    run(0.6f);
    dragAlong({-150, 0}, {-50, 0}, 6);  // lifted half-way
    run(0.5f);
    EXPECT_TRUE(kitJournal().empty());

    // The drag begins again at the first point and passes all four. The same drag is repeated
    // after the finish to show that a finished trace sends nothing more.
    dragAlong({-150, 0}, {150, 0}, 16);
    run(1.0f);
    dragAlong({-150, 0}, {150, 0}, 16);
    run(1.0f);
    EXPECT_EQ(kitJournal(), (Journal{"Traced"}));
}

TEST_F(KitTest, DroppedPiecesFillOnlyFreeSlotsOnceTheGameIsPlayedAndTheLastOneSendsTheFinish) {
    kit::DropSet set;
    std::vector<GameObject*> pieces, holes;
    build([&] {
        GameObject* tray = element("Tray", root, {300, -300}, {500, 200});
        // The set comes first because each piece and slot is made with it. Pieces lie at x = -400
        // and -200, slots at -100 and 100; slots are 150 wide, which leaves a gap of 50 between
        // them.
        set = kit::dropSet("LeafDrag", root, tray, toLogic("AllPlaced"));
        for (int i = 0; i < 2; ++i) {
            pieces.push_back(kit::dropPiece(set, "Leaf_" + std::to_string(i + 1), "lv1/leaf_1",
                                            {-400.0f + 200 * i, 200}, {140, 110}));
            holes.push_back(kit::dropSlot(set, "Slot_" + std::to_string(i + 1), "lv1/tray_slot", "lv1/leaf_1",
                                          {-100.0f + 200 * i, 0}, {150, 120}));
        }
    });
    frame();
    dragAlong({-400, 200}, uiPos(holes[0]));
    run(0.5f);
    EXPECT_TRUE(kitJournal().empty()) << "not played: the pieces do not move";
    EXPECT_GT(alphaOf(pieces[0]), 0.9f);

    set.drag->Play();
    frame();
    dragAlong({-400, 200}, {-400, -100});  // beside every slot
    run(0.5f);
    EXPECT_TRUE(kitJournal().empty());
    EXPECT_GT(alphaOf(pieces[0]), 0.9f) << "back where it lay";
    EXPECT_NEAR(uiPos(pieces[0]).x, -400, 1.0f);

    dragAlong({-400, 200}, uiPos(holes[0]));
    // Read right after the release with no run() between, to catch the melt in progress: alpha is
    // above 0.1 here and below 0.1 half a second later.
    EXPECT_GT(alphaOf(pieces[0]), 0.1f) << "still melting";
    EXPECT_NEAR(uiPos(pieces[0]).x, uiPos(holes[0]).x, 2.0f) << "it melts where it was let go, not where it lay";
    EXPECT_NEAR(uiPos(pieces[0]).y, uiPos(holes[0]).y, 2.0f);
    run(0.5f);
    EXPECT_LT(alphaOf(pieces[0]), 0.1f) << "melted into the slot";
    EXPECT_NEAR(uiPos(pieces[0]).x, uiPos(holes[0]).x, 2.0f) << "and stays there";
    EXPECT_GT(alphaOf(holes[0]->find("Filled")), 0.9f);
    dragAlong({-200, 200}, uiPos(holes[0]));  // the filled slot takes nothing more
    // The half second also gives the second piece time to return to (-200, 200), where the next
    // drag picks it up.
    run(0.5f);
    EXPECT_GT(alphaOf(pieces[1]), 0.9f);
    EXPECT_TRUE(kitJournal().empty());

    dragAlong({-200, 200}, uiPos(holes[1]));
    run(0.5f);
    EXPECT_EQ(kitJournal(), (Journal{"AllPlaced"}));
}

TEST_F(KitTest, ADialogueOfTwoLinesEndsAfterTwoTapsWithItsFinish) {
    PlotDialogueDisplayCreater* talk = nullptr;
    build([&] {
        talk = kit::dialoguePanel("Plot1", root,
                                  {{"lv1/icon_harp", {-520, -250}, {300, 300}}, {"lv1/icon_tray", {520, -250}, {300, 300}}},
                                  {{0, "Lv1.Plot1.T1"}, {1, "Lv1.Plot1.T2"}});
        talk->finMsg = toLogic("Talked");
    });
    frame();
    ASSERT_EQ(talk->texts.size(), 2u);
    ASSERT_EQ(talk->characters.size(), 2u);
    talk->Play();
    run(2.5f);
    tap(at({0, 0}));
    run(2.5f);
    // The first tap only leads on to the second line, so nothing may be sent yet; the finish
    // belongs to the second tap.
    EXPECT_TRUE(kitJournal().empty());
    tap(at({0, 0}));
    run(4.0f);
    EXPECT_EQ(kitJournal(), (Journal{"Talked"}));
}

TEST_F(KitTest, AReusableToolCarriedToItsPointTellsTheLevelAndHoldsStill) {
    GameObject* point = nullptr;
    kit::DragItemTool saw;
    build([&] {
        point = element("W1", root, {-300, 100}, {20, 20});
        // The empty MyMessage() stands where the axe test below passes the message for the last
        // point, so "Reached" is all this tool has to send. With autoPlay no Play() call is
        // needed.
        saw = kit::dragItemTool("Saw", slots[2], "lv1/icon_tray", {point}, toLogic("Reached"), MyMessage(),
                                {.autoPlay = true});
    });
    frame(2);
    const Vec2 home = uiPos(saw.root);
    press(at(home));
    slide(at(home), at({-300, 100}), 20);
    run(0.3f);
    // Checked with the finger still down: arriving at the point is enough, letting go is not
    // needed.
    EXPECT_EQ(kitJournal(), (Journal{"Reached"}));
    EXPECT_TRUE(saw.item->isInAction) << "holds still for the level's action";
    release(at({-300, 100}));
    saw.item->BackHome();
    run(0.5f);
    EXPECT_NEAR(uiPos(saw.root).x, home.x, 0.5f);
}


// Receivers pair with points by position in the lists: A with hearsA, B with deafB. hearsA has a
// LevelEar, so its message shows in the shared journal; deafB has no component to hear it, so
// reaching B leaves no trace there.
TEST_F(KitTest, AReusableToolWithAReceiverPerPointTellsThatPointsReceiverAndFinishesAfterTheLast) {
    GameObject *a = nullptr, *b = nullptr, *hearsA = nullptr, *deafB = nullptr;
    kit::DragItemTool axe;
    build([&] {
        a = element("A", root, {-300, 100}, {20, 20});
        b = element("B", root, {100, -200}, {20, 20});
        hearsA = fl::GameObject::create("HearsA");
        hearsA->addComponent<LevelEar>();
        deafB = fl::GameObject::create("DeafB");
        axe = kit::dragItemTool("Axe", slots[1], "lv5/icon_axe", {a, b}, toLogic("Reached"), toLogic("Step"),
                                {.autoPlay = true, .receivers = {hearsA, deafB}});
    });
    frame(2);
    const Vec2 home = uiPos(axe.root);
    // B is visited before A, so the points need no fixed order, and the finish waits for both. An
    // entry here would mean that logic heard "Reached" although a receiver was given.
    dragAlong(home, {100, -200});
    EXPECT_TRUE(kitJournal().empty()) << "B's receiver hears it, the level does not, and A is still to come";
    axe.item->BackHome();
    run(0.5f);
    dragAlong(home, {-300, 100});
    // "Reached" comes from hearsA and "Step" from logic, in that order. A single "Reached" shows
    // that the receiver replaces logic for that message.
    EXPECT_EQ(kitJournal(), (Journal{"Reached", "Step"}));
}

}  // namespace fltest
