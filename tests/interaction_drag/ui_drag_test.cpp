// Dragging through the interface's drag events: the drag component, the
// step that completes on reaching a target, and the press-and-move picture.
#include "drag_fixture.h"

#include "engine/ui/canvas.h"
#include "interaction/drag/DragOneTime.h"
#include "interaction/drag/UIDragFSM.h"
#include "interaction/triggers/TriggerActivation.h"

namespace fltest {
namespace {

using namespace fl;

// Drags pictures with a simulated finger and checks where they end up, who is named as the toucher
// and when a step completes. layPiece() lays a target that notes its touchers and a piece with a
// UIDragFSM inside a panel; dragPiece() presses, slides and, unless told otherwise, lifts.
// DragOneTimeTest reuses dragPiece() with its own layout, a sequence whose first step is to bring
// the piece near the target. The press is fixed at (-480, 0), so a layout that uses dragPiece()
// has to put the piece there.
struct UIDragTest : DragTest {
    GameObject* panel = nullptr;
    GameObject* piece = nullptr;
    GameObject* target = nullptr;
    std::vector<std::string> touchedBy;

    UIDragFSM* layPiece(const std::function<void(UIDragFSM&)>& setUp = {}) {
        UIDragFSM* fsm = nullptr;
        build([&] {
            target = item("Target", {300, 0}, {200, 200});
            TriggerActivation::EditorInit(target)->OnTrigger.addListener(
                [this](Vec3, GameObject* who) { touchedBy.push_back(who ? who->name() : "null"); });
            panel = item("Panel", {-500, 0}, {300, 300});
            piece = item("Piece", {20, 0}, {100, 100}, panel);
            fsm = piece->addComponent<UIDragFSM>();
            // setUp runs inside build, so the flags are in place before the component's first
            // frame.
            if (setUp) setUp(*fsm);
        });
        frame();
        return fsm;
    }
    void dragPiece(Vec2 to, bool lift = true) {
        // The panel's -500 plus the piece's own 20 gives -480, the middle of the piece.
        press(at({-480, 0}));
        slide(at({-480, 0}), at(to), 6);
        if (lift) release(at(to));
    }
};

TEST_F(UIDragTest, ThePieceFollowsTheDragAndCanSnapBackToItsStart) {
    UIDragFSM* fsm = layPiece([](UIDragFSM& f) {
        f.ResetPosWhenDragEnd = true;
        f.UseStartPos = true;
    });
    dragPiece({0, 200}, false);
    EXPECT_TRUE(fsm->isDraging);
    expectAt(piece, {0, 200});
    release(at({0, 200}));
    EXPECT_FALSE(fsm->isDraging);
    // An anchored position is relative to the parent: (20, 0) is the place in the panel where the
    // piece was laid.
    EXPECT_EQ(piece->transform().anchoredPosition(), (Vec2{20, 0}));
}

TEST_F(UIDragTest, LiftedToTheTopWhileDraggedAndBackUnderItsParentAfter) {
    layPiece([](UIDragFSM& f) { f.TopLayerWhenDrag = true; });
    dragPiece({0, 200}, false);
    // The parent changes twice, and the place on the canvas has to survive both changes. After the
    // lift, (0, 200) on the canvas is (500, 200) inside the panel at -500.
    EXPECT_EQ(piece->parent(), root);
    expectAt(piece, {0, 200});
    release(at({0, 200}));
    EXPECT_EQ(piece->parent(), panel);
    expectAt(piece, {0, 200});
}

TEST_F(UIDragTest, TriggerChecksRunWhenTheirFlagsSay) {
    struct Case {
        bool onMove, onEnd, onHover;
        bool touched;
        bool many;  // touched on several frames
    };
    const Case cases[] = {
        {false, false, false, false, false},
        {true, false, false, true, true},
        {false, true, false, true, false},
        {false, false, true, true, true},
    };
    for (const Case& c : cases) {
        touchedBy.clear();
        UIDragFSM* fsm = layPiece([&](UIDragFSM& f) {
            f.isTriggerWithDraging = c.onMove;
            f.isTriggerWithDragEnd = c.onEnd;
            f.isTriggerWithHover = c.onHover;
        });
        dragPiece({300, 0}, false);
        // The target spans 200 to 400 across and -100 to 100 up, so both extra moves stay on it.
        // They give the move and hover checks more than one touch, while the check at the drag's
        // end still gives a single one.
        moveTo(at({320, 20}));
        moveTo(at({290, -20}));
        release(at({290, -20}));
        EXPECT_EQ(!touchedBy.empty(), c.touched) << c.onMove << c.onEnd << c.onHover;
        EXPECT_EQ(touchedBy.size() > 1, c.many) << c.onMove << c.onEnd << c.onHover;
        if (!touchedBy.empty()) {
            // With mainGO left unset, the piece itself is named as the toucher.
            EXPECT_EQ(touchedBy[0], "Piece");
        }
        (void)fsm;
        // The piece goes with its panel. An old target left at (300, 0) would still have a
        // listener writing to touchedBy when the next case is laid.
        for (GameObject* o : {panel, target}) fl::destroy(o);
        frame();
    }
}

TEST_F(UIDragTest, FollowingOutsideTheDragEventsChecksEveryFrameUntilTheLift) {
    UIDragFSM* fsm = layPiece();
    GameObject* hand = item("Hand", {0, 0});
    fsm->mainGO = hand;
    // This press is away from the piece, so no drag event starts and FollowMouseStart alone makes
    // it follow. The piece goes to the finger itself and keeps no offset from where it lay.
    press(at({0, -300}));
    fsm->FollowMouseStart();
    slide(at({0, -300}), at({300, 0}), 4);
    expectAt(piece, {300, 0});
    ASSERT_FALSE(touchedBy.empty());
    // The touch is reported in the name of mainGO, although it is the piece that moves.
    EXPECT_EQ(touchedBy.back(), "Hand");
    release(at({300, 0}));
    EXPECT_FALSE(fsm->followMouse);
    // The count is taken after the lift, so a check still running during the next move would show
    // up as a larger one.
    const std::size_t n = touchedBy.size();
    moveTo(at({0, 0}));
    expectAt(piece, {300, 0});
    EXPECT_EQ(touchedBy.size(), n);
}

// ---- The step that completes on reaching a target

struct DragOneTimeTest : UIDragTest {
    UIInteractiveManager* sequence = nullptr;
    DragOneTime* step = nullptr;

    void layStep(float distance = 0) {
        build([&] {
            target = item("Target", {300, 0}, {100, 100});
            piece = item("Piece", {-480, 0}, {100, 100});
            sequence = GameObject::createUI("Steps", piece)->addComponent<UIInteractiveManager>();
            sequence->ShakeWhenDisable2 = false;
            step = sequence->gameObject().addComponent<DragOneTime>();
            // This target has no TriggerActivation: arrival is judged by the distance to
            // targetPosGO.
            step->targetPosGO = target;
            step->targetDistance = distance;
            GameObject::createUI("After", &sequence->gameObject())->addComponent<Waiting>();
        });
        frame();
        run(0.5f);  // the pop-in
    }
};

TEST_F(DragOneTimeTest, TheDefaultReachIsTheTargetsWidthInWorldUnits) {
    layStep();
    // A targetDistance of 0 is replaced by the target's width: 100 UI units are 1.0 world unit.
    EXPECT_FLOAT_EQ(step->targetDistance, 1.0f);
    dragPiece({100, 0}, false);  // 2.0 from the target: not there
    EXPECT_TRUE(step->CanUsed);
    slide(at({100, 0}), at({220, 0}), 3);  // 0.8: in the area
    // The step completes while the finger is still down. The piece is then 80 UI units short, and
    // after the lift it is carried the rest of the way to the target's own place.
    EXPECT_FALSE(step->CanUsed);
    EXPECT_TRUE(log::contains("InArea"));
    release(at({220, 0}));
    run(0.5f);
    frame();
    expectAt(piece, {300, 0});
    EXPECT_EQ(heard(), (Journal{"After.Play"}));
}

TEST_F(DragOneTimeTest, ADragEndingShortOfTheTargetSnapsBackAndTheStepWaits) {
    layStep();
    EXPECT_FLOAT_EQ(piece->transform().localScale().x, 1.0f) << "popped in";
    // (0, 300) is about 424 UI units, or 4.2 world units, from the target, well outside the reach
    // of 1.0. The snap back also puts the piece under the fixed press of the second dragPiece
    // below.
    dragPiece({0, 300});
    EXPECT_EQ(piece->transform().anchoredPosition(), (Vec2{-480, 0}));
    EXPECT_TRUE(step->CanUsed);
    EXPECT_TRUE(heard().empty());
    dragPiece({300, 0});
    run(0.6f);
    EXPECT_EQ(heard(), (Journal{"After.Play"}));
    expectAt(piece, {300, 0});  // switched off mid-drag, it does not snap back
}

TEST_F(DragOneTimeTest, WithoutATargetItSaysSoAndNeverCompletes) {
    // layStep() would set a target, so the sequence is built by hand here. The drag ends where the
    // other tests have their target, and still nothing completes.
    build([&] {
        piece = item("Piece", {-480, 0}, {100, 100});
        sequence = GameObject::createUI("Steps", piece)->addComponent<UIInteractiveManager>();
        step = sequence->gameObject().addComponent<DragOneTime>();
    });
    frame();
    EXPECT_TRUE(log::contains("trigger is null"));
    dragPiece({300, 0});
    run(1.0f);
    EXPECT_TRUE(step->CanUsed);
    EXPECT_EQ(sequence->currentIndex, 0);
}

// ---- Press and move

TEST_F(UIDragTest, APressedPictureDrawsOnTopWhileItFollowsAndNotWhenSwitchedOff) {
    UIDragAbility* ability = nullptr;
    build([&] {
        piece = item("Sticker", {-300, 0}, {100, 100});
        ability = piece->addComponent<UIDragAbility>();
    });
    frame();
    // The test adds no Canvas itself. The drawing order depends on it: the press turns its
    // override on with order 2, and the lift turns it off again.
    auto* canvas = piece->getComponent<ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    press(at({-300, 0}));
    EXPECT_TRUE(ability->isDraging());
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingOrder, 2);
    slide(at({-300, 0}), at({100, 100}), 3);
    expectAt(piece, {100, 100});
    release(at({100, 100}));
    EXPECT_FALSE(ability->isDraging());
    EXPECT_FALSE(canvas->overrideSorting);
    ability->SetEnable(false);
    // The press lands on the picture's new place, so it is the switch, and not a missed press,
    // that keeps the picture still.
    press(at({100, 100}));
    moveTo(at({0, 0}));
    expectAt(piece, {100, 100});
    EXPECT_FALSE(ability->isDraging());
}

}  // namespace
}  // namespace fltest
