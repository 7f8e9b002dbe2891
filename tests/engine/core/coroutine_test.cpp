/*
 * Drives coroutines through the engine and checks when each part of their bodies runs. The small
 * coroutines at the top append lines to a log owned by the test; a test starts them on a Quiet
 * component, moves time with frame() or advance(), and compares the log. The later tests cover how
 * a coroutine ends: by handle, with its owner, by an exception, or by finishing and giving back
 * what it held.
 */
#include <gtest/gtest.h>

#include "recorder.h"

using namespace fl;
using namespace fltest;

namespace {

// Logs once before the wait and once after it, so a test can tell "started" from "finished".
Co waitScaled(std::vector<std::string>& log, float s) {
    log.push_back("begin");
    co_await seconds(s);
    log.push_back("scaled done");
}

Co waitReal(std::vector<std::string>& log, float s) {
    co_await realSeconds(s);
    log.push_back("real done");
}

Co inner(std::vector<std::string>& log) {
    log.push_back("inner start");
    co_await nextFrame();
    log.push_back("inner end");
}

Co outer(std::vector<std::string>& log) {
    co_await inner(log);
    log.push_back("outer after inner");
}

// Waits a frame before throwing, so the exception comes out while the engine resumes the coroutine
// and not inside startCoroutine.
Co failing() {
    co_await nextFrame();
    throw std::runtime_error("sequence broke");
}

}  // namespace

TEST_F(EngineTest, CoroutineRunsToFirstWaitAtOnce) {
    auto* r = GameObject::create("o")->addComponent<Quiet>();
    std::vector<std::string> log;
    r->startCoroutine(waitScaled(log, 1.0f));
    // No frame has run yet: the first stretch of the body executes inside startCoroutine itself.
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
}

TEST_F(EngineTest, ScaledAndRealWaitsUnderAFrozenClock) {
    auto* r = GameObject::create("o")->addComponent<Quiet>();
    std::vector<std::string> log;
    // At this scale the 0.6 s below is only 0.00006 s of game time, far short of the scaled wait
    // of 0.5 s, while the real wait is over.
    Time::setTimeScale(0.0001f);
    r->startCoroutine(waitScaled(log, 0.5f));
    r->startCoroutine(waitReal(log, 0.5f));
    engine.advance(0.6f);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "real done"}));
    Time::setTimeScale(1);
    engine.advance(0.6f);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "real done", "scaled done"}));
}

TEST_F(EngineTest, AwaitingACoroutineRunsItFirst) {
    auto* r = GameObject::create("o")->addComponent<Quiet>();
    std::vector<std::string> log;
    r->startCoroutine(outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"inner start"}));
    frame();
    // One frame is enough for both lines: the outer coroutine goes on in the same frame in which
    // the inner one ends.
    EXPECT_EQ(log, (std::vector<std::string>{"inner start", "inner end", "outer after inner"}));
}

TEST_F(EngineTest, UntilAndWhileConditionsAndEndOfFrame) {
    auto* r = GameObject::create("o")->addComponent<Quiet>();
    bool flag = false;
    std::vector<std::string> log;
    // The state comes in as parameters, not captures. The lambda is a temporary that dies at the
    // end of this statement, while the parameters live in the coroutine's own frame until it
    // finishes.
    r->startCoroutine([](bool& f, std::vector<std::string>& l) -> Co {
        co_await until([&] { return f; });
        l.push_back("until");
        co_await whileTrue([&] { return f; });
        l.push_back("while");
        co_await endOfFrame();
        l.push_back("eof");
    }(flag, log));
    frame(3);
    EXPECT_TRUE(log.empty());
    flag = true;
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"until"}));
    flag = false;
    frame();
    // Both lines come from a single frame: the condition is found false, and the end-of-frame wait
    // that follows is met at the end of that same frame.
    EXPECT_EQ(log, (std::vector<std::string>{"until", "while", "eof"}));
}

TEST_F(EngineTest, CoroutinesStopWithTheirOwnerAndByHandle) {
    GameObject* o = GameObject::create("o");
    auto* r = o->addComponent<Quiet>();
    std::vector<std::string> log;
    CoroutineId a = r->startCoroutine(waitScaled(log, 0.1f));
    CoroutineId b = r->startCoroutine(waitReal(log, 0.1f));
    // Stops one coroutine by its handle; the other is left for the destruction of its owner below.
    r->stopCoroutine(b);
    EXPECT_TRUE(engine.coroutines().running(a));
    EXPECT_FALSE(engine.coroutines().running(b));
    engine.destroy(o);
    // Well past both waits of 0.1 s, so a coroutine that had survived would have logged its last
    // line.
    engine.advance(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    EXPECT_EQ(engine.coroutines().count(), 0u);
}

TEST_F(EngineTest, DeactivationStopsCoroutines) {
    GameObject* o = GameObject::create("o");
    auto* r = o->addComponent<Quiet>();
    std::vector<std::string> log;
    r->startCoroutine(waitScaled(log, 0.1f));
    o->setActive(false);
    // Switching the object back on does not revive the coroutine; it would have to be started
    // again.
    o->setActive(true);
    engine.advance(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
}

TEST_F(EngineTest, FailingCoroutineIsLogged) {
    auto* r = GameObject::create("o")->addComponent<Quiet>();
    log::clear();
    r->startCoroutine(failing());
    frame(2);
    EXPECT_TRUE(log::contains("sequence broke"));
    EXPECT_EQ(engine.coroutines().count(), 0u);
}

TEST_F(EngineTest, DelayedDestroySurvivesClearingDelayedCalls) {
    GameObject* o = GameObject::create("o");
    Handle<GameObject> h(o);
    engine.destroy(o, 0.5f);
    // A delayed destruction must not be among the calls this clears. It falls due at 0.5 s, so the
    // object is still there after 0.3 s and gone after 0.6 s.
    engine.scheduler().killAll();
    engine.advance(0.3f);
    EXPECT_TRUE(h);
    engine.advance(0.3f);
    EXPECT_FALSE(h);
}

namespace {
Co waitOnShared(std::shared_ptr<int> p) {
    // A named condition is passed to until as an lvalue, so the closure and the awaiter both have
    // to keep the shared pointer's count right.
    auto ready = [p] { return *p > 0; };
    co_await until(ready);
}
}  // namespace

TEST_F(EngineTest, NamedConditionKeepsItsCapturesCounted) {
    auto* r = GameObject::create("o")->addComponent<Quiet>();
    auto p = std::make_shared<int>(0);
    r->startCoroutine(waitOnShared(p));
    EXPECT_GT(p.use_count(), 1);
    *p = 1;
    frame();
    EXPECT_EQ(engine.coroutines().count(), 0u);
    // Back to the test's own reference: every copy made for the coroutine was released once, with
    // none left over and none released twice.
    EXPECT_EQ(p.use_count(), 1);
}
