/*
 * Covers calling a component's operation by name, at once through sendMessage or later through
 * invoke, and the scheduler for delayed functions. Messages reach the operations that the Recorder
 * types register, and the count returned says how many components had one. Delayed calls are
 * tested by moving the engine to just before and just after they fall due.
 */
#include <gtest/gtest.h>

#include "recorder.h"

using namespace fl;
using namespace fltest;

using Journal = std::vector<std::string>;

TEST_F(EngineTest, MessageReachesEveryComponentWithTheOperation) {
    GameObject* o = GameObject::create("o");
    o->addComponent<Recorder>()->tag = "a";
    o->addComponent<Recorder>()->tag = "b";
    o->addComponent<OtherRecorder>();
    o->addComponent<Quiet>();
    // Adding the components wrote awake and enable lines; dropping them leaves the message's own
    // lines to compare.
    journal().clear();
    // Three of the four components are counted, in the order they were added: Quiet registers no
    // operations and is passed over.
    EXPECT_EQ(engine.sendMessage(o, "Play"), 3);
    EXPECT_EQ(journal(), (Journal{"a.Play", "b.Play", "other.Play"}));
}

TEST_F(EngineTest, MessageWithComponentNameReachesThatTypeOnly) {
    GameObject* o = GameObject::create("o");
    o->addComponent<Recorder>();
    o->addComponent<OtherRecorder>();
    journal().clear();
    EXPECT_EQ(engine.sendMessage(o, "Play", {}, "OtherRecorder"), 1);
    EXPECT_EQ(journal(), (Journal{"other.Play"}));
    // A component name that the object lacks reaches nobody, even though two of its components
    // have the operation.
    EXPECT_EQ(engine.sendMessage(o, "Play", {}, "NotOnThisObject"), 0);
    EXPECT_EQ(journal(), (Journal{"other.Play"}));
}

TEST_F(EngineTest, MessageArgumentsAndMissingReceivers) {
    GameObject* o = GameObject::create("o");
    GameObject* arg = GameObject::create("tool");
    o->addComponent<Recorder>();
    journal().clear();
    engine.sendMessage(o, "Show", Handle<GameObject>(arg));
    // Without an argument the operation still runs and receives a null object, so a receiver of
    // this kind has to check for it.
    engine.sendMessage(o, "Show");
    engine.sendMessage(o, "Say", std::string("你好"));
    EXPECT_EQ(journal(), (Journal{"r.Show:tool", "r.Show:null", "r.Say:你好"}));
    log::clear();
    EXPECT_EQ(engine.sendMessage(o, "Nobody"), 0);
    EXPECT_FALSE(log::contains("Nobody")) << "a missing receiver is not an error";
    // Returns 0 just like the plain call; the difference is the log line that names the operation.
    EXPECT_EQ(engine.sendMessageRequireReceiver(o, "Nobody"), 0);
    EXPECT_TRUE(log::contains("\"Nobody\""));
    // A null target is accepted and counts as no receivers.
    EXPECT_EQ(engine.sendMessage(nullptr, "Play"), 0);
}

TEST_F(EngineTest, MessageReachesInactiveAndDisabledComponents) {
    GameObject* o = GameObject::create("o");
    auto* r = o->addComponent<Recorder>();
    r->setEnabled(false);
    o->setActive(false);
    // Clears away the disable line as well, so the journal below shows the message alone.
    journal().clear();
    EXPECT_EQ(engine.sendMessage(o, "Play"), 1);
    EXPECT_EQ(journal(), (Journal{"r.Play"}));
}

TEST_F(EngineTest, DelayedSelfCallsRunOnGameTimeAndDieWithTheObject) {
    GameObject* a = GameObject::create("a");
    GameObject* b = GameObject::create("b");
    auto* ra = a->addComponent<Recorder>();
    ra->tag = "a";
    auto* rb = b->addComponent<Recorder>();
    rb->tag = "b";
    ra->invoke("Play", 0.5f);
    rb->invoke("Play", 0.5f);
    EXPECT_TRUE(ra->isInvoking("Play"));
    // Destroyed with its call still waiting; the call must vanish with it.
    engine.destroy(b);
    journal().clear();
    engine.advance(0.4f);
    // Looks for one line instead of comparing the whole journal, because the update of "a" adds a
    // line in each frame.
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "a.Play"), 0);
    journal().clear();
    // Brings the total to 0.6 s, past the 0.5 s at which the call was due.
    engine.advance(0.2f);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "a.Play"), 1);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "b.Play"), 0);
    EXPECT_FALSE(ra->isInvoking());
}

TEST_F(EngineTest, SchedulerKillAllSparesSelfCalls) {
    GameObject* a = GameObject::create("a");
    auto* r = a->addComponent<Recorder>();
    r->setEnabled(false);  // no update lines in the journal
    journal().clear();
    r->invoke("Play", 0.1f);
    bool ran = false;
    engine.scheduler().run(0.1f, [&] { ran = true; });
    // Clears the scheduler's functions but not the calls components made on themselves, although
    // both were due at the same time.
    engine.scheduler().killAll();
    engine.advance(0.2f);
    EXPECT_FALSE(ran);
    EXPECT_EQ(journal(), (Journal{"r.Play"}));
}

TEST_F(EngineTest, CancelSelfCallByName) {
    GameObject* a = GameObject::create("a");
    auto* r = a->addComponent<Recorder>();
    r->setEnabled(false);
    journal().clear();
    r->invoke("Play", 0.1f);
    r->invoke("Say", 0.1f);
    r->cancelInvoke("Play");
    engine.advance(0.2f);
    // The cancelled operation is missing, and Say, called without an argument, receives an empty
    // string.
    EXPECT_EQ(journal(), (Journal{"r.Say:"}));
}

TEST_F(EngineTest, SelfCallToAnUnknownOperationIsRefusedWithALogLine) {
    GameObject* a = GameObject::create("a");
    auto* r = a->addComponent<Recorder>();
    log::clear();
    r->invoke("Missing", 0.1f);
    // The name is checked when the call is made, not when it falls due, so nothing is left
    // waiting.
    EXPECT_FALSE(r->isInvoking());
    EXPECT_TRUE(log::contains("\"Missing\""));
}

TEST_F(EngineTest, SchedulerOrderTagsAndFailures) {
    std::vector<int> order;
    Scheduler& s = engine.scheduler();
    s.run(0.2f, [&] { order.push_back(3); });
    s.run(0.1f, [&] { order.push_back(1); }, "a");
    s.run(0.1f, [&] { order.push_back(2); });
    s.run(0.1f, [&] { order.push_back(99); }, "b");
    s.run(0.1f, [] { throw std::runtime_error("bad call"); });
    s.skipFrame([&] { order.push_back(0); });
    // Drops the call that would add 99. A tag that nobody used is ignored.
    s.kill({"b", "zzz"});
    EXPECT_EQ(s.pending("a"), 1u);
    log::clear();
    frame();
    // One frame of 1/60 s is far short of 0.1 s, so just the skipFrame call has run.
    EXPECT_EQ(order, (std::vector<int>{0}));
    engine.advance(0.3f);
    // Calls run by due time, and those due together in the order they were added: 1 and 2 at 0.1
    // s, then 3 at 0.2 s, though 3 was added first. The one that throws is logged and does not
    // hold up the rest.
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(log::contains("bad call"));
    EXPECT_EQ(s.pending(), 0u);
}

TEST_F(EngineTest, SchedulerRunsOnScaledTime) {
    bool ran = false;
    engine.scheduler().run(1.0f, [&] { ran = true; });
    Time::setTimeScale(0.0001f);
    // Five seconds at this scale are 0.0005 s of game time, so a delay of one second has hardly
    // begun.
    engine.advance(5.0f);
    EXPECT_FALSE(ran);
    Time::setTimeScale(1);
    engine.advance(1.0f);
    EXPECT_TRUE(ran);
}
