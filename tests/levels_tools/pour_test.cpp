// The pouring containers: when the stream fills, pours and runs out, when
// each says so, how the liquid inside thins, how long the fly-in item that
// carries one stays, and the pieces a bowl throws.
#include "tests/levels_tools/tools_fixture.h"

#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"
#include "interaction/motion/ItemFlyInOut.h"
#include "levels/tools/DaoGuTi.h"
#include "levels/tools/DaoLiZi.h"
#include "levels/tools/DaoYeTi.h"

#include <gtest/gtest.h>

namespace fltest {
namespace {

using namespace fl;

// Checks the containers that pour liquid, powder or solid pieces, stepping the clock from Play and
// reading fill, alpha, particles, thrown copies and the "Started" and "Done" messages. The three
// differ in how they end: the jug sends "Done" by itself when its stream has run out, the powder
// bag waits for Finish, and the bowl is checked for its start and for its pieces being gone. Jugs
// come from one builder, used alone and inside a fly-in presenter. The timed jug test and the bowl
// test run once for each row of their parameter tables.
struct Jug {
    DaoYeTi* pour = nullptr;
    ui::Image* stream = nullptr;
    GameObject* idle = nullptr;
    GameObject* pouring = nullptr;
};

// A jug of milk (under `parent`) that tells the level when it starts and ends.
Jug makeJug(GameObject* parent, GameObject* level, float total) {
    Jug j;
    GameObject* body = GameTest::element("Jug", parent, {}, {100, 100});
    j.idle = GameTest::element("Idle", body, {}, {80, 80});
    j.pouring = GameTest::element("Pouring", body, {}, {80, 80});
    j.stream = GameTest::element("Stream", body, {50, -100}, {20, 200})->getComponent<ui::Image>();
    j.pour = body->addComponent<DaoYeTi>();
    j.pour->waterInsideIdleImage = j.idle;
    j.pour->waterInsidePouringImage = j.pouring;
    j.pour->waterOutsideImage = j.stream;
    j.pour->pourTotalTime = total;
    // How much of the inside image's alpha is taken away by pouring: it ends at 1 - 0.5 = 0.5.
    j.pour->waterAlphaChange = 0.5f;
    j.pour->EditorInit();
    j.pour->startMsg = MyMessage(level, "Started");
    j.pour->finMsg = MyMessage(level, "Done");
    return j;
}

// One row of the timetable. Filling takes 0.5 s and running out another 0.5 s, so the end comes at
// pourTotalTime but not before 1 s: a total of 3 ends at 3.0, while 0.5 and 1 both end at 1.0.
struct PourCase {
    float total;    // pourTotalTime
    float startAt;  // when startMsg comes
    float finAt;    // when finMsg comes
};

struct PourTest : ToolsTest, testing::WithParamInterface<PourCase> {};

// Walks through one pour: empty, filling, full with the start message, running out, empty with the
// end message. Each message is checked just before and at its time, so both an early and a late
// one fail.
TEST_P(PourTest, TheStreamFillsPoursAndRunsOutInItsTime) {
    const PourCase& c = GetParam();
    Jug jug;
    build([&] { jug = makeJug(root, level, c.total); });
    frame();
    EXPECT_EQ(jug.stream->imageType, ui::ImageType::Filled);
    // The stream is empty and the idle image is the one in view until Play swaps it for the
    // pouring image.
    EXPECT_EQ(jug.stream->fillAmount, 0);
    EXPECT_EQ(alphaOf(jug.idle), 1);
    EXPECT_EQ(alphaOf(jug.pouring), 0);
    jug.pour->Play();
    mark();
    EXPECT_EQ(soundCount("倒牛奶"), 1);
    until(0.25f);
    // Half-way through the 0.5 s of filling; the loose bounds leave the easing open.
    EXPECT_GT(jug.stream->fillAmount, 0.2f);
    EXPECT_LT(jug.stream->fillAmount, 0.8f);
    justBefore(c.startAt);
    EXPECT_EQ(heard("level.Started"), 0);
    until(c.startAt);
    EXPECT_EQ(heard("level.Started"), 1);
    EXPECT_NEAR(jug.stream->fillAmount, 1, 1e-4);
    EXPECT_NEAR(alphaOf(jug.idle), 0, 1e-3);
    justBefore(c.finAt);
    EXPECT_EQ(heard("level.Done"), 0);
    // Some of the stream is left just before the end, so the message marks the moment it runs dry.
    EXPECT_GT(jug.stream->fillAmount, 0);
    // Cut off from the top: what is left runs out at the bottom.
    EXPECT_EQ(jug.stream->fillOrigin, FillOrigin::Bottom);
    until(c.finAt);
    EXPECT_EQ(heard("level.Done"), 1);
    EXPECT_EQ(heard("level.Started"), 1);
    EXPECT_NEAR(jug.stream->fillAmount, 0, 1e-4);
    EXPECT_NEAR(alphaOf(jug.pouring), 0.5f, 0.02f);
    // A second more shows that the end message isn't sent twice.
    until(c.finAt + 1);
    EXPECT_EQ(heard("level.Done"), 1);
}

// Below one second of pouring the stream runs out as soon as it is full.
INSTANTIATE_TEST_SUITE_P(Times, PourTest,
                         testing::Values(PourCase{2, 0.5f, 2.0f}, PourCase{0.5f, 0.5f, 1.0f}, PourCase{1, 0.5f, 1.0f},
                                         PourCase{3, 0.5f, 3.0f}));

// The presenter has to stay as long as the jug on it pours, so its time is taken from the jug and
// not set in the scene.
TEST_F(ToolsTest, AJugFlownInPoursForItsTimeAndThePresenterLeavesWhenItIsDone) {
    ItemFlyInOut* presenter = nullptr;
    Jug jug;
    build([&] {
        GameObject* p = element("Presenter", root, {}, {400, 400});
        GameObject* slot = element("Slot", p, {}, {100, 100});
        jug = makeJug(slot, level, 3);
        presenter = p->addComponent<ItemFlyInOut>();
        presenter->mainItemSlot = slot;
        presenter->mainItem = &jug.pour->gameObject();
        // Named like the jug's own start message on purpose: both land in one count, which the end
        // of the test expects to be 2.
        presenter->finishMessage = MyMessage(level, "Started");
    });
    frame();
    // Nothing here sets PlayingTime; by the first frame it has become the jug's pourTotalTime of
    // 3.
    EXPECT_EQ(presenter->PlayingTime, 3);
    // Begins at the point where the item plays, so the clock measures the pour without the fly-in
    // before it.
    presenter->MainItemPlay();
    mark();
    until(3);
    EXPECT_EQ(heard("level.Done"), 1);
    // Started twice: the jug's stream once, the presenter's leaving once.
    EXPECT_EQ(heard("level.Started"), 2);
}

// Finish doesn't need a pour under way: it sends the end message at once, and no start message is
// made up for it.
TEST_F(ToolsTest, FinishSaysTheJugIsDoneAtAnyTime) {
    Jug jug;
    build([&] { jug = makeJug(root, level, 2); });
    frame();
    jug.pour->Finish();
    EXPECT_EQ(heard("level.Done"), 1);
    EXPECT_EQ(heard("level.Started"), 0);
}

// With no stream to animate there is nothing to wait for: both messages arrive inside the Play
// call, before any frame, so a level waiting for either goes on.
TEST_F(ToolsTest, AJugWithoutAStreamStillSaysItStartedAndEnded) {
    Jug jug;
    build([&] {
        jug = makeJug(root, level, 2);
        // Taken away after the builder has run, since makeJug itself sets the stream and runs
        // EditorInit with it.
        jug.pour->waterOutsideImage = {};
    });
    frame();
    jug.pour->Play();
    EXPECT_EQ(heard("level.Started"), 1);
    EXPECT_EQ(heard("level.Done"), 1);
}

// Unlike the jug, the bag thins its inside image on a timetable but leaves its end to the caller:
// its "Started" message isn't heard at all during the pour, and "Done" comes with Finish.
TEST_F(ToolsTest, PowderStreamsFromParticlesAndEndsOnlyWhenFinished) {
    DaoLiZi* bag = nullptr;
    GameObject *idle = nullptr, *pouring = nullptr, *dust = nullptr;
    build([&] {
        GameObject* b = element("Flour", root, {}, {100, 100});
        idle = element("Idle", b, {}, {80, 80});
        pouring = element("Pouring", b, {}, {80, 80});
        dust = GameObject::createUI("Dust", b);
        bag = b->addComponent<DaoLiZi>();
        bag->InsideIdleImage = idle;
        bag->InsidePouringImage = pouring;
        bag->OutsideParticle = dust->addComponent<ParticleSystem>();
        bag->pourTotalTime = 3;
        // Takes 0.75 off the inside's alpha, so it ends at 1 - 0.75 = 0.25.
        bag->AlphaChange = 0.75f;
        bag->startMsg = MyMessage(level, "Started");
        bag->finMsg = MyMessage(level, "Done");
    });
    frame();
    EXPECT_FALSE(dust->activeSelf());
    EXPECT_EQ(alphaOf(pouring), 0);
    bag->Play();
    mark();
    EXPECT_TRUE(dust->activeSelf());
    EXPECT_TRUE(dust->getComponent<ParticleSystem>()->isPlaying());
    EXPECT_EQ(soundCount("倒面粉"), 1);
    // Tilted by 0.5 s, when the inside starts to thin.
    until(0.5f);
    EXPECT_GT(alphaOf(pouring), 0.9f);
    EXPECT_NEAR(alphaOf(idle), 0, 1e-3);
    // Midway between the start of the thinning at 0.5 s and its end at 2.5 s. An even fade would
    // stand at 1 - 0.375 = 0.625, well inside the bounds.
    until(1.5f);
    EXPECT_GT(alphaOf(pouring), 0.3f);
    EXPECT_LT(alphaOf(pouring), 0.95f);
    until(2.5f);
    EXPECT_NEAR(alphaOf(pouring), 0.25f, 1e-3);
    // Past the 3 s of pourTotalTime the alpha must hold at 0.25 and not thin further.
    until(4);
    EXPECT_NEAR(alphaOf(pouring), 0.25f, 1e-3);
    // Two seconds beyond pourTotalTime, still with no message: the time runs the thinning and
    // doesn't end the pour.
    until(5);
    EXPECT_EQ(heard("level.Started"), 0);
    EXPECT_EQ(heard("level.Done"), 0);
    auto* stream = dust->getComponent<ParticleSystem>();
    EXPECT_TRUE(stream->isPlaying()) << "pouring until it is finished";
    bag->Finish();
    EXPECT_EQ(heard("level.Done"), 1);
    // Stopping ends the emission, but grains already in the air live on, which is why isAlive() is
    // checked later than isPlaying().
    EXPECT_FALSE(stream->isPlaying()) << "a finished pour streams no more";
    // Finish came at 5 s; the longest lifetime a grain can have, plus half a second, must see the
    // last one out.
    until(5 + stream->startLifetime.max + 0.5f);
    EXPECT_FALSE(stream->isAlive()) << "the last grains have fallen";
}

// The number of templates to pick from. It changes which pieces are thrown, not how many: ten in
// either case.
struct PiecesCase {
    int templates;
};

struct PiecesTest : ToolsTest, testing::WithParamInterface<PiecesCase> {};

// Pieces leave 0.1 s apart and fly for 0.5 s, so the first lands at 0.5 s and the tenth at 0.9 +
// 0.5 = 1.4 s. Each then fades for 0.2 s and is removed.
TEST_P(PiecesTest, TenPiecesFlyOneAfterAnotherLandNearTheTargetAndAreGone) {
    const int kinds = GetParam().templates;
    DaoGuTi* bowl = nullptr;
    GameObject* out = nullptr;
    GameObject* templates = nullptr;
    build([&] {
        GameObject* b = element("Bowl", root, {-300, 200}, {100, 100});
        templates = element("Templates", b, {}, {10, 10});
        for (int i = 0; i < kinds; ++i) element("Cherry" + std::to_string(i), templates, {}, {30, 30});
        out = element("Spout", b, {0, -50}, {10, 10});
        GameObject* target = element("Plate", root, {300, -200}, {100, 100});
        bowl = b->addComponent<DaoGuTi>();
        bowl->exportPos = out;
        bowl->movePos = target;
        bowl->prefsbParent = templates;
        bowl->startMsg = MyMessage(level, "Started");
    });
    frame();
    EXPECT_FALSE(templates->activeSelf());
    // The list is filled from the children of the templates' parent, which is hidden by then so
    // that the templates themselves don't show.
    ASSERT_EQ(bowl->prefabs.size(), static_cast<size_t>(kinds));
    bowl->Play();
    mark();
    EXPECT_EQ(heard("level.Started"), 1);
    // All ten copies exist as soon as Play returns and wait at the spout for their turn; they
    // aren't made one by one as they leave.
    ASSERT_EQ(out->childCount(), 10);
    for (int i = 0; i < 10; ++i) {
        // rfind with position 0 is a test for a prefix: whichever template was picked, the copy's
        // name must begin with "Cherry".
        EXPECT_EQ(out->child(i)->name().rfind("Cherry", 0), 0u) << out->child(i)->name();
        EXPECT_TRUE(out->child(i)->activeInHierarchy());
    }
    // The first lands at 0.5 s within the offset of the plate (0.1 world
    // units); the last has not left yet.
    until(0.5f);
    // 100 UI units make one world unit here, so the plate at (300, -200) is at (3, -2). The extra
    // 0.0001 in the tolerance allows for rounding at the very edge of the offset.
    const Vec3 first = out->child(0)->transform().position();
    EXPECT_NEAR(first.x, 3.0f, 0.1001f);
    EXPECT_NEAR(first.y, -2.0f, 0.1001f);
    const Vec3 last = out->child(9)->transform().position();
    // The tenth piece is still at the spout, at x -3, because its turn comes at 0.9 s.
    EXPECT_NEAR(last.x, -3.0f, 1e-3);
    // The last lands at 1.4 s and has faded by 1.6 s.
    until(1.4f + 0.2f + kStep);
    EXPECT_EQ(out->childCount(), 0);
}

// One template makes all ten pieces alike; three give the pick something to choose between.
INSTANTIATE_TEST_SUITE_P(Templates, PiecesTest, testing::Values(PiecesCase{1}, PiecesCase{3}));

// An empty bowl must not fail on picking from no templates or on its unset places, and its start
// message and its chosen sound still come once each.
TEST_F(ToolsTest, ABowlWithoutTemplatesOrPlacesThrowsNothingButStillStarts) {
    DaoGuTi* bowl = nullptr;
    build([&] {
        GameObject* b = element("Bowl", root, {}, {100, 100});
        bowl = b->addComponent<DaoGuTi>();
        bowl->startMsg = MyMessage(level, "Started");
        bowl->soundName = "倒面粉";
    });
    frame();
    bowl->Play();
    run(1);
    EXPECT_EQ(heard("level.Started"), 1);
    EXPECT_EQ(soundCount("倒面粉"), 1);
}

}  // namespace
}  // namespace fltest
