// The zoom between a normal and a zoomed state.
#include "map_test_support.h"

#include "engine/ui/ui.h"
#include "shell/map/ScaleController.h"
#include "ui/helpers/UiBuild.h"

using namespace fl;
using fltest::MapTest;

namespace {

// A 1000 x 600 board on a root canvas carries the controller. The controller's fields keep their
// defaults here, so a test sets just the states it needs before it starts a change.
struct ScaleControllerTest : MapTest {
    GameObject* board = nullptr;
    ScaleController* zoom = nullptr;
    ScaleControllerTest() {
        Engine::BuildScope scope;
        GameObject* canvas = build::rootCanvas("Canvas", 0);
        board = build::node("Board", canvas, {}, {1000, 600});
        zoom = board->addComponent<ScaleController>();
    }
    Vec3 scale() const { return board->transform().localScale(); }
    Vec2 pos() const { return board->transform().anchoredPosition(); }
};

}  // namespace

TEST_F(ScaleControllerTest, DefaultsLeaveEverythingWhereItIs) {
    EXPECT_EQ(zoom->normalScale, Vec3(1, 1, 1));
    EXPECT_EQ(zoom->zoomScale, Vec3(1, 1, 1));
    EXPECT_EQ(zoom->normalPos, Vec2(0, 0));
    EXPECT_EQ(zoom->zoomPos, Vec2(0, 0));
    EXPECT_FLOAT_EQ(zoom->durationTime, 1.0f);
    // With no targetRect set, the controller works on the object it sits on.
    EXPECT_EQ(zoom->target(), board) << "its own rectangle when none is set";
}

// Both directions are started by name through call(), so the test also holds the names "ToZoom"
// and "ToNormal" in place.
TEST_F(ScaleControllerTest, ZoomAndBackTakeTheirDuration) {
    zoom->zoomScale = {2, 2, 1};
    zoom->zoomPos = {300, -100};
    zoom->call("ToZoom");
    run(0.5f);
    // Halfway through the 1 s change a straight line would give a scale of 1.5 and an x of 150.
    // The wide bounds accept an eased curve too, but neither a jump nor a standstill.
    EXPECT_GT(scale().x, 1.2f);
    EXPECT_LT(scale().x, 1.95f);
    EXPECT_GT(pos().x, 50.0f);
    EXPECT_LT(pos().x, 290.0f);
    // 0.5 s and 0.55 s make 1.05 s, just past the duration, so the end values must be met exactly.
    run(0.55f);
    EXPECT_EQ(scale(), Vec3(2, 2, 1));
    EXPECT_EQ(pos(), Vec2(300, -100));
    zoom->call("ToNormal");
    run(1.05f);
    EXPECT_EQ(scale(), Vec3(1, 1, 1));
    EXPECT_EQ(pos(), Vec2(0, 0));
}

// The comparison is between the two stored states, not with where the board is now. The board
// starts at scale 0.5 and position -50, which belong to neither state. In the first case both
// scales are 1, so the scale stays at 0.5 while x moves from -50 to 200.
TEST_F(ScaleControllerTest, OnlyWhatDiffersBetweenTheStatesIsAnimated) {
    struct Case {
        Vec3 zoomScale;
        Vec2 zoomPos;
        bool scaleMoves, posMoves;
    };
    for (const Case c : {Case{{1, 1, 1}, {200, 0}, false, true}, Case{{1.5f, 1.5f, 1}, {0, 0}, true, false}}) {
        board->transform().setLocalScale({0.5f, 0.5f, 1});
        board->transform().setAnchoredPosition({-50, -50});
        zoom->zoomScale = c.zoomScale;
        zoom->zoomPos = c.zoomPos;
        zoom->ToZoom();
        run(1.05f);
        EXPECT_EQ(scale(), c.scaleMoves ? c.zoomScale : Vec3(0.5f, 0.5f, 1));
        EXPECT_EQ(pos(), c.posMoves ? c.zoomPos : Vec2(-50, -50));
    }
}

// No frame runs between a call and its checks, so the values must be set within the call. The
// first call has equal states, and still moves the board from 0.5 to 1 and from -50 to 0.
TEST_F(ScaleControllerTest, TheTestVariantsSetBothAtOnceWithoutComparing) {
    board->transform().setLocalScale({0.5f, 0.5f, 1});
    board->transform().setAnchoredPosition({-50, -50});
    zoom->call("TestToZoom");
    EXPECT_EQ(scale(), Vec3(1, 1, 1));
    EXPECT_EQ(pos(), Vec2(0, 0));
    zoom->zoomScale = {3, 3, 1};
    zoom->zoomPos = {10, 20};
    zoom->call("TestToZoom");
    EXPECT_EQ(scale(), Vec3(3, 3, 1));
    EXPECT_EQ(pos(), Vec2(10, 20));
    zoom->normalPos = {5, 5};
    zoom->call("TestToNormal");
    EXPECT_EQ(scale(), Vec3(1, 1, 1));
    EXPECT_EQ(pos(), Vec2(5, 5));
}

// ToNormal() comes 0.5 s into a 1 s zoom. Were the zoom still running, it would pull the rectangle
// towards 2 and 400 for another 0.5 s, against the way back. Only the rectangle set moves.
TEST_F(ScaleControllerTest, ANewChangeTakesOverFromTheRunningOneOnTheRectangleSet) {
    GameObject* other = build::node("Other", board->parent(), {}, {100, 100});
    zoom->targetRect = other;
    zoom->zoomScale = {2, 2, 1};
    zoom->zoomPos = {400, 0};
    zoom->ToZoom();
    run(0.5f);
    zoom->ToNormal();
    run(1.05f);
    EXPECT_EQ(other->transform().localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(other->transform().anchoredPosition(), Vec2(0, 0));
    EXPECT_EQ(scale(), Vec3(1, 1, 1)) << "its own rectangle stays";
}
