// A saw the level works itself: it settles into the slot beside the cut,
// the slot rocks it while it saws, and the slot's carrier takes it along.
#include "kit_fixture.h"
#include "levels/kit/SawMoves.h"
#include "ui/tweens/UIMoveAnim.h"
#include "ui/tweens/UIMovePath.h"

#include <cmath>

namespace fltest {
namespace {

using namespace fl;

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The slot is 900 units to the right of the saw and 300 above it, about 949 away, so the 20 unit
// margins below tell start, middle and end clearly apart.
TEST_F(KitTest, ASawSettlesIntoItsSlotFromWhereItStandsAndTurnsToTheGivenAngles) {
    GameObject* saw = nullptr;
    build([&] { saw = element("Saw", root, {-300, -100}, {150, 84}); });
    run(0.1f);
    const Vec2 from = uiPos(saw);

    kit::settleInto(saw, slots[0], {0, 180, 45}, 0.3f);
    EXPECT_EQ(saw->transform().parent(), slots[0]);
    // Read before a frame has run: the saw already hangs under the slot, so its place in the world
    // must have been kept through the change of parent.
    EXPECT_LT(distance(uiPos(saw), from), 1.0f);  // it starts where it stood

    run(0.15f);
    EXPECT_GT(distance(uiPos(saw), from), 20.0f);
    EXPECT_GT(distance(uiPos(saw), uiPos(slots[0])), 20.0f);  // half-way

    run(0.4f);
    EXPECT_LT(distance(uiPos(saw), uiPos(slots[0])), 1.0f);
    const Vec3 angles = saw->transform().localEulerAngles();
    EXPECT_NEAR(angles.y, 180, 0.5f);
    EXPECT_NEAR(angles.z, 45, 0.5f);
}

// Each call lacks either an object or the component it would drive. The saw is checked afterwards
// because the first call names it: it must keep its parent, place and angle.
TEST_F(KitTest, ASawOrSlotThatIsMissingIsSkipped) {
    GameObject* saw = nullptr;
    build([&] { saw = element("Saw", root, {-300, -100}, {150, 84}); });
    run(0.1f);
    const Vec2 from = uiPos(saw);
    kit::settleInto(saw, nullptr, {0, 0, 45}, 0.3f);
    kit::settleInto(nullptr, slots[0], {0, 0, 45}, 0.3f);
    kit::backAndForth(nullptr, true);
    kit::backAndForth(slots[0], true);  // a slot without a back-and-forth
    kit::runPath(nullptr);
    kit::runPath(slots[0]);             // a slot without a path
    run(0.5f);
    EXPECT_EQ(saw->transform().parent(), root);
    EXPECT_LT(distance(uiPos(saw), from), 0.01f);
    EXPECT_NEAR(saw->transform().localEulerAngles().z, 0, 0.01f);
}

TEST_F(KitTest, ASlotRocksWhileSawingAndStaysWhereItIsOnceStopped) {
    GameObject* slot = slots[1];
    build([&] {
        auto* rock = slot->addComponent<UIMoveAnim>();
        rock->AutoStart = false;
        rock->OffsetX = 15;
        rock->OffsetY = 0;
        rock->timeMin = rock->timeMax = 0.12f;
    });
    run(0.1f);
    const Vec2 rest = uiPos(slot);
    run(0.3f);
    EXPECT_LT(distance(uiPos(slot), rest), 0.01f);  // still until played

    kit::backAndForth(slot, true);
    // The largest distance over 0.4 s is kept, since a single reading could catch the slot while
    // it passes its rest place.
    float furthest = 0;
    for (int i = 0; i < 20; ++i) {
        run(0.02f);
        furthest = std::max(furthest, distance(uiPos(slot), rest));
    }
    EXPECT_GT(furthest, 8.0f);

    kit::backAndForth(slot, false);
    // The slot is compared with where it was when stopped, not with `rest`: stopping does not
    // bring it back.
    const Vec2 stopped = uiPos(slot);
    run(0.5f);
    EXPECT_LT(distance(uiPos(slot), stopped), 0.01f);
}

TEST_F(KitTest, ACarrierRunsItsPathToTheLastWaypoint) {
    GameObject* carrier = nullptr;
    GameObject* end = nullptr;
    build([&] {
        carrier = element("Carrier", root, {-400, 0}, {60, 60});
        GameObject* start = element("W1", root, {-400, 0}, {10, 10});
        end = element("W2", root, {-100, 200}, {10, 10});
        auto* path = carrier->addComponent<UIMovePath>();
        path->moveTran = carrier;
        path->posArray = {Handle<GameObject>(start), Handle<GameObject>(end)};
        // The first waypoint is the carrier's own place with a time of 0; the second, about 361
        // units off, has 0.3 s.
        path->timeArray = {0, 0.3f};
    });
    run(0.3f);
    // As much time has passed as the path itself takes, so a path that started by itself would be
    // at its end by now.
    EXPECT_GT(distance(uiPos(carrier), uiPos(end)), 100.0f);  // nothing runs it by itself

    kit::runPath(carrier);
    run(0.6f);
    EXPECT_LT(distance(uiPos(carrier), uiPos(end)), 1.0f);
}

}  // namespace
}  // namespace fltest
