// Movement along waypoints: timing, the even-speed share of times, facing,
// re-parenting, the message at the end, and the endless loop.
#include "results_fixture.h"

#include "ui/tweens/UIMovePath.h"

namespace fltest {
namespace {

using namespace fl;

// The scene objects are held as plain pointers and stay null until makePath() fills them; the
// engine in the fixture keeps the objects.
struct PathTest : ResultsTest {
    GameObject* mover = nullptr;
    UIMovePath* path = nullptr;
    std::vector<GameObject*> points;

    // A mover at `start` and world waypoints, built as a scene builds them.
    void makePath(Vec3 start, const std::vector<Vec3>& at, const std::vector<float>& times,
                  const std::function<void(UIMovePath&)>& setUp = {}) {
        // The whole scene goes up in one build scope, so the waypoints, the times and whatever
        // setUp changes are in place before the path wakes. setUp runs last and can therefore
        // override the defaults given here.
        build([&] {
            mover = object("Bird", start);
            for (std::size_t i = 0; i < at.size(); ++i) points.push_back(object("P" + std::to_string(i), at[i]));
            path = mover->addComponent<UIMovePath>();
            for (GameObject* p : points) path->posArray.emplace_back(p);
            path->timeArray = times;
            if (setUp) setUp(*path);
        });
    }
    Vec3 where() const { return mover->transform().position(); }
    // Wrapped, so that a full turn of 360 reads the same as 0. A test that must tell the two apart
    // reads the raw angle instead.
    float facing() const { return wrapped(mover->transform().localEulerAngles().y); }
};

TEST_F(PathTest, EvenTimesShareTheTotalByDistance) {
    struct Case {
        const char* what;
        std::vector<Vec3> points;
        std::vector<float> times;
        std::vector<float> expected;
    };
    // The times are summed and shared out by leg length, with 0 for the first waypoint. In the
    // third case the legs are 30 and 40, so a total of 7 s gives 7 * 30 / 70 = 3 and 7 * 40 / 70 =
    // 4. With no distance to share by, as with coinciding or no waypoints, the times come back
    // unchanged.
    const std::vector<Case> cases{
        {"x = 0, 100, 300 over 3 s", {{0, 0}, {100, 0}, {300, 0}}, {1, 1, 1}, {0, 1, 2}},
        {"the scene's times in any split", {{0, 0}, {100, 0}, {300, 0}}, {0, 2.5f, 0.5f}, {0, 1, 2}},
        {"one entry per waypoint", {{0, 0}, {0, 30}, {40, 30}}, {7}, {0, 3, 4}},
        {"two dimensions", {{0, 0}, {3, 4}, {3, 4}, {3, 14}}, {1.5f, 1.5f}, {0, 1, 0, 2}},
        {"coinciding waypoints keep their times", {{5, 5}, {5, 5}, {5, 5}}, {1, 2, 3}, {1, 2, 3}},
        {"no waypoints", {}, {1, 2}, {1, 2}},
    };
    for (const Case& c : cases) {
        const std::vector<float> got = UIMovePath::EvenTimes(c.points, c.times);
        ASSERT_EQ(got.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-5f) << c.what << " #" << i;
    }
}

TEST_F(PathTest, UniformSpeedOnUiWaypointsIsWorkedOutWhenThePathIsCreated) {
    UIMovePath* uiPath = nullptr;
    build([&] {
        GameObject* c = canvas();
        GameObject* m = node("Leaf", c, {0, 0});
        uiPath = m->addComponent<UIMovePath>();
        for (float x : {0.0f, 100.0f, 300.0f}) uiPath->posArray.emplace_back(node("W", c, {x, -50}));
        // The total of 3 s is spread over legs of 100 and 200 units, giving 0, 1 and 2. The test
        // never calls Move(), so the new times come from waking alone.
        uiPath->timeArray = {0.5f, 1.5f, 1.0f};
        uiPath->UniformSpeed = true;
    });
    ASSERT_EQ(uiPath->timeArray.size(), 3u);
    EXPECT_NEAR(uiPath->timeArray[0], 0.0f, 1e-5f);
    EXPECT_NEAR(uiPath->timeArray[1], 1.0f, 1e-5f);
    EXPECT_NEAR(uiPath->timeArray[2], 2.0f, 1e-5f);
}

TEST_F(PathTest, TheMoverVisitsEachWaypointInItsTimeThenSendsItsMessage) {
    GameObject* listener = object("Listener");
    auto* probe = listener->addComponent<RtProbe>();
    probe->tag = "path";
    makePath({0, 0, 0}, {{2, 0, 0}, {2, 3, 0}}, {1.0f, 0.5f},
             [&](UIMovePath& p) { p.finMsg = MyMessage(listener, "Done"); });
    EXPECT_EQ(path->moveTran.get(), mover) << "the object itself moves when the scene names no mover";
    path->Move();
    run(0.5f);
    // The first leg covers 2 units in 1 s, which is 0.125 a frame, so a tolerance of 0.07 does not
    // let the mover be a whole frame early or late.
    expectNear(where(), {1, 0, 0}, 0.07f, "halfway along the first leg, Linear");
    run(0.6f);
    // At about 1.1 s the second leg (1.0 to 1.5 s) is under way, and index is already one past the
    // zero-based waypoint being headed for.
    EXPECT_EQ(path->index, 2);
    EXPECT_TRUE(resultsJournal().empty()) << "no message before the end";
    run(0.6f);
    expectNear(where(), {2, 3, 0}, 1e-4f, "on the last waypoint");
    EXPECT_EQ(resultsJournal(), (std::vector<std::string>{"path.Done"}));
    run(1.0f);
    EXPECT_EQ(resultsJournal().size(), 1u) << "the message goes once";
}

TEST_F(PathTest, LookingTheWayItGoesTurnsAtEachChangeOfDirection) {
    makePath({0, 0, 0}, {{-2, 0, 0}, {3, 0, 0}}, {1.0f, 1.0f}, [](UIMovePath& p) { p.changeLookAt = true; });
    path->Move();
    run(0.4f);
    EXPECT_NEAR(facing(), 180.0f, 1e-3f) << "going left: turned half round";
    EXPECT_FALSE(path->isLookAtRight);
    run(1.0f);
    // The raw angle is compared because each change of direction adds a half turn: 180 + 180 =
    // 360. Wrapped, it would read 0 and look like a mover that had been reset.
    EXPECT_NEAR(mover->transform().localEulerAngles().y, 360.0f, 1e-3f) << "going right: half round again";
    EXPECT_TRUE(path->isLookAtRight);
    run(1.0f);
    EXPECT_NEAR(facing(), 0.0f, 1e-3f) << "at the end: back to its resting angles";
}

TEST_F(PathTest, ALoopingPathStartsEachRunFacingItsRestingWay) {
    makePath({0, 0, 0}, {{-2, 0, 0}, {-4, 0, 0}}, {1.0f, 1.0f}, [](UIMovePath& p) { p.changeLookAt = true; });
    build([&] { mover->addComponent<UIMovePathAutoLoop>(); });
    run(0.5f);
    // The absolute value is taken because half a turn may wrap to either side of 180 after
    // rounding.
    EXPECT_NEAR(std::abs(facing()), 180.0f, 1e-3f) << "first run, going left";
    run(2.0f);  // the second run has begun: from -4 back right to -2
    EXPECT_GT(where().x, -4.0f);
    EXPECT_LT(where().x, -2.0f);
    EXPECT_NEAR(facing(), 0.0f, 1e-3f) << "going right faces right";
}

TEST_F(PathTest, ChangingParentMakesTheMoverAChildOfTheWaypointItHeadsFor) {
    makePath({0, 0, 0}, {{1, 0, 0}, {1, 1, 0}}, {0.5f, 0.5f}, [](UIMovePath& p) { p.changeTranParent = true; });
    path->Move();
    EXPECT_EQ(mover->parent(), points[0]);
    expectNear(where(), {0, 0, 0}, 1e-5f, "the world place is kept");
    run(0.6f);
    EXPECT_EQ(mover->parent(), points[1]);
    // Past the 1 s the two legs need, a local position of zero means the mover sits exactly on the
    // waypoint that is now its parent.
    run(0.6f);
    expectNear(mover->transform().localPosition(), {0, 0, 0}, 1e-4f);
}

TEST_F(PathTest, MissingWaypointsAndTimesAreLoggedAndGoneAround) {
    makePath({0, 0, 0}, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, {0.5f, 0.5f});
    // Waypoint 1 goes missing only after the build, and it is noticed when the path gets to it,
    // not in Move(). There are also three waypoints but two times, so waypoint 2 has no entry of
    // its own.
    engine.destroy(points[1]);
    path->Move();
    run(0.3f);
    EXPECT_FALSE(log::contains("is missing")) << "nothing to say before it gets there";
    run(1.2f);
    EXPECT_TRUE(log::contains("waypoint 1 of the path is missing"));
    EXPECT_TRUE(log::contains("waypoint 2 of the path has no time"));
    expectNear(where(), {3, 0, 0}, 1e-4f, "without a time it goes there at once");
    EXPECT_EQ(path->index, 3);
}

TEST_F(PathTest, AutoLoopRunsThePathAgainAndAgain) {
    GameObject* listener = object("Listener");
    listener->addComponent<RtProbe>();
    makePath({0, 0, 0}, {{2, 0, 0}, {2, 2, 0}}, {0.5f, 0.5f},
             [&](UIMovePath& p) { p.finMsg = MyMessage(listener, "Done"); });
    build([&] { mover->addComponent<UIMovePathAutoLoop>(); });
    frame();
    // The loop works by taking over the end message: the path now calls "Restart" on the mover
    // itself, so the listener's "Done" is never sent.
    EXPECT_EQ(path->finMsg.TargetGO.get(), mover);
    EXPECT_EQ(path->finMsg.MessageName, "Restart");
    int visitsOfTheFirst = 0;
    bool near = false;
    watch(5.0f, [&] {
        const bool now = Vec3::distance(where(), {2, 0, 0}) < 0.05f;
        // Only the step from far to near counts, so staying close for several frames is one visit.
        // A run lasts 0.5 + 0.5 = 1 s, so 5 s hold about five visits, and four leave room for one
        // cut off at the end.
        if (now && !near) ++visitsOfTheFirst;
        near = now;
    });
    EXPECT_GE(visitsOfTheFirst, 4) << "back to the first waypoint every run";
    EXPECT_TRUE(resultsJournal().empty()) << "the scene's message gave way to the loop";
}

TEST_F(PathTest, AutoLoopWithNowhereToGoDoesNotSpin) {
    makePath({0, 0, 0}, {}, {});
    build([&] { mover->addComponent<UIMovePathAutoLoop>(); });
    // An empty path would finish as soon as it started and restart itself; a single log line after
    // three frames shows that the loop gave up.
    frame(3);
    EXPECT_TRUE(log::contains("the looping path has no waypoints"));
    EXPECT_EQ(log::count("the looping path has no waypoints"), 1u);
}

TEST_F(PathTest, AMoverThatIsGoneEndsThePathWithALogLine) {
    GameObject* other = object("Other");
    // A mover named by the scene is used in place of the path's own object. Once it is destroyed
    // the path does not fall back on its own object, which must stay at the origin.
    makePath({0, 0, 0}, {{1, 0, 0}}, {0.5f}, [&](UIMovePath& p) { p.moveTran = other; });
    engine.destroy(other);
    path->Move();
    frame();
    EXPECT_TRUE(log::contains("the path has nothing to move"));
    expectNear(where(), {0, 0, 0}, 1e-6f);
}

}  // namespace
}  // namespace fltest
