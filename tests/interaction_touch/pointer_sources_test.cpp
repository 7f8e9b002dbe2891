// The pointer event sources, driven through the real input path: presses,
// a finger sliding over things, movement reports and the rubbing pad.
#include "touch_fixture.h"

#include "interaction/touch/MyTouchPad.h"
#include "runtime/touch/PointerDown.h"
#include "runtime/touch/PointerEnter.h"
#include "interaction/touch/TouchAreaBase.h"

using namespace fl;

namespace fltest {
namespace {

// Two 200 x 200 elements stand 400 to either side of the canvas centre. The members are
// initialised in the order they are declared, so `root` has to stay above the elements that are
// made under it.
struct PointerSourcesTest : TouchTest {
    GameObject* root = canvas();
    GameObject* left = element("Left", root, {-400, 0});
    GameObject* right = element("Right", root, {400, 0});
    Vec2 empty{640, 60};  // over nothing
};

TEST_F(PointerSourcesTest, APressOnTheObjectIsLoggedAndRaisesTrigger) {
    auto* down = right->addComponent<PointerDown>();
    int raised = 0;
    down->trigger.addListener([&] { ++raised; });

    // A press on another element and a press on nothing at all are both tried, so neither kind may
    // reach this listener.
    tap(left);
    press(empty);
    release(empty);
    EXPECT_EQ(raised, 0) << "presses elsewhere are not its own";
    EXPECT_FALSE(log::contains("Pointer down"));

    press(onScreen(right));
    EXPECT_EQ(raised, 1) << "raised on the press, before any release";
    EXPECT_EQ(log::count("Pointer down"), 1u);
    release(onScreen(right));
    // A tap is a press and a release, and it adds one and not two: the release raises nothing.
    tap(right);
    EXPECT_EQ(raised, 2);
}

// The badge lies over the middle of `right` and has no handler of its own, so the press it takes
// has to travel up to the parent.
TEST_F(PointerSourcesTest, APressOnAPictureBelowReachesItsParentsPointerDown) {
    GameObject* badge = element("Badge", right, {0, 0}, {50, 50});
    auto* down = right->addComponent<PointerDown>();
    int raised = 0;
    down->trigger.addListener([&] { ++raised; });
    tap(badge);
    EXPECT_EQ(raised, 1);
}

TEST_F(PointerSourcesTest, EnterIsRaisedWhenAHeldFingerSlidesOverTheObject) {
    auto* enter = right->addComponent<PointerEnter>();
    int raised = 0;
    enter->trigger.addListener([&] { ++raised; });

    // The finger goes down on the other element, so `right` never gets a press and whatever is
    // raised comes from the sliding alone.
    press(onScreen(left));
    moveTo(empty);
    EXPECT_EQ(raised, 0);
    moveTo(onScreen(right));
    EXPECT_EQ(raised, 1) << "the finger went down elsewhere and slid over";
    EXPECT_TRUE(log::contains("PointerEnter"));
    // 20 and 10 from the centre is still far inside the element, whose edges are 100 away.
    moveTo(onScreen(right) + Vec2{20, 10});
    EXPECT_EQ(raised, 1) << "moving about inside is not a new enter";
    moveTo(empty);
    moveTo(onScreen(right));
    EXPECT_EQ(raised, 2) << "leaving and coming back is";
    release(onScreen(right));
    EXPECT_EQ(raised, 2);
}

// Each report is the difference from the last position and not the distance from where the press
// began; the press and the release mark the span in which reports are made.
TEST_F(PointerSourcesTest, TouchAreaReportsEachMovementWhileItsPressLasts) {
    auto* area = right->addComponent<TouchAreaBase>();
    EXPECT_EQ(area->value, 1.0f);
    std::vector<Vec3> moves;
    area->OnTouch.addListener([&](Vec3 d) { moves.push_back(d); });
    const Vec2 start = onScreen(right);

    moveTo(start + Vec2{5, 5});  // hovering is not tracking
    EXPECT_TRUE(moves.empty());
    press(start);
    EXPECT_TRUE(area->isStartTouch);
    EXPECT_TRUE(moves.empty()) << "the press itself is no movement";
    moveTo(start + Vec2{10, 0});
    // The pointer stays put for two frames, which must not produce reports of zero length; the
    // count of three below would show them.
    frame(2);  // resting: nothing to report
    moveTo(start + Vec2{10, -30});
    moveTo(start + Vec2{-200, -30});  // leaving the area still counts while pressed
    ASSERT_EQ(moves.size(), 3u);
    expectNear(moves[0], {10, 0, 0});
    expectNear(moves[1], {0, -30, 0}, "screen pixels, y down");
    // From +10 to -200 is -210. The end point is 200 from the centre, outside the area's half
    // width of 100, and is reported all the same.
    expectNear(moves[2], {-210, 0, 0});
    // The listener receives differences, while the field keeps the absolute screen position from
    // which the next difference is taken.
    expectNear(area->lastTouchPosition, Vec3(start + Vec2{-200, -30}, 0));

    // The release happens outside the area and must still end the tracking.
    release(start + Vec2{-200, -30});
    EXPECT_FALSE(area->isStartTouch);
    moveTo(start);
    EXPECT_EQ(moves.size(), 3u) << "nothing after the release";
}

// The pad listens while the pointer is over it, wherever the press began, and limits how often it
// reports.
TEST_F(PointerSourcesTest, ThePadReportsARubbingFingerAtMostTenTimesASecond) {
    auto* pad = right->addComponent<MyTouchPad>();
    std::vector<Vec3> reports;
    pad->touchEvent.addListener([&](Vec3 p) { reports.push_back(p); });
    const Vec2 centre = onScreen(right);

    press(empty);
    moveTo(centre);  // slides onto the pad
    EXPECT_TRUE(pad->startCheck);
    // Rubbing along for one second, a movement every frame (1/16 s).
    for (int i = 0; i < 16; ++i) moveTo(centre + Vec2{-32.0f + 4.0f * static_cast<float>(i), 0});
    // Sixteen moves in one second. With frames of 0.0625 s, a 0.1 s gap is first passed after two
    // frames, or 0.125 s, which gives about 8 reports; the bounds leave room for where the first
    // one falls.
    EXPECT_GE(reports.size(), 7u);
    EXPECT_LE(reports.size(), 10u) << "no faster than one report per 0.1 s";
    expectNear(reports.back(), pad->lastTouchPos, "the pointer's position is reported and kept");

    // A finger resting on the pad reports nothing, however long.
    const std::size_t rubbed = reports.size();
    // Ten intervals go by without movement, so time passing alone does not make a report.
    run(1.0f);
    EXPECT_EQ(reports.size(), rubbed);

    // Off the pad, rubbing is not heard.
    moveTo(empty);
    EXPECT_FALSE(pad->startCheck);
    // Steps of 4 pixels are large enough to be reported on the pad; only being off it keeps them
    // quiet.
    for (int i = 0; i < 16; ++i) moveTo(empty + Vec2{4.0f * static_cast<float>(i), 0});
    EXPECT_EQ(reports.size(), rubbed);
    release(empty);
}

TEST_F(PointerSourcesTest, ThePadIgnoresMovementsOfAPixelOrLess) {
    auto* pad = right->addComponent<MyTouchPad>();
    int reports = 0;
    pad->touchEvent.addListener([&](Vec3) { ++reports; });
    const Vec2 centre = onScreen(right);
    moveTo(centre);  // a hovering mouse counts too
    // Arriving on the pad counts as one movement; the wait shows that it is reported once and not
    // repeated.
    run(0.25f);
    const int first = reports;
    EXPECT_EQ(first, 1);
    for (int i = 0; i < 8; ++i) {
        // Swings between 0 and 0.5 pixels from the centre, so no single movement is over a pixel
        // and the small ones do not add up.
        moveTo(centre + Vec2{(i % 2) ? 0.5f : 0.0f, 0});
        // 0.125 s is longer than the 0.1 s between reports, so it is the small distance and not
        // the rate limit that holds the reports back.
        run(0.125f);
    }
    EXPECT_EQ(reports, first);
    moveTo(centre + Vec2{3, 0});
    EXPECT_EQ(reports, first + 1);
}

}  // namespace
}  // namespace fltest
