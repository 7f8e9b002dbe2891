/*
 * Checks three ways of limiting how often code runs: LimitExec gates a key per owner by an
 * interval, LimitOnceExec lets a key through once per owner, and LoopExec is a local object that
 * runs an action at intervals. The tests move the engine's clock by hand and ask again at chosen
 * times. After a scene change the limiters are fetched again through Instance(), because the old
 * one goes with its scene while the records of kept owners carry on.
 */
#include "runtime_test_support.h"

#include "runtime/LimitExec.h"
#include "runtime/LimitOnceExec.h"
#include "runtime/LoopExec.h"

namespace fltest {
namespace {

using namespace fl;

struct LimitExecTest : RuntimeTest {
    Component* owner(const std::string& name) { return GameObject::create(name)->addComponent<Probe>(); }
    Component* keptOwner(const std::string& name) {
        GameObject* o = GameObject::create(name);
        engine.dontDestroyOnLoad(o);
        return o->addComponent<Probe>();
    }
    // Runs frames until the game clock reaches `t`.
    void advanceTo(float t) { engine.advance(t - Time::time()); }
    // Leaves A loaded, so an owner created after this call goes away when a test loads B. An owner
    // made by keptOwner stays, as its object is marked with dontDestroyOnLoad.
    void twoScenes() {
        engine.registerScene("A", [](Scene&) { GameObject::create("GroundA"); });
        engine.registerScene("B", [](Scene&) { GameObject::create("GroundB"); });
        engine.loadScene("A");
    }
};

TEST_F(LimitExecTest, IntervalCountsFromTheLastAllowedCall) {
    Component* shots = owner("ScreenShot");
    struct Case {
        float at;
        bool usable;
    };
    // A refused call must not restart the interval. The use at 0 opens it, 1.0 is refused, and 1.6
    // passes because 1.6 s lie between it and the last allowed use. Had the refusal at 1.0
    // counted, only 0.6 s would have passed. The use at 1.6 then makes 2.0 too early, by 0.4
    // against 1.5.
    for (Case c : {Case{0.0f, true}, Case{1.0f, false}, Case{1.6f, true}, Case{2.0f, false}}) {
        advanceTo(c.at);
        EXPECT_EQ(LimitExec::Instance()->IsUsable("Capture", 1.5f, shots), c.usable) << "t = " << c.at;
    }
}

TEST_F(LimitExecTest, NegativeIntervalIsUsableOncePerOwnerAndKey) {
    Component* a = owner("TopViewA");
    Component* b = owner("TopViewB");
    LimitExec* limiter = LimitExec::Instance();
    // With an interval of -1 time plays no part: five seconds later the same key and owner are
    // still refused.
    EXPECT_TRUE(limiter->IsUsable("TopViewInit", -1, a));
    engine.advance(5.0f);
    EXPECT_FALSE(limiter->IsUsable("TopViewInit", -1, a));
    EXPECT_TRUE(limiter->IsUsable("TopViewInit", -1, b)) << "a second owner gets its own first use";
    EXPECT_FALSE(limiter->IsUsable("TopViewInit", -1, b));
    EXPECT_TRUE(limiter->IsUsable("Other", -1, a)) << "another key of the same owner";
}

TEST_F(LimitExecTest, KeysAndOwnersAreLimitedSeparately) {
    Component* ads = owner("Ads");
    Component* bar = owner("Bar");
    LimitExec* limiter = LimitExec::Instance();
    EXPECT_TRUE(limiter->IsUsable("ShowRewardVideo", 1, ads));
    EXPECT_TRUE(limiter->IsUsable("UpdateValue", 0.5f, ads));
    EXPECT_TRUE(limiter->IsUsable("ShowRewardVideo", 1, bar));
    // 0.6 s lies past the 0.5 interval and short of the 1 s interval, so for the same owner one
    // key opens while the other stays shut.
    engine.advance(0.6f);
    EXPECT_FALSE(limiter->IsUsable("ShowRewardVideo", 1, ads));
    EXPECT_TRUE(limiter->IsUsable("UpdateValue", 0.5f, ads));
}

TEST_F(LimitExecTest, SceneOwnersStartAfreshWhileKeptOwnersKeepTheirPace) {
    twoScenes();
    Component* adManager = keptOwner("AdManager");
    LimitExec* inA = LimitExec::Instance();
    EXPECT_TRUE(inA->IsUsable("插页间隔", 10, adManager));
    // A handle is kept because the limiter is destroyed with scene A; the raw pointer could not be
    // asked whether its object still exists.
    Handle<LimitExec> oldLimiter(inA);

    engine.loadScene("B");
    engine.advance(1.0f);
    EXPECT_FALSE(oldLimiter) << "the limiter went with its scene";
    LimitExec* inB = LimitExec::Instance();
    EXPECT_FALSE(inB->IsUsable("插页间隔", 10, adManager)) << "the interstitial pace survives the scene change";
    // 1.0 + 9.5 = 10.5 s have now passed since the use in scene A, more than the interval of 10.
    // Counted from the refused call in B it would be only 9.5 s, so the pace must come from the
    // old record.
    engine.advance(9.5f);
    EXPECT_TRUE(inB->IsUsable("插页间隔", 10, adManager));
}

TEST_F(LimitExecTest, RecordsOfAnOwnerMovedOutOfItsSceneGoWithIt) {
    twoScenes();
    GameObject* service = GameObject::create("Service");
    Component* c = service->addComponent<Probe>();
    EXPECT_TRUE(LimitExec::Instance()->IsUsable("TopViewInit", -1, c));
    // The record is made first and the owner moved afterwards, so the limiter has to cope with an
    // owner whose scene changes under an existing record. The answer stays no right after the move
    // and also once B is loaded.
    engine.dontDestroyOnLoad(service);
    EXPECT_FALSE(LimitExec::Instance()->IsUsable("TopViewInit", -1, c));
    engine.loadScene("B");
    frame();
    EXPECT_FALSE(LimitExec::Instance()->IsUsable("TopViewInit", -1, c));
}

TEST_F(LimitExecTest, AMissingOwnerIsLoggedAndStillLimited) {
    LimitExec* limiter = LimitExec::Instance();
    // A null owner is reported in the log, but the key is still timed: the first call passes and
    // the second, at the same moment, does not.
    EXPECT_TRUE(limiter->IsUsable("Capture", 1.5f, nullptr));
    EXPECT_FALSE(limiter->IsUsable("Capture", 1.5f, nullptr));
    EXPECT_TRUE(log::contains("without an owner"));
}

TEST_F(LimitExecTest, OnceOnlyKeysPerOwner) {
    Component* a = owner("A");
    Component* b = owner("B");
    LimitOnceExec* once = LimitOnceExec::Instance();
    EXPECT_EQ(once->gameObject().name(), "(singleton) LimitOnceExec");
    EXPECT_TRUE(once->IsUsable("Guide", a));
    engine.advance(3.0f);
    EXPECT_FALSE(once->IsUsable("Guide", a));
    // Asked a second time to show that a refusal leaves the record in place.
    EXPECT_FALSE(once->IsUsable("Guide", a));
    EXPECT_TRUE(once->IsUsable("Guide", b));
    EXPECT_TRUE(once->IsUsable("Tip", a));
}

TEST_F(LimitExecTest, OnceOnlyKeysOfKeptOwnersSurviveTheSceneChange) {
    twoScenes();
    Component* kept = keptOwner("Service");
    Component* local = owner("Panel");
    EXPECT_TRUE(LimitOnceExec::Instance()->IsUsable("Init", kept));
    EXPECT_TRUE(LimitOnceExec::Instance()->IsUsable("Init", local));
    engine.loadScene("B");
    frame();
    EXPECT_FALSE(LimitOnceExec::Instance()->IsUsable("Init", kept));
    // This Panel is a new component on an object with the same name as the one lost with scene A.
    // It gets its own first use, so the record hangs on the component and not on the name.
    EXPECT_TRUE(LimitOnceExec::Instance()->IsUsable("Init", owner("Panel")));
}

TEST_F(LimitExecTest, LoopExecRunsAtMostOncePerInterval) {
    LoopExec loop;
    int runs = 0;
    struct Case {
        float at;
        int runsAfter;
    };
    // The first call always runs; then only once the clock is past last run + 1 s.
    for (Case c : {Case{0.0f, 1}, Case{0.5f, 1}, Case{0.9f, 1}, Case{1.2f, 2}, Case{2.0f, 2}, Case{2.5f, 3}}) {
        // The runs fall at 0, 1.2 and 2.5. At 2.0 only 0.8 s have passed since the run at 1.2, so
        // the count stays at 2; a loop tied to whole seconds would have run there.
        advanceTo(c.at);
        loop.Exec([&] { ++runs; }, 1.0f);
        EXPECT_EQ(runs, c.runsAfter) << "t = " << c.at;
    }
}

TEST_F(LimitExecTest, LoopExecLogsAFailingAction) {
    LoopExec loop;
    // The exception has to stay inside Exec; if it got out, the test would end here and the log
    // would not be checked.
    loop.Exec([] { throw std::runtime_error("bad frame"); }, 1.0f);
    EXPECT_TRUE(log::contains("bad frame"));
}

}  // namespace
}  // namespace fltest
