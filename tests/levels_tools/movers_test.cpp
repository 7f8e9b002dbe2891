// The things that move by themselves: the crawling insect, the drifting
// clouds, the eyes that follow the finger and the wandering spinner.
#include "tests/levels_tools/tools_fixture.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "levels/tools/ChongMove.h"
#include "levels/tools/Cloud2DMoveAnim.h"
#include "levels/tools/EyeFollowMouse.h"
#include "levels/tools/PL_RandomRotate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fltest {
namespace {

using namespace fl;

TEST_F(ToolsTest, TheEyeRestsFollowsAFarFingerAndIgnoresANearOne) {
    GameObject* pupil = nullptr;
    build([&] {
        GameObject* eye = element("Eye", root, {0, 0}, {100, 100});
        pupil = element("Pupil", eye, {}, {30, 30});
        auto* follow = pupil->addComponent<EyeFollowMouse>();
        follow->xMax = 20;
        follow->yMax = 10;
        follow->defsultPos = {2, 3};
    });
    frame();
    EXPECT_EQ(pupil->transform().anchoredPosition(), (Vec2{2, 3}));
    const Vec2 eyeOnScreen = screenCenter(pupil);
    const float pxPerUnit = 1280.0f / 1920.0f;  // the test screen shows 1920 units across
    // 20 units away: nothing moves.
    press(eyeOnScreen + Vec2{20 * pxPerUnit, 0});
    EXPECT_EQ(pupil->transform().anchoredPosition(), (Vec2{2, 3}));
    // Far to the right and up (the screen's y runs down).
    moveTo(eyeOnScreen + Vec2{300, -300});
    const Vec2 p = pupil->transform().anchoredPosition();
    EXPECT_NEAR(p.x, 20 / std::sqrt(2.0f), 0.5f);
    EXPECT_NEAR(p.y, 10 / std::sqrt(2.0f), 0.5f);
    // Straight down, far away.
    // (the pupil is a little right of the eye's centre now)
    moveTo(eyeOnScreen + Vec2{0, 200});
    EXPECT_LT(pupil->transform().anchoredPosition().x, 0);
    EXPECT_GT(pupil->transform().anchoredPosition().x, -1.5f);
    EXPECT_NEAR(pupil->transform().anchoredPosition().y, -10, 0.5f);
    release(eyeOnScreen + Vec2{0, 200});
    EXPECT_EQ(pupil->transform().anchoredPosition(), (Vec2{2, 3}));
}

TEST_F(ToolsTest, AnEyeOutsideEveryCanvasSaysSoAndStays) {
    GameObject* pupil = nullptr;
    build([&] {
        pupil = GameObject::createUI("Pupil");
        pupil->transform().setAnchoredPosition({5, 5});
        pupil->addComponent<EyeFollowMouse>();
    });
    frame();
    EXPECT_TRUE(log::contains("Missing Canvas"));
    press({100, 100});
    EXPECT_EQ(pupil->transform().anchoredPosition(), (Vec2{5, 5}));
    release({100, 100});
}

struct CloudCase {
    float startX;       // UI units from the canvas's centre
    bool left2Right;
    float arriveAfter;  // seconds of a 10 s crossing still to go
};

struct CloudTest : ToolsTest, testing::WithParamInterface<CloudCase> {};

// The canvas is 19.2 world units across and the cloud 2 wide, so a crossing
// runs from -11.6 to 11.6.
TEST_P(CloudTest, ACloudTakesTheShareOfItsCrossingStillToGoAndComesRound) {
    const CloudCase& c = GetParam();
    GameObject* cloud = nullptr;
    Cloud2DMoveAnim* drift = nullptr;
    build([&] {
        cloud = element("Cloud", root, {c.startX, 300}, {200, 100});
        drift = cloud->addComponent<Cloud2DMoveAnim>();
        drift->durationMin = drift->durationMax = 10;
        drift->Left2Right = c.left2Right;
    });
    frame();
    mark();
    EXPECT_NEAR(drift->rightPos.x, 9.6f + 2, 0.01f);
    EXPECT_NEAR(drift->leftPos.x, -9.6f - 2, 0.01f);
    EXPECT_NEAR(drift->leftPos.y, 3, 0.01f);
    const float target = c.left2Right ? drift->rightPos.x : drift->leftPos.x;
    const float restart = c.left2Right ? drift->leftPos.x : drift->rightPos.x;
    justBefore(c.arriveAfter - kStep);
    EXPECT_GT(std::abs(cloud->transform().position().x - target), 0.05f);
    EXPECT_LT(std::abs(cloud->transform().position().x - target), 0.6f);
    // Arrived, it starts again from the other side, now a whole crossing.
    until(c.arriveAfter + kStep);
    EXPECT_LT(std::abs(cloud->transform().position().x - restart), 0.3f);
    until(c.arriveAfter + 5);
    EXPECT_NEAR(cloud->transform().position().x, 0, 0.3f);
    EXPECT_NEAR(cloud->transform().position().y, 3, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Starts, CloudTest,
                         testing::Values(CloudCase{0, true, 5}, CloudCase{0, false, 5}, CloudCase{580, true, 2.5f},
                                         CloudCase{580, false, 7.5f}));

TEST_F(ToolsTest, ACloudWaitsForPlayWithoutAutoStart) {
    GameObject* cloud = nullptr;
    Cloud2DMoveAnim* drift = nullptr;
    build([&] {
        cloud = element("Cloud", root, {0, 300}, {200, 100});
        drift = cloud->addComponent<Cloud2DMoveAnim>();
        drift->AutoStart = false;
    });
    frame();
    run(2);
    EXPECT_EQ(cloud->transform().position().x, 0);
    Engine::instance().sendMessage(cloud, "Play");
    run(2);
    EXPECT_GT(cloud->transform().position().x, 0);
}

TEST_F(ToolsTest, PlayAgainMidCrossingKeepsOneCrossingGoing) {
    GameObject* cloud = nullptr;
    Cloud2DMoveAnim* drift = nullptr;
    build([&] {
        cloud = element("Cloud", root, {0, 300}, {200, 100});
        drift = cloud->addComponent<Cloud2DMoveAnim>();
        drift->durationMin = drift->durationMax = 10;
    });
    frame();
    mark();
    until(2);
    const float before = cloud->transform().position().x;
    Engine::instance().sendMessage(cloud, "Play");
    // No jump back to the start: it goes on from where it is, at the same
    // speed (2.32 world units a second), and arrives when the first would have.
    frame();
    EXPECT_GT(cloud->transform().position().x, before);
    EXPECT_LT(cloud->transform().position().x, before + 0.3f);
    until(4.75f);
    EXPECT_GT(cloud->transform().position().x, drift->rightPos.x - 0.8f);
    until(5.25f);
    EXPECT_LT(cloud->transform().position().x, drift->leftPos.x + 1.2f);
    // One crossing only: a whole one from the left takes 10 s.
    until(10);
    EXPECT_NEAR(cloud->transform().position().x, 0, 0.3f);
}

TEST_F(ToolsTest, ASpinnerWithoutAPeriodDrawsOnce) {
    PL_RandomRotate* spin = nullptr;
    build([&] {
        spin = element("Top", root, {}, {60, 60})->addComponent<PL_RandomRotate>();
        spin->rotateEverySecond = 0;
    });
    frame();
    const float target = spin->rotTarget.z;
    run(3);
    EXPECT_EQ(spin->rotTarget.z, target);
}

struct BugTest : ToolsTest {
    GameObject* bug = nullptr;
    GameObject* shadow = nullptr;
    ChongMove* crawl = nullptr;
    void make(float offsetX, float offsetY, bool startTop = true, bool startLeft = true) {
        build([&] {
            bug = element("Ladybird", root, {100, 50}, {60, 60});
            shadow = element("Shadow", root, {100, 40}, {60, 20});
            crawl = bug->addComponent<ChongMove>();
            crawl->OffsetY = offsetY;
            crawl->OffsetX = offsetX;
            crawl->StartTop = startTop;
            crawl->StartLeft = startLeft;
            crawl->timeMin = crawl->timeMax = 2;
            crawl->shadow = shadow;
        });
        frame();
        mark();
    }
    float x() const { return bug->transform().localPosition().x; }
    float y() const { return bug->transform().localPosition().y; }
};

TEST_F(BugTest, ItCrawlsBetweenItsEndsAndStopsWhenPickedUp) {
    make(100, 0);
    EXPECT_NEAR(crawl->startX, 200, 1e-3);
    EXPECT_NEAR(crawl->endX, 0, 1e-3);
    // It set off in the first frame, which counts: the clock is a frame
    // behind it. A whole leg's time, even for the half leg from where it was
    // put (50 units a second), then 100 units a second.
    until(2 - kStep);
    EXPECT_NEAR(x(), 200, 1e-3);
    EXPECT_NEAR(y(), 50, 1e-3);
    until(3 - kStep);
    EXPECT_NEAR(x(), 100, 1e-3);
    until(4 - kStep);
    EXPECT_NEAR(x(), 0, 1e-3);
    until(4.5f);
    crawl->PickUp();
    EXPECT_EQ(soundCount("虫子惨叫"), 1);
    EXPECT_FALSE(shadow->activeSelf());
    const float held = x();
    until(6);
    EXPECT_EQ(x(), held);
    Engine::instance().sendMessage(bug, "PickDown");
    EXPECT_TRUE(shadow->activeSelf());
    until(6.5f);
    EXPECT_GT(x(), held);
}

TEST_F(BugTest, ItFacesTheWayItCrawls) {
    make(0, 25, true);
    EXPECT_NEAR(crawl->startY, 75, 1e-3);
    EXPECT_NEAR(crawl->endY, 25, 1e-3);
    EXPECT_NEAR(crawl->rotateTop.x, 180, 1e-3);
    EXPECT_NEAR(crawl->rotateDown.x, 0, 1e-3);
    until(1);
    EXPECT_GT(y(), 50);
    until(3);
    EXPECT_LT(y(), 75);
    EXPECT_NEAR(bug->transform().localEulerAngles().x, 0, 1e-3);
}

TEST_F(BugTest, BothWaysAtOnceFromTheOtherEnds) {
    make(100, 25, false, false);
    EXPECT_NEAR(crawl->rotateDown.x, 180, 1e-3);
    EXPECT_NEAR(crawl->rotateRight.y, 180, 1e-3);
    until(2 - kStep);
    EXPECT_NEAR(x(), 0, 1e-3);
    EXPECT_NEAR(y(), 25, 1e-3);
}

TEST_F(BugTest, AKilledInsectVanishesAtOnceAndCrawlsNoMore) {
    make(100, 25);
    until(0.5f);
    crawl->BeKilled();
    EXPECT_TRUE(crawl->isDead);
    EXPECT_EQ(alphaOf(bug), 0);
    EXPECT_EQ(soundCount("蚊子啊"), 1);
    const float held = x();
    crawl->PickDown();
    until(2);
    EXPECT_EQ(x(), held);
}

TEST_F(ToolsTest, TheSpinnerTurnsTowardsItsTargetAndDrawsANewOne) {
    PL_RandomRotate* spin = nullptr;
    GameObject* top = nullptr;
    build([&] {
        top = element("Top", root, {}, {60, 60});
        spin = top->addComponent<PL_RandomRotate>();
        spin->rotateEverySecond = 4;
    });
    frame();
    const float target = spin->rotTarget.z;
    ASSERT_GT(std::abs(target), 1);
    run(3.0f);
    const float z = top->transform().localEulerAngles().z;
    EXPECT_GT(std::abs(z), std::abs(target) * 0.8f);
    EXPECT_LE(std::abs(z), std::abs(target) + 1e-3f);
    run(1.5f);
    EXPECT_NE(spin->rotTarget.z, target);
}

}  // namespace
}  // namespace fltest
