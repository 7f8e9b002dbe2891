/*
 * Checks what callers can do to a running tween, and what becomes of it when its target or its
 * engine goes away. A test makes tweens, moves time on, and then looks at the values reached and
 * at the journal, where callbacks leave their names in the order they fire. Running tweens are
 * shared state: free functions find them by target and channel, while a Tween is a handle to one
 * of them. Many tests use a linear ease so that positions can be worked out from the time.
 */
#include "tween_fixture.h"

#include <stdexcept>

using namespace fl;
using namespace fl::tween;
using namespace fltest;

namespace {

// Something on an object with a value of its own, like a canvas group's alpha.
class Glow : public Component {
    FL_COMPONENT(Glow, Component)
    float alpha = 1;
};
FL_REGISTER_COMPONENT(Glow) {}

// Both functions hold the bare pointer g. Naming g as the owner lets kill and complete find the
// tween by glow and channel, and ties it to the life of the glow.
Tween fade(Glow* g, float to, float duration) {
    return floatTo(g, Channel::Alpha, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, to, duration);
}

}  // namespace

TEST_F(TweenTest, OnStartFiresWhenTheDelayIsOverAndNotBefore) {
    GameObject* o = object("o");
    Tween t = moveXTo(o, 1, 1).setDelay(0.5f).onStart(note("start"));
    // Seven sixteenths of a second, just short of the delay of 0.5; the next step reaches it.
    run(0.4375f);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(t.hasStarted());
    run(kStep);
    EXPECT_EQ(journal, (std::vector<std::string>{"start"}));
    EXPECT_TRUE(t.hasStarted());
    run(1);
    EXPECT_EQ(journal.size(), 1u) << "once";
}

TEST_F(TweenTest, CallbacksComeInOrder) {
    GameObject* o = object("o");
    moveXTo(o, 1, 0.5f)
        .setLoops(2)
        .onStart(note("start"))
        .onLoop(note("loop"))
        .onComplete(note("complete"))
        .onUpdate([&] {
            // Folds a run of updates into one entry, so the journal shows the order of events and
            // not the number of frames.
            if (journal.empty() || journal.back() != "update") journal.push_back("update");
        });
    run(1);
    // onLoop fires at the end of each pass, the last one included, and comes before onComplete.
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "update", "loop", "update", "loop", "complete"}));
}

TEST_F(TweenTest, KillStopsWhereItIsWithoutCompleting) {
    GameObject* o = object("o");
    Tween t = moveXTo(o, 4, 1).setEase(Ease::Linear).onComplete(note("complete"));
    run(0.5f);
    t.kill();
    run(1);
    // Half of the way to 4, where the kill left it; the further second changes nothing.
    EXPECT_EQ(o->transform().position().x, 2);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(t.isActive());
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndTells) {
    GameObject* o = object("o");
    Tween t = moveXTo(o, 4, 1).setDelay(1).onStart(note("start")).onComplete(note("complete"));
    // No time has passed and the delay is still running, yet the start is told before the end, so
    // code that pairs the two callbacks stays in balance.
    t.kill(true);
    EXPECT_EQ(o->transform().position().x, 4);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "complete"}));
    EXPECT_FALSE(t.isActive());
}

TEST_F(TweenTest, CompletingFromInsideOnCompleteDoesNotFireItAgain) {
    GameObject* o = object("o");
    int completes = 0;
    // Declared before it is assigned because the callback captures it by reference and must find
    // the running tween in it.
    Tween t;
    t = moveXTo(o, 4, 1).onComplete([&] {
        ++completes;
        // Three ways of asking for completion from within completion: by handle, by kill and by
        // target. Each would call this function again if the tween still counted as open.
        t.complete();
        t.kill(true);
        tween::complete(o);
    });
    run(0.5f);
    t.complete();  // from outside, mid-way
    EXPECT_EQ(completes, 1);
    run(1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(o->transform().position().x, 4);
}

TEST_F(TweenTest, KillingOrCompletingFromACallbackIsSafe) {
    GameObject* o = object("o");
    GameObject* other = object("other");
    int updates = 0;
    Tween self;
    self = moveXTo(o, 4, 1).onUpdate([&] {
        if (++updates == 3) self.kill();
    });
    Tween victim = moveXTo(other, 4, 1).setEase(Ease::Linear).onComplete(note("victim done"));
    // Ends a tween from the update of another one, while the frame is still working through the
    // running tweens.
    scaleTo(o, 2, 1).onUpdate([&] { victim.complete(); });
    Tween completesItself;
    completesItself = scaleTo(other, 3, 1).onUpdate([&] { completesItself.complete(); }).onComplete(note("self done"));
    run(1);
    EXPECT_EQ(updates, 3);
    // The tween that completes victim was made before completesItself, which gives this order.
    EXPECT_EQ(journal, (std::vector<std::string>{"victim done", "self done"}));
    EXPECT_EQ(other->transform().position().x, 4);
    EXPECT_EQ(other->transform().localScale(), Vec3(3, 3, 3));
    EXPECT_EQ(runningCount(), 0);
}

TEST_F(TweenTest, KillByTargetAndChannel) {
    GameObject* panel = object("panel");
    Glow* glow = panel->addComponent<Glow>();
    GameObject* other = object("other");
    Tween move = moveXTo(panel, 4, 1);
    Tween grow = scaleTo(panel, 2, 1);
    Tween fading = fade(glow, 0, 1);
    Tween elsewhere = moveXTo(other, 4, 1);
    EXPECT_EQ(tweenCount(panel), 2) << "the glow's fade is the glow's, not the panel's";
    EXPECT_EQ(tweenCount(glow, Channel::Alpha), 1);

    EXPECT_EQ(kill(panel, Channel::Position), 1);
    EXPECT_FALSE(move.isActive());
    EXPECT_TRUE(grow.isActive());

    // The position tween is already gone, so the 1 is the scale tween. The fade goes on although
    // its component sits on the same object.
    EXPECT_EQ(kill(panel), 1);
    EXPECT_FALSE(grow.isActive());
    EXPECT_TRUE(fading.isActive());
    EXPECT_TRUE(elsewhere.isActive());
    EXPECT_FALSE(isTweening(panel));

    EXPECT_EQ(complete(glow, Channel::Alpha), 1);
    EXPECT_EQ(glow->alpha, 0);
    // Only elsewhere is left by now: two tweens were killed and the fade was completed.
    EXPECT_EQ(killAll(), 1);
    EXPECT_EQ(runningCount(), 0);
    // A null target matches nothing and leaves a line in the log, so the mistake does not pass
    // unnoticed.
    EXPECT_EQ(kill(nullptr), 0);
    EXPECT_TRUE(log::contains("no target"));
}

TEST_F(TweenTest, CompleteByTargetJumpsEachToItsEnd) {
    GameObject* o = object("o");
    moveXTo(o, 4, 1).onComplete(note("move"));
    scaleTo(o, 2, 1).onComplete(note("scale"));
    EXPECT_EQ(complete(o), 2);
    EXPECT_EQ(o->transform().position().x, 4);
    EXPECT_EQ(o->transform().localScale(), Vec3(2, 2, 2));
    EXPECT_EQ(journal, (std::vector<std::string>{"move", "scale"}));
}

TEST_F(TweenTest, ADestroyedTargetDropsItsTweensSilently) {
    GameObject* o = object("o");
    Glow* glow = object("g")->addComponent<Glow>();
    int updates = 0, sets = 0;
    Tween t = moveXTo(o, 4, 1).onUpdate([&] { ++updates; }).onComplete(note("complete"));
    // The getter would read through a dead pointer once the glow is gone, so the owner has to be
    // checked before either function is called.
    Tween f = floatTo(glow, Channel::Alpha, [glow] { return glow->alpha; }, [&](float) { ++sets; }, 0, 1)
                  .onComplete(note("fade complete"));
    run(0.25f);
    const int updatesBefore = updates, setsBefore = sets;
    // Without calls before the destruction, equal counts afterwards would prove nothing.
    EXPECT_GT(setsBefore, 0);
    engine.destroy(o);
    engine.destroy(glow);
    run(1);
    EXPECT_EQ(updates, updatesBefore);
    EXPECT_EQ(sets, setsBefore) << "the setter is not called on a destroyed owner";
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(t.isActive());
    EXPECT_FALSE(f.isActive());
    EXPECT_EQ(runningCount(), 0);
    t.complete();  // harmless
}

TEST_F(TweenTest, PauseAndPlay) {
    GameObject* o = object("o");
    Tween t = moveXTo(o, 4, 1).setEase(Ease::Linear);
    run(0.25f);
    t.pause();
    EXPECT_TRUE(t.isActive());
    EXPECT_FALSE(t.isPlaying());
    run(1);
    // A quarter of the way to 4; the paused second has added nothing.
    EXPECT_EQ(o->transform().position().x, 1);
    t.play();
    EXPECT_TRUE(t.isPlaying());
    run(0.25f);
    EXPECT_EQ(o->transform().position().x, 2);
    // Counts played time alone: 0.25 before the pause and 0.25 after it.
    EXPECT_FLOAT_EQ(t.elapsed(), 0.5f);
}

TEST_F(TweenTest, RealTimeTweensMoveWhileTheGameIsFrozen) {
    GameObject* screen = object("screen");
    GameObject* world = object("world");
    Tween ui = moveXTo(screen, 1, 1).setTimeBase(TimeBase::Real).setDelay(0.5f).onComplete(note("screen done"));
    Tween game = moveXTo(world, 1, 1).onComplete(note("world done"));
    // At this scale 1.5 seconds are 0.00015 seconds of game time. The real-time tween gets the
    // full 1.5, just enough for its delay of 0.5 and its duration of 1.
    Time::setTimeScale(0.0001f);
    run(1.5f);
    EXPECT_EQ(screen->transform().position().x, 1);
    EXPECT_FALSE(ui.isActive());
    EXPECT_LT(world->transform().position().x, 0.01f);
    EXPECT_TRUE(game.isActive());
    EXPECT_EQ(journal, (std::vector<std::string>{"screen done"}));
    Time::setTimeScale(1);
    // The world tween still has almost its whole second to go, and now gets it.
    run(1);
    EXPECT_EQ(world->transform().position().x, 1);
}

TEST_F(TweenTest, TweensMadeInACallbackStartOnTheNextFrame) {
    GameObject* o = object("o");
    Tween second;
    moveXTo(o, 1, 0.5f).setEase(Ease::Linear).onComplete([&] {
        second = moveXTo(o, 2, 0.5f).setEase(Ease::Linear);
    });
    run(0.5f);
    EXPECT_TRUE(second.isActive());
    // The second tween exists but has not moved yet. It starts from 1, so 0.25 of its 0.5 seconds
    // later it is half way to 2, at 1.5.
    EXPECT_EQ(o->transform().position().x, 1);
    run(0.25f);
    EXPECT_NEAR(o->transform().position().x, 1.5f, 1e-4f);
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
    GameObject* o = object("o");
    moveXTo(o, 1, 0.5f).onComplete([] { throw std::runtime_error("broken on purpose"); });
    scaleTo(o, 2, 0.5f);
    run(0.5f);
    EXPECT_TRUE(log::contains("broken on purpose"));
    // This tween ends in the same frame as the failing one and was made after it, so it gets here
    // only if the exception is caught for each callback.
    EXPECT_EQ(o->transform().localScale(), Vec3(2, 2, 2));
    EXPECT_EQ(runningCount(), 0);
}

TEST_F(TweenTest, InstallingTwiceUpdatesOnce) {
    install(engine);
    install(engine);
    GameObject* o = object("o");
    moveXTo(o, 1, 1).setEase(Ease::Linear);
    run(0.5f);
    // Half a second of one gives 0.5; updating twice a frame would already have reached 1.
    EXPECT_EQ(o->transform().position().x, 0.5f);
}

TEST(TweenEngines, ANewEngineStartsWithNoTweens) {
    int calls = 0;
    {
        // The engine ends with this block while the tween has most of its 10 seconds left. v ends
        // with it, so a surviving tween would write to a dead variable.
        Engine first;
        float v = 0;
        floatTo([&] { return v; }, [&](float x) {
            v = x;
            ++calls;
        }, 1, 10);
        first.step(0.1f);
        EXPECT_EQ(calls, 1);
    }
    Engine second;
    EXPECT_EQ(runningCount(), 0) << "the first engine's tweens are gone";
    second.step(0.1f);
    EXPECT_EQ(calls, 1);
    float w = 0;
    floatTo([&] { return w; }, [&](float x) { w = x; }, 1, 1).setEase(Ease::Linear);
    // install was not called for this engine, so making the tween has to be enough to get it
    // updated.
    second.advance(0.5f, 0.25f);
    EXPECT_EQ(w, 0.5f) << "tweens made on first use of a new engine run in it";
}
