// A tool that follows the finger: reaching a target, being rubbed over
// areas, and lifting the finger.
#include "drag_fixture.h"

#include "interaction/drag/FollowMouse.h"
#include "interaction/drag/PointerFollow.h"
#include "interaction/triggers/TriggerActivation.h"
#include "interaction/triggers/TriggerQuery.h"

namespace fltest {
namespace {

using namespace fl;

// The step sits on a child of the tool but moves the tool itself, and the tool also carries the
// sequence. Checks of place therefore look at tool, and checks of progress at
// sequence->currentIndex, where 0 is the follow step and 1 is After.
struct FollowMouseTest : DragTest {
    GameObject* tool = nullptr;
    GameObject* target = nullptr;
    GameObject* level = nullptr;
    UIInteractiveManager* sequence = nullptr;
    FollowMouse* follow = nullptr;

    // A tool at (-600, 0) holding the sequence [follow, After, Last]; a target
    // 100 wide at (400, 0); a level that hears the notices.
    void lay(const std::function<void(FollowMouse&)>& setUp = {}) {
        build([&] {
            target = item("Target", {400, 0});
            level = item("Level", {0, 450});
            ear(level, "level");
            tool = item("Tool", {-600, 0}, {80, 80});
            sequence = tool->addComponent<UIInteractiveManager>();
            // The tests start the sequence themselves, since a step that starts without a finger
            // down may cancel at once.
            sequence->AutoPlayFirst = false;
            sequence->ShakeWhenDisable2 = false;
            follow = GameObject::createUI("Follow", tool)->addComponent<FollowMouse>();
            follow->targetPosGO = target;
            follow->actionMessage = MyMessage(level, "Reached");
            follow->cancelMessage = MyMessage(level, "Cancelled");
            GameObject::createUI("After", tool)->addComponent<Waiting>();
            GameObject::createUI("Last", tool)->addComponent<Waiting>();
            // Runs last, so a test can replace the settings above and already use tool, target,
            // level and follow. It still comes before the first frame, after which a reach that
            // was not given has been worked out.
            if (setUp) setUp(*follow);
        });
        frame();
    }
    // The finger goes down on the tool and the sequence starts.
    void pickUp() {
        // The press must come before Play: in the default start mode, a step switched on with no
        // finger down cancels itself.
        press(at({-600, 0}));
        sequence->Play();
    }
};

TEST_F(FollowMouseTest, ReachingTheTargetTellsTheLevelGlidesOnAndMovesOnOnce) {
    lay();
    // The set-up gives no reach, so this one comes from the target: 100 UI units at 0.01 each make
    // 1.0.
    EXPECT_FLOAT_EQ(follow->targetDistance, 1.0f) << "the target's width, in world units";
    pickUp();
    EXPECT_EQ(soundCount("doudou"), 1);
    slide(at({-600, 0}), at({-100, 0}), 5);
    expectAt(tool, {-100, 0});
    EXPECT_EQ(count("level.Reached"), 0);
    // Ends 60 units left of the target and 60 above it, about 0.85 away and so inside the reach of
    // 1.0.
    slide(at({-100, 0}), at({340, 60}), 4);
    EXPECT_EQ(heard(), (Journal{"level.Reached"}));
    EXPECT_TRUE(follow->inAction);
    // The finger goes on; the tool glides onto the target instead.
    slide(at({340, 60}), at({-300, -300}), 4);
    run(0.5f);
    expectAt(tool, {400, 0});
    // The sequence moves on when the glide is over, not when the level is told, so After.Play
    // follows Reached here.
    frame();
    EXPECT_EQ(heard(), (Journal{"level.Reached", "After.Play"}));
    EXPECT_EQ(sequence->currentIndex, 1);
    // Another second gives a late second advance time to show; the index would then be 2.
    run(1.0f);
    EXPECT_EQ(sequence->currentIndex, 1);
}

TEST_F(FollowMouseTest, ALevelThatPushesTheSequenceOnInAnswerGetsOneAdvance) {
    // The message goes to the tool, whose sequence takes it as PlayNext and moves on while the
    // step is still reporting its arrival. The tool has no Ear, so the journal holds no Reached.
    lay([&](FollowMouse& f) { f.actionMessage = MyMessage(tool, "PlayNext"); });
    pickUp();
    slide(at({-600, 0}), at({400, 0}), 8);
    EXPECT_EQ(heard(), (Journal{"After.Play"}));
    run(1.0f);
    EXPECT_EQ(heard(), (Journal{"After.Play"})) << "the glide's end did not push the sequence a second time";
    EXPECT_EQ(sequence->currentIndex, 1);
}

TEST_F(FollowMouseTest, VanishingOnArrivalMovesOnAtOnceAndOnlyOnce) {
    lay([](FollowMouse& f) {
        f.actionOneTimeDestory = true;
        f.actionWaitTime = 0.25f;
    });
    pickUp();
    slide(at({-600, 0}), at({400, 0}), 8);
    // Both entries are there with no time run after the slide: in this mode the sequence does not
    // wait for the glide or for actionWaitTime.
    EXPECT_EQ(heard(), (Journal{"level.Reached", "After.Play"}));
    EXPECT_FLOAT_EQ(alphaOf(tool), 0);
    // Long enough for the 0.25 s wait and the glide to end. The tool is invisible but still exists
    // and still comes to rest on the target, and Last must not have been played by then.
    run(1.5f);
    expectAt(tool, {400, 0});
    EXPECT_EQ(sequence->currentIndex, 1);
    EXPECT_EQ(count("Last.Play"), 0);
}

TEST_F(FollowMouseTest, OnlyADistanceStrictlyBelowTheReachCounts) {
    struct Case {
        float x;  // where the finger stops, UI units; the target is at 400 and reaches 100
        bool reached;
    };
    // The distances to the target are 1.5, 0.99, 0.2, 1.01 and 0.98 against a reach of 1.0, so the
    // cases close in on the limit from both sides without landing on it.
    const Case cases[] = {{250, false}, {301, true}, {380, true}, {501, false}, {498, true}};
    for (const Case& c : cases) {
        // All cases share one fixture, so each starts with an empty journal and a freshly built
        // scene.
        dragJournal().clear();
        lay();
        pickUp();
        // Round from above, so that no place on the way is in reach.
        slide(at({-600, 0}), at({c.x, 400}), 6);
        slide(at({c.x, 400}), at({c.x, 0}), 2);
        EXPECT_EQ(count("level.Reached"), c.reached ? 1 : 0) << "finger at " << c.x;
        release(at({c.x, 0}));
        // The steps are children of the tool and go with it. Without this, the next lay would put
        // a second tool and target in the same places.
        for (GameObject* o : {tool, target, level}) fl::destroy(o);
        frame();
    }
}

TEST_F(FollowMouseTest, ATargetExactlyAtTheReachDoesNotCount) {
    // Measured in the world, so no screen rounding comes between: the reach
    // is set to the distance the tool stops at.
    lay([](FollowMouse& f) { f.targetDistance = 0.5f; });
    // The tool stops about 2.0 from the target, well outside the first reach of 0.5, so nothing is
    // reached before the limit is set.
    pickUp();
    slide(at({-600, 0}), at({200, 0}), 6);
    const float stopped = pointer::planarDistance(tool, target);
    follow->targetDistance = stopped;
    // Going 300 units up and back makes the return a long enough move to be tested again. The far
    // point is about 3.6 away and cannot count itself.
    moveTo(at({200, 300}));
    moveTo(at({200, 0}));
    EXPECT_EQ(count("level.Reached"), 0) << "exactly at the reach";
    follow->targetDistance = stopped + 1e-4f;
    moveTo(at({200, 300}));
    moveTo(at({200, 0}));
    EXPECT_EQ(count("level.Reached"), 1) << "a hair inside it";
}

// Travel is measured from the last place tested, not from the last move: 0.15 is too little for a
// new test, while 0.25 is enough. Being within reach is not noticed in between.
TEST_F(FollowMouseTest, ASlowDragIsTestedOnlyOnceItHasGoneFarEnough) {
    lay([](FollowMouse& f) { f.targetDistance = 0.5f; });
    pickUp();
    slide(at({-600, 0}), at({340, 0}), 6);  // tested at 340: 0.6 away
    moveTo(at({355, 0}));                   // within reach, but only 0.15 from the last test
    EXPECT_EQ(count("level.Reached"), 0);
    moveTo(at({365, 0}));                   // 0.25 from the last test, 0.35 from the target
    EXPECT_EQ(count("level.Reached"), 1);
}

TEST_F(FollowMouseTest, TheFirstTargetInTheListThatIsNearEnoughWins) {
    GameObject* near1 = nullptr;
    GameObject* near2 = nullptr;
    lay([&](FollowMouse& f) {
        near1 = item("First", {400, 60});
        near2 = item("Second", {400, -60});
        // The single target is cleared so that the list decides.
        f.targetPosGO.reset();
        // A negative reach asks the step to work it out from a target's width.
        f.targetDistance = -1;
        f.targetPosGOArray = {Handle<GameObject>(target), Handle<GameObject>(near1), Handle<GameObject>(near2)};
    });
    EXPECT_FLOAT_EQ(follow->targetDistance, 1.0f) << "the first target's width";
    pickUp();
    slide(at({-600, 0}), at({400, -200}), 6);  // 1.4 from Target, 0.6 from Second, 2.6 from First
    EXPECT_EQ(count("level.Reached"), 0);
    // Target and Second are both 0.3 away and First is 0.9 away, so nearness cannot choose between
    // the first two; the place in the list does.
    moveTo(at({400, -30}));  // all three in reach
    EXPECT_EQ(count("level.Reached"), 1);
    // The winner is written into targetPosGO, which the set-up had cleared, and the tool then
    // glides onto it.
    EXPECT_EQ(follow->targetPosGO.get(), target);
    run(0.6f);
    expectAt(tool, {400, 0});
}

TEST_F(FollowMouseTest, SwitchedOnWithoutAFingerDownTheStepCancelsAndTheSequenceWaits) {
    lay();
    // There is no press before this. The step cancels and switches itself off, yet the sequence
    // neither moves on nor stops: it stays at index 0, still playing.
    sequence->Play();
    frame();
    EXPECT_EQ(heard(), (Journal{"level.Cancelled"}));
    EXPECT_FALSE(follow->enabled());
    EXPECT_EQ(sequence->currentIndex, 0);
    EXPECT_TRUE(sequence->isPlaying());
}

TEST_F(FollowMouseTest, ClickStartWaitsForThePressOnTheToolAndALiftCancels) {
    lay([](FollowMouse& f) {
        f.followStartType = FollowStartType::ClickStart;
        f.positionResetWhenUntouch = true;
    });
    sequence->Play();
    press(at({0, -300}));  // elsewhere: nothing follows
    moveTo(at({100, -300}));
    expectAt(tool, {-600, 0});
    // No drag had begun, so this lift is not a cancel, unlike the one that ends the real drag
    // below.
    release(at({100, -300}));
    EXPECT_EQ(count("level.Cancelled"), 0);
    press(at({-600, 0}));
    EXPECT_TRUE(follow->isDraging);
    slide(at({-600, 0}), at({-200, 200}), 4);
    expectAt(tool, {-200, 200});
    release(at({-200, 200}));
    EXPECT_EQ(heard(), (Journal{"level.Cancelled"}));
    // The reset sets the local position to zero; it does not return the tool to (-600, 0), where
    // it was picked up.
    EXPECT_EQ(tool->transform().localPosition(), (Vec3{}));
    EXPECT_EQ(sequence->currentIndex, 0);
}

// The step stays switched on after the lift, and a second press at the tool's new place takes the
// drag up again. The journal ends with Reached alone, so the lift sent no cancel notice.
TEST_F(FollowMouseTest, WithNotCancelALiftOnlyPausesTheDrag) {
    lay([](FollowMouse& f) {
        f.followStartType = FollowStartType::ClickStart;
        f.NotCancel = true;
    });
    sequence->Play();
    press(at({-600, 0}));
    slide(at({-600, 0}), at({-200, 0}), 4);
    release(at({-200, 0}));
    EXPECT_TRUE(follow->enabled());
    EXPECT_FALSE(follow->isDraging);
    press(at({-200, 0}));
    slide(at({-200, 0}), at({400, 0}), 6);
    EXPECT_EQ(heard(), (Journal{"level.Reached"}));
}

// ---- Rubbing

struct RubTest : FollowMouseTest {
    // Filled by layRub, with centres at x = -200, 100 and 400, all on the line y = 0.
    std::vector<GameObject*> areas;

    void layRub(const std::function<void(FollowMouse&)>& setUp = {}) {
        lay([&](FollowMouse& f) {
            // With no target to reach, arriving somewhere cannot end the step; the contacts have
            // to do it.
            f.targetPosGO.reset();
            f.isTriggerCheck = true;
            f.useTriggerValue = true;
            f.InTriggerMessage = MyMessage(level, "In");
            f.OutTriggerMessage = MyMessage(level, "Out");
            f.triggerSound = "shua";
            for (int i = 0; i < 3; ++i) {
                GameObject* a = item("Area" + std::to_string(i), {-200.0f + 300 * i, 0}, {200, 200});
                // Gives the plain picture the TriggerActivation that the tests later fetch from
                // it.
                TriggerActivation::EditorInit(a);
                areas.push_back(a);
            }
            // Called once the areas exist, so a test can list them or change their settings.
            if (setUp) setUp(f);
        });
    }
    // Sweeps the held finger to and fro over the first area (100 x 100 at -200) for `seconds`, 1/16 s a frame.
    void sweep(float seconds) {
        // Part frames are cut off: 0.9 s gives 14 moves (0.875 s) and 0.5 s gives 8.
        const int frames = static_cast<int>(seconds * 16);
        // Alternates between x = -240 and -170. Each move covers 0.7 world units, well above the
        // travel a new contact test needs.
        for (int i = 0; i < frames; ++i) moveTo(at({-240.0f + (i % 2) * 70, 0}));
    }
};

TEST_F(RubTest, EachContactMakesAnEffectAtMostEveryIntervalThatCleansItselfUp) {
    engine.registerTemplate("Test/Bubbles", [](GameObject* parent) { return GameObject::createUI("Bubbles", parent); });
    GameObject* bristles = nullptr;
    layRub([&](FollowMouse& f) {
        f.triggerEffectTemplate = "Test/Bubbles";
        f.triggerEffectLife = 1.0f;
        // Creates the point that the contact check uses; the check below shows that the effect
        // comes out at the same point.
        f.AddPoint();
        bristles = f.Point.get();
    });
    // An ASSERT, because bristles is dereferenced further down.
    ASSERT_NE(bristles, nullptr);
    EXPECT_EQ(follow->triggerExportPoint.get(), bristles) << "one point for the check and the effect";
    run(1.0f);  // well into the scene, as any step is
    pickUp();
    sweep(0.9f);
    std::vector<GameObject*> made;
    // Effects are added under the tool, which is the parent of the follow step's object.
    for (GameObject* o : follow->gameObject().parent()->children())
        if (o->name() == "Bubbles") made.push_back(o);
    // The sweep lasts 0.875 s. The first contact makes one effect and the next comes after more
    // than 0.5 s; a third would need over 1 s.
    EXPECT_EQ(made.size(), 2u) << "one now, the next after more than 0.5 s";
    ASSERT_FALSE(made.empty());
    expectAt(made.back(), uiPos(bristles), 40);
    // A handle, unlike the raw pointer, can still be asked once the object is destroyed, and then
    // tests false.
    Handle<GameObject> first(made.front());
    run(1.1f);
    EXPECT_FALSE(first) << "gone after its life";
}

TEST_F(FollowMouseTest, TheDragEffectShowsOnlyWhileDragging) {
    GameObject* trail = nullptr;
    lay([&](FollowMouse& f) {
        f.followStartType = FollowStartType::ClickStart;
        trail = item("Trail", {}, {40, 40}, tool);
        f.dragEffect = trail;
    });
    // Hidden by hand, so the check after Play shows that starting the step does not bring the
    // trail up; the press does.
    trail->setActive(false);
    sequence->Play();
    EXPECT_FALSE(trail->activeSelf());
    press(at({-600, 0}));
    EXPECT_TRUE(trail->activeSelf());
    release(at({-600, 0}));
    EXPECT_FALSE(trail->activeSelf());
}

TEST_F(FollowMouseTest, AToolLeftAloneForFiveSecondsGetsTheNotNowShake) {
    lay([](FollowMouse& f) {
        f.followStartType = FollowStartType::ClickStart;
        f.ShakeWhenWait = true;
    });
    sequence->Play();
    run(4.9f);
    EXPECT_FLOAT_EQ(tool->transform().localEulerAngles().z, 0);
    run(0.3f);
    EXPECT_NE(tool->transform().localEulerAngles().z, 0) << "shaking";
    // Nothing was pressed, so it is the shake that moved lastClickTime on.
    EXPECT_GT(follow->lastClickTime, 4.9f);
}

TEST_F(RubTest, TenSentContactsFillTheCounterAndMoveOnOnce) {
    layRub();
    int activations = 0;
    areas[0]->getComponent<TriggerActivation>()->OnTrigger.addListener([&](Vec3, GameObject*) { ++activations; });
    pickUp();
    // Off all the areas, which sends an Out although no contact came before it. The journal is
    // then cleared so that the counts below start from the sweep.
    moveTo(at({-600, 200}));
    EXPECT_EQ(heard(), (Journal{"level.Out"}));
    dragJournal().clear();
    // The default send interval is 0.1 s, every other frame here.
    sweep(0.9f);
    // 14 frames with a notice on every other one make 7, and each adds 0.1 to the counter.
    EXPECT_EQ(count("level.In"), 7);
    EXPECT_NEAR(follow->triggerValue, 0.7f, 1e-5f);
    EXPECT_GT(activations, 7) << "every tested movement touches the area";
    // 8 more frames have room for 4 notices, but the third fills the counter and ends the step, so
    // the count stops at 10.
    sweep(0.5f);
    EXPECT_EQ(count("level.In"), 10);
    // Compared exactly: the full counter must be 1.0 itself, not a sum that falls just short.
    EXPECT_EQ(follow->triggerValue, 1.0f);
    EXPECT_EQ(count("After.Play"), 1);
    sweep(0.5f);
    EXPECT_EQ(count("After.Play"), 1);
    EXPECT_EQ(count("Last.Play"), 0);
}

TEST_F(RubTest, AContactOnlyOnAreasOutsideTheListCountsAsLeaving) {
    // With a list given, just its members count as contact; in the tests that leave it empty, the
    // areas count without being listed.
    layRub([&](FollowMouse& f) { f.targetTriggers = {Handle<GameObject>(areas[1])}; });
    pickUp();
    moveTo(at({-200, 0}));  // over Area0 only: not listed
    EXPECT_EQ(heard(), (Journal{"level.Out"}));
    moveTo(at({100, 0}));
    EXPECT_EQ(heard(), (Journal{"level.Out", "level.In"}));
}

TEST_F(RubTest, AOneTimeAreaIsRubbedOnceThenTheFingerLeavesItBehind) {
    layRub([&](FollowMouse& f) { areas[0]->getComponent<TriggerActivation>()->oneTime = true; });
    pickUp();
    moveTo(at({-200, 0}));
    EXPECT_EQ(heard(), (Journal{"level.In"}));
    // One contact uses the area up, so the next tested move finds nothing in play there and
    // reports Out.
    EXPECT_FALSE(triggers::inPlay(areas[0]));
    // Lets more than the 0.1 s send interval go by before the next notice is due.
    run(0.2f);
    moveTo(at({-260, 0}));
    EXPECT_EQ(heard(), (Journal{"level.In", "level.Out"}));
}

TEST_F(RubTest, TheRubSoundRepeatsAtItsIntervalAndStopsHalfASecondAfterLeaving) {
    layRub();
    pickUp();
    sweep(1.0f);
    EXPECT_EQ(soundCount("shua"), 2) << "at most one every 0.5 s";
    moveTo(at({-700, 300}));
    // Counts all stops recorded so far, so the checks compare against a count taken after leaving.
    // The cast relies on the test engine's audio backend being a Recorder.
    auto stops = [] {
        auto& rec = static_cast<audio::Recorder&>(audio::engine().backend());
        return rec.events(audio::Recorded::Kind::Stop).size();
    };
    const std::size_t before = stops();
    run(0.4f);
    EXPECT_EQ(stops(), before);
    // Brings the time since leaving to more than 0.6 s, past the half second, while the 0.4 s
    // before it stayed short of it.
    run(0.2f);
    EXPECT_GT(stops(), before);
}

TEST_F(RubTest, AWaitAfterEachContactHoldsTheToolStill) {
    layRub([](FollowMouse& f) { f.InTriggerWaitTime = 0.5f; });
    pickUp();
    moveTo(at({-200, 0}));
    // The wait uses the same inAction flag as an arrival. Moves made meanwhile are dropped rather
    // than saved up, so the tool follows again from the first move after the 0.5 s.
    EXPECT_TRUE(follow->inAction);
    moveTo(at({400, 300}));
    expectAt(tool, {-200, 0});
    run(0.5f);
    moveTo(at({400, 300}));
    expectAt(tool, {400, 300});
}

}  // namespace
}  // namespace fltest
