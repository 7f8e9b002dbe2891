// Pointer events: presses, clicks, drags, enter and exit, routed to the
// nearest handler above the touched graphic.
#include "listener.h"

using namespace fl;
using namespace fl::ui;
using fltest::ClickOnly;
using fltest::DragOnly;
using fltest::journal;
using fltest::linesOf;
using fltest::Listener;
using fltest::UiTest;

namespace {

using Lines = std::vector<std::string>;

// Two listening images side by side, with a point that is over neither. The members are
// initialised in the order they are declared, so the canvas must come before the images, and the
// images before their centres and listeners. At 1.5 units to a pixel, -300 units is 200 pixels
// left of the middle: 640 - 200 = 440.
struct TwoTargets : UiTest {
    GameObject* root = canvas("Canvas");
    GameObject* a = image("A", root, {-300, 0});
    GameObject* b = image("B", root, {300, 0});
    Vec2 pa = screenCenter(a);  // (440, 360)
    Vec2 pb = screenCenter(b);  // (840, 360)
    Vec2 nowhere{640, 100};
    Listener* la = a->addComponent<Listener>();
    Listener* lb = b->addComponent<Listener>();
};

}  // namespace

TEST_F(TwoTargets, ATapClicksWhatWasPressedAndReleasedOn) {
    tap(pa);
    EXPECT_EQ(journal(), (Lines{"A.enter", "A.down", "A.up", "A.click"}));
    EXPECT_EQ(la->last.pointerId, Input::kMouseTouchId);
    EXPECT_EQ(la->last.pressPosition, pa);
    EXPECT_EQ(objectUnderPointer(), a);  // the mouse stays over it
}

TEST_F(TwoTargets, PressAndReleaseOnDifferentThingsIsNoClick) {
    press(pa);
    moveTo(pb);
    // The press stays with A while the pointer is over B, so A hears the release and B hears
    // neither an up nor a click.
    EXPECT_EQ(eventSystem()->pressed(), a);
    release(pb);
    EXPECT_EQ(journal(), (Lines{"A.enter", "A.down", "A.exit", "B.enter", "A.up"}));
    journal().clear();
    press(nowhere);
    release(pa);
    // The pointer still rested on B, hence its exit first. The press hit nothing, so releasing
    // over A brings an enter but no up and no click.
    EXPECT_EQ(journal(), (Lines{"B.exit", "A.enter"}));
}

TEST_F(TwoTargets, EnterAndExitFollowAHeldFingerWhichLeavesWhenLifted) {
    input().touchDown(3, pa.x, pa.y);
    frame();
    input().touchMove(3, pb.x, pb.y);
    frame();
    input().touchMove(3, nowhere.x, nowhere.y);
    frame();
    input().touchMove(3, pb.x, pb.y);
    frame();
    input().touchUp(3, pb.x, pb.y);
    frame();
    // The up goes to A, where the finger went down, and only then does B get its exit, because a
    // lifted finger is no longer over anything. The mouse, by contrast, stays over its object
    // after a tap.
    EXPECT_EQ(journal(), (Lines{"A.enter", "A.down", "A.exit", "B.enter", "B.exit", "B.enter", "A.up", "B.exit"}));
    EXPECT_EQ(la->last.pointerId, 3);
    EXPECT_EQ(objectUnderPointer(), nullptr);
    // A lifted finger does not hover.
    journal().clear();
    frame(3);
    EXPECT_TRUE(journal().empty());
}

TEST_F(TwoTargets, TheMouseHoversWithoutPressing) {
    moveTo(pa);
    moveTo(pb);
    moveTo(nowhere);
    // The object being left hears its exit before the next one hears its enter.
    EXPECT_EQ(journal(), (Lines{"A.enter", "A.exit", "B.enter", "B.exit"}));
}

TEST_F(TwoTargets, EnterAndExitReachParentsOnlyWhenThePointerLeavesThem) {
    GameObject* group = GameObject::createUI("Group", root);
    group->transform().stretchToParent();
    group->addComponent<Listener>();
    // Keeping the world position leaves both images where they were, so pa and pb remain their
    // centres.
    a->transform().setParent(group, true);
    b->transform().setParent(group, true);
    destroy(la);
    destroy(lb);
    // Plain images under the listening parent: the parent hears for them.
    moveTo(pa);
    moveTo(pb);
    moveTo(nowhere);
    // Going from A to B stays within the group and brings no events. The group's rectangle covers
    // the whole canvas but has no graphic, so the empty point still counts as outside it.
    EXPECT_EQ(journal(), (Lines{"Group.enter", "Group.exit"}));
    journal().clear();
    tap(pb);
    EXPECT_EQ(journal(), (Lines{"Group.enter", "Group.down", "Group.up", "Group.click"}));
}

TEST_F(TwoTargets, TheEventRecordTellsWhereAndWhatWasPressed) {
    press(pa);
    // A small move while pressed makes the current position differ from the press position, so the
    // record has to keep both.
    input().pointerMove(pa.x + 4, pa.y + 2);
    frame();
    release(pa + Vec2{4, 2});
    const PointerEventData& e = la->last;  // the click
    EXPECT_EQ(e.position, (pa + Vec2{4, 2}));
    EXPECT_EQ(e.pressPosition, pa);
    EXPECT_EQ(e.rawPointerPress.get(), a);
    EXPECT_EQ(e.pointerPress.get(), a);
    EXPECT_FALSE(e.dragging);
}

TEST_F(TwoTargets, AFailingOrSelfDestroyingHandlerIsLoggedAndTheFrameGoesOn) {
    la->failOnClick = true;
    tap(pa);
    // The exception ends up in the log with the event, the object and the component, and the test
    // carries on with the next tap.
    EXPECT_TRUE(log::contains("click on \"A\" (Listener) failed: broken on purpose"));
    lb->destroyOnClick = true;
    tap(pb);
    frame();
    EXPECT_EQ(root->find("B"), nullptr);
    tap(pb);  // nothing there any more
    // Any event reaching B after its destruction would add a newer line than its click.
    EXPECT_EQ(linesOf("B").back(), "B.click");
}

// A click fires on release over what was pressed, only when no drag began.
TEST_F(UiTest, NoClickAfterADrag) {
    struct Case {
        const char* what;
        float move;           // pixels, before releasing back over the item
        bool dragParent;      // something above the item takes drags
        bool click;
    };
    // The distance at which a press turns into a drag lies between 6 and 40 pixels.
    const Case cases[] = {
        {"a small wobble is still a tap", 6, true, true},
        {"a real drag is not a click", 40, true, false},
        {"with nothing to drag, moving away and back is a click", 40, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal().clear();
        GameObject* root = canvas("Canvas");
        GameObject* list = image("List", root, {}, {800, 800});
        if (c.dragParent) list->addComponent<DragOnly>();
        GameObject* item = image("Item", list);
        item->addComponent<ClickOnly>();
        const Vec2 p = screenCenter(item);
        press(p);
        // The pointer goes out and comes back, so the release is over the item in every case and a
        // missing click can only come from the drag.
        slide(p, p + Vec2{0, c.move}, 4);
        slide(p + Vec2{0, c.move}, p, 4);
        release(p);
        const bool clicked = !linesOf("Item").empty();
        EXPECT_EQ(clicked, c.click);
        // The list hears something only when a drag really began; the small wobble must leave it
        // silent even though it takes drags.
        EXPECT_EQ(!linesOf("List").empty(), c.dragParent && !c.click);
        if (c.dragParent && !c.click) {
            const Lines l = linesOf("List");
            EXPECT_EQ(l.front(), "List.begin");
            EXPECT_EQ(l[1], "List.drag");
            EXPECT_EQ(l.back(), "List.end");
        }
        // Clears the canvas away and lets a frame pass, so the next case does not meet this one's
        // objects under the pointer.
        destroy(root);
        frame();
    }
}
