/*
 * Checks delayed calls: plain ones made with Run and SkipFrame, and owned ones made with RunOwned,
 * which belong to a component. The actions write names into the journal, so once the clock has
 * moved it shows which calls ran and in which order. Plain calls can be cancelled by tag or all at
 * once with KillAll. Owned calls of kept owners outlast KillAll and end with their owner, by tag
 * or through KillOwned. An exception from an action becomes an error line in the log.
 */
#include "runtime_test_support.h"

#include "runtime/MySuperInvoke.h"

#include <stdexcept>

namespace fltest {
namespace {

using namespace fl;

struct MySuperInvokeTest : RuntimeTest {
    // An action that writes `name` into the journal.
    static MySuperInvoke::Action note(std::string name) {
        // The name is captured by value because the action runs later, when the parameter of
        // note() no longer exists.
        return [name] { journal().push_back(name); };
    }
    // A kept object holding a component that owns calls.
    Component* keptOwner(const std::string& name) {
        GameObject* o = GameObject::create(name);
        engine.dontDestroyOnLoad(o);
        return o->addComponent<Probe>();
    }
};

TEST_F(MySuperInvokeTest, RunCallsTheActionOnceAfterItsDelayInEitherArgumentOrder) {
    MySuperInvoke::Run(0.5f, note("delay-first"));
    MySuperInvoke::Run(note("action-first"), 0.5f);
    engine.advance(0.4f);
    EXPECT_TRUE(journal().empty());
    // 0.4 + 0.2 = 0.6 s passes the delay of 0.5. Both calls fall due together and run in the order
    // they were made.
    engine.advance(0.2f);
    EXPECT_EQ(journal(), (Journal{"delay-first", "action-first"}));
    engine.advance(1.0f);
    EXPECT_EQ(journal().size(), 2u) << "each runs once";
}

TEST_F(MySuperInvokeTest, RunFollowsTheGameClock) {
    Time::setTimeScale(0.5f);
    MySuperInvoke::Run(0.5f, note("slowed"));
    engine.advance(0.9f);
    EXPECT_TRUE(journal().empty()) << "0.45 s of game time have passed";
    // At half speed 0.2 s adds 0.1 s of game time: 0.45 + 0.1 = 0.55 s, past the delay of 0.5.
    engine.advance(0.2f);
    EXPECT_EQ(journal(), (Journal{"slowed"}));
    // The scale is set through a static call and not on the fixture's engine, so it is put back by
    // hand.
    Time::setTimeScale(1.0f);
}

TEST_F(MySuperInvokeTest, SkipFrameRunsOnTheNextFrame) {
    frame();
    MySuperInvoke::SkipFrame(note("next"));
    // Nothing may run inside SkipFrame() itself, even though the call has no delay.
    EXPECT_TRUE(journal().empty());
    frame();
    EXPECT_EQ(journal(), (Journal{"next"}));
}

TEST_F(MySuperInvokeTest, KillCancelsTheCallsWithTheGivenTags) {
    MySuperInvoke::Run(0.2f, "hint", note("hint"));
    MySuperInvoke::Run(0.2f, "ad", note("ad"));
    MySuperInvoke::Run(0.2f, "other", note("other"));
    MySuperInvoke::Run(0.2f, note("untagged"));
    MySuperInvoke::Kill({"hint", "ad"});
    engine.advance(0.5f);
    EXPECT_EQ(journal(), (Journal{"other", "untagged"}));
}

TEST_F(MySuperInvokeTest, KillAllCancelsEveryPendingCall) {
    MySuperInvoke::Run(0.2f, "hint", note("hint"));
    MySuperInvoke::Run(0.2f, note("untagged"));
    MySuperInvoke::SkipFrame(note("next"));
    // This call goes straight to the scheduler, so KillAll() must cancel more than the calls made
    // through MySuperInvoke.
    engine.scheduler().run(0.2f, note("direct"));
    MySuperInvoke::KillAll();
    engine.advance(0.5f);
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(engine.scheduler().pending(), 0u);
}

TEST_F(MySuperInvokeTest, AFailingActionIsLoggedAndTheOthersStillRun) {
    // Scheduled ahead of the good call with the same delay, so an exception that escaped could
    // keep "after" from running.
    MySuperInvoke::Run(0.1f, [] { throw std::runtime_error("the panel is gone"); });
    MySuperInvoke::Run(0.1f, note("after"));
    MySuperInvoke::SkipFrame([] { throw std::runtime_error("no sound"); });
    engine.advance(0.2f);
    EXPECT_EQ(journal(), (Journal{"after"}));
    int errors = 0;
    // One error comes from Run and one from SkipFrame, so both paths have to catch. The whole text
    // is compared, prefix included.
    for (const log::Line& line : log::lines()) {
        if (line.text == "MySuperInvoke:the panel is gone" || line.text == "MySuperInvoke:no sound") {
            EXPECT_EQ(line.level, log::Level::Error);
            ++errors;
        }
    }
    EXPECT_EQ(errors, 2);
    EXPECT_FALSE(log::contains("delayed call failed")) << "the failure stops at the shield";
}

TEST_F(MySuperInvokeTest, OwnedCallsOfKeptOwnersSurviveKillAllAndTheSceneChange) {
    engine.registerScene("A", [](Scene&) { GameObject::create("GroundA"); });
    engine.registerScene("B", [](Scene&) { GameObject::create("GroundB"); });
    engine.loadScene("A");
    Component* service = keptOwner("AdManager");
    Component* sceneOwner = GameObject::create("Panel")->addComponent<Probe>();
    MySuperInvoke::RunOwned(service, 1.0f, note("kept"));
    MySuperInvoke::RunOwned(sceneOwner, 1.0f, note("scene"));
    MySuperInvoke::Run(1.0f, note("plain"));
    // Only the two RunOwned calls count here; the plain one does not.
    EXPECT_EQ(MySuperInvoke::PendingOwned(), 2u);

    // What the scene loader does at every change of scene.
    MySuperInvoke::KillAll();
    engine.loadScene("B");
    // 1.2 s is past the delay of all three calls, so one missing from the journal was cancelled
    // and is not merely late.
    engine.advance(1.2f);
    EXPECT_EQ(journal(), (Journal{"kept"}));
    EXPECT_EQ(MySuperInvoke::PendingOwned(), 0u);
}

TEST_F(MySuperInvokeTest, OwnedCallsDieWithTheirOwnerAndAnswerToTags) {
    Component* a = keptOwner("Banner");
    Component* b = keptOwner("Audio");
    MySuperInvoke::RunOwned(a, 0.5f, note("a"));
    MySuperInvoke::RunOwned(b, 0.5f, note("b.tagged"), "fade");
    MySuperInvoke::RunOwned(b, 0.5f, note("b"));
    // The three calls meet different ends: "a" goes with its destroyed owner, "b.tagged" goes by
    // its tag, and the untagged "b" is the one left to run.
    engine.destroy(&a->gameObject());
    MySuperInvoke::Kill({"fade"});
    EXPECT_EQ(MySuperInvoke::PendingOwned(b), 1u);
    engine.advance(0.6f);
    EXPECT_EQ(journal(), (Journal{"b"}));

    // The earlier calls of b are done or cancelled, so this is the one call KillOwned() has to
    // remove, and the journal must stay as it was.
    MySuperInvoke::RunOwned(b, 0.5f, note("b.later"));
    MySuperInvoke::KillOwned(b);
    engine.advance(0.6f);
    EXPECT_EQ(journal(), (Journal{"b"}));
}

TEST_F(MySuperInvokeTest, OwnedCallsAreShieldedAndWithoutAnOwnerRefused) {
    Component* owner = keptOwner("Service");
    MySuperInvoke::RunOwned(owner, 0.1f, [] { throw std::runtime_error("plugin missing"); });
    MySuperInvoke::RunOwned(owner, 0.1f, note("after"));
    // Given the same delay as the others, so "orphan" would show up in the journal if the call had
    // been accepted.
    MySuperInvoke::RunOwned(nullptr, 0.1f, note("orphan"));
    engine.advance(0.2f);
    EXPECT_EQ(journal(), (Journal{"after"}));
    EXPECT_TRUE(log::contains("MySuperInvoke:plugin missing"));
    EXPECT_TRUE(log::contains("without a living owner"));
}

}  // namespace
}  // namespace fltest
