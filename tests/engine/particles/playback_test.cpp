/*
 * Plays particle systems through stretches of game time and checks how many particles live and
 * whether the system counts as playing or alive. A test builds its systems with make(), which
 * leaves them silent, switches on what it needs, then steps the engine with frame() or run()
 * before it reads the counts. Starting a system emits nothing by itself, so a frame has to pass
 * before a burst shows. isPlaying() follows the emitting run, a start delay included, while
 * isAlive() also stays true as long as particles remain.
 */
#include "particles_test.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

using namespace fl;
using namespace fltest;

TEST_F(ParticlesTest, BurstGivesItsParticlesWhoDieAfterTheirLifetime) {
    struct Case {
        int count;
        int maxParticles;
        int expected;
    };
    // The last case asks for 50 with room for 20: the burst is cut to what fits, not dropped as a
    // whole.
    const Case cases[] = {{1, 1000, 1}, {25, 1000, 25}, {50, 20, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " with room for " << c.maxParticles);
        auto* ps = make("burst", [&](ParticleSystem& p) {
            p.bursts = burst(c.count);
            p.maxParticles = c.maxParticles;
            p.startLifetime = 1;
            p.duration = 1;
            p.looping = false;
        });
        EXPECT_EQ(ps->particleCount(), 0) << "nothing before the first frame";
        frame();
        EXPECT_EQ(ps->particleCount(), c.expected);
        // One frame plus 0.85 s is about 0.87 s, short of the 1 s life. The next 0.25 s brings it
        // to about 1.12 s, past both the life and the one-shot duration, so the system is neither
        // playing nor alive.
        run(0.85f);
        EXPECT_EQ(ps->particleCount(), c.expected);
        EXPECT_TRUE(ps->isAlive());
        run(0.25f);
        EXPECT_EQ(ps->particleCount(), 0);
        EXPECT_FALSE(ps->isPlaying());
        EXPECT_FALSE(ps->isAlive());
        // Removed at once, so that the next case runs alone in the shared engine.
        engine.destroyImmediate(&ps->gameObject());
    }
}

TEST_F(ParticlesTest, RateOverTimeEmitsRateTimesSeconds) {
    struct Case {
        float rate;
        float seconds;
        int expected;
    };
    // The 10 s life from make() outlasts the longest case, so no particle dies and the count
    // equals everything emitted: 7.5 a second for 2 s gives 15.
    const Case cases[] = {{30, 2, 60}, {7.5f, 2, 15}, {100, 0.5f, 50}, {0, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << "/s for " << c.seconds << " s");
        auto* ps = make("rate", [&](ParticleSystem& p) { p.rateOverTime = c.rate; });
        run(c.seconds);
        // One particle of slack, because summed frame times can land just before or just after the
        // moment the last one is due.
        EXPECT_NEAR(ps->particleCount(), c.expected, 1);
        engine.destroyImmediate(&ps->gameObject());
    }
}

TEST_F(ParticlesTest, LoopingRepeatsEachCycleAndOneShotEnds) {
    struct Case {
        bool looping;
        int expected;
        bool playing;
    };
    // Bursts of 4 half-way through each 1 s cycle, watched for 3.2 s.
    const Case cases[] = {{true, 12, true}, {false, 4, false}};
    // Looping, the bursts fall at 0.5, 1.5 and 2.5 s, so 3 x 4 = 12 particles by 3.2 s. The
    // one-shot run ends at 1 s with its single burst of 4.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.looping ? "looping" : "once");
        auto* ps = make("loop", [&](ParticleSystem& p) {
            p.duration = 1;
            p.looping = c.looping;
            p.bursts = burst(4, 0.5f);
            // Long enough that no burst dies while the test watches, which makes the count a
            // running total.
            p.startLifetime = 100;
        });
        // Stops at 0.45 s, just before the burst; the next step reaches 0.55 s, just after it, and
        // the last one 3.2 s.
        run(0.45f);
        EXPECT_EQ(ps->particleCount(), 0);
        run(0.1f);
        EXPECT_EQ(ps->particleCount(), 4);
        run(2.65f);
        EXPECT_EQ(ps->particleCount(), c.expected);
        EXPECT_EQ(ps->isPlaying(), c.playing);
        EXPECT_TRUE(ps->isAlive()) << "its particles are still alive";
        engine.destroyImmediate(&ps->gameObject());
    }
}

TEST_F(ParticlesTest, BurstAtTheVeryEndOfAOneShotRunFires) {
    auto* ps = make("end", [](ParticleSystem& p) {
        p.duration = 1;
        p.looping = false;
        // The second burst is due at exactly the duration, so the end of a one-shot run must still
        // count as part of it. Both bursts live 10 s, hence 2 + 3 = 5 at the check.
        p.bursts = {{0, 2}, {1, 3}};
    });
    run(2);
    EXPECT_EQ(ps->particleCount(), 5);
}

TEST_F(ParticlesTest, StopLetsParticlesLiveOutTheirLives) {
    auto* ps = make("stop", [](ParticleSystem& p) {
        p.rateOverTime = 60;
        p.startLifetime = 1;
    });
    // About 30 particles with ages from 0 to 0.5 s. After the stop the oldest reach 0.8 s, then
    // 1.1 s while the youngest are at 0.6 s, so some but not all have died. Another 0.5 s takes
    // the youngest past their 1 s life too.
    run(0.5f);
    const int before = ps->particleCount();
    ASSERT_GT(before, 20);
    ps->stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isAlive());
    EXPECT_EQ(ps->particleCount(), before) << "stopping removes nothing";
    run(0.3f);
    EXPECT_EQ(ps->particleCount(), before) << "no new ones, and none old enough to die yet";
    run(0.3f);
    EXPECT_GT(ps->particleCount(), 0);
    EXPECT_LT(ps->particleCount(), before);
    run(0.5f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isAlive());
}

TEST_F(ParticlesTest, StopCanClearAtOnce) {
    auto* ps = make("stop", [](ParticleSystem& p) { p.rateOverTime = 60; });
    run(0.5f);
    ASSERT_GT(ps->particleCount(), 0);
    ps->stop(true, ParticleSystem::StopMode::Clear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isAlive());
    // Shows that the system has stopped as well as emptied: at 60 a second, one still playing
    // would have about 30 new particles by now.
    run(0.5f);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticlesTest, ClearEmptiesButKeepsPlaying) {
    auto* ps = make("clear", [](ParticleSystem& p) { p.rateOverTime = 60; });
    run(0.5f);
    ps->clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
    run(0.5f);
    // Counting starts from zero at the clear, while emission goes on: 60 a second for 0.5 s gives
    // 30.
    EXPECT_NEAR(ps->particleCount(), 30, 1);
}

TEST_F(ParticlesTest, PlayingAgainRestartsOnlyAfterAStop) {
    auto* ps = make("again", [](ParticleSystem& p) {
        p.duration = 1;
        p.looping = false;
        p.bursts = burst(3);
    });
    run(0.5f);
    ps->play();  // already playing: goes on, no second burst
    run(0.2f);
    // A restart at 0.5 s would have fired the burst again and given 6.
    EXPECT_EQ(ps->particleCount(), 3);
    // Now at 1.7 s, past the 1 s run, with the three particles still inside their 10 s life.
    run(1);
    ASSERT_FALSE(ps->isPlaying());
    ps->play();
    EXPECT_TRUE(ps->isPlaying());
    // The burst comes with the next step, not from play() itself.
    frame();
    EXPECT_EQ(ps->particleCount(), 6) << "a new run, its burst on top of the living particles";
}

TEST_F(ParticlesTest, StartDelayHoldsTheFirstCycle) {
    auto* ps = make("late", [](ParticleSystem& p) {
        p.startDelay = 0.5f;
        p.bursts = burst(3);
    });
    // At 0.45 s the delay is still running and time() stays at 0, since it measures the cycle and
    // not the wait. At 0.55 s the cycle is 0.05 s old and its burst at 0 has fired. The 0.02
    // tolerance is a little more than one frame.
    run(0.45f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying()) << "waiting counts as playing";
    EXPECT_EQ(ps->time(), 0);
    run(0.1f);
    EXPECT_EQ(ps->particleCount(), 3);
    EXPECT_NEAR(ps->time(), 0.05f, 0.02f);
}

TEST_F(ParticlesTest, PlayOnAwakeAndEnabling) {
    auto* quiet = make("quiet", [](ParticleSystem& p) {
        p.playOnAwake = false;
        p.rateOverTime = 60;
    });
    auto* eager = make("eager", [](ParticleSystem& p) { p.rateOverTime = 60; });
    run(0.5f);
    EXPECT_FALSE(quiet->isPlaying());
    EXPECT_EQ(quiet->particleCount(), 0);
    EXPECT_TRUE(eager->isPlaying());
    ASSERT_GT(eager->particleCount(), 0);
    // Hiding an effect ends it; showing it again starts it afresh.
    eager->gameObject().setActive(false);
    // Read with no frame in between, so deactivating has to clear the particles and end the run at
    // once.
    EXPECT_EQ(eager->particleCount(), 0);
    EXPECT_FALSE(eager->isPlaying());
    eager->gameObject().setActive(true);
    EXPECT_TRUE(eager->isPlaying());
    // Enabling starts a system just when playOnAwake is set, so the same switch off and on leaves
    // this one silent.
    quiet->gameObject().setActive(false);
    quiet->gameObject().setActive(true);
    EXPECT_FALSE(quiet->isPlaying());
}

TEST_F(ParticlesTest, PlayAndStopReachTheSystemsBelow) {
    auto quiet = [](ParticleSystem& p) {
        p.playOnAwake = false;
        p.bursts = burst(2);
    };
    auto* top = make("top", quiet);
    auto* child = make("child", quiet, &top->gameObject());
    auto* grandchild = make("grandchild", quiet, &child->gameObject());
    auto* hidden = make("hidden", quiet, &top->gameObject());
    // Play and stop still reach an inactive system and change its playing state; it just emits
    // nothing while its object is off.
    hidden->gameObject().setActive(false);

    top->play(false);
    EXPECT_TRUE(top->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    top->stop(false);

    top->play();
    for (auto* ps : {top, child, grandchild, hidden}) EXPECT_TRUE(ps->isPlaying()) << ps->name();
    frame();
    EXPECT_EQ(grandchild->particleCount(), 2);
    EXPECT_EQ(hidden->particleCount(), 0) << "an inactive system does not run";
    top->stop();
    for (auto* ps : {top, child, grandchild, hidden}) EXPECT_FALSE(ps->isPlaying()) << ps->name();
    EXPECT_TRUE(top->isAlive()) << "the particles below are still alive";
    // With false the call concerns top alone. Its own two particles go, but those of child and
    // grandchild keep isAlive() true until the full clear().
    top->clear(false);
    EXPECT_FALSE(top->isAlive(false));
    EXPECT_TRUE(top->isAlive());
    top->clear();
    EXPECT_FALSE(top->isAlive());
}

TEST_F(ParticlesTest, NamedOperationsForMessages) {
    auto quiet = [](ParticleSystem& p) {
        p.playOnAwake = false;
        p.rateOverTime = 60;
    };
    auto* top = make("top", quiet);
    auto* child = make("child", quiet, &top->gameObject());
    // The child starts although the result is 1, so it is reached through the operation's own
    // descent to the systems below, not by a second message.
    EXPECT_EQ(engine.sendMessage(&top->gameObject(), "Play"), 1);
    EXPECT_TRUE(child->isPlaying());
    run(0.5f);
    EXPECT_EQ(engine.sendMessage(&top->gameObject(), "Stop"), 1);
    EXPECT_FALSE(child->isPlaying());
    EXPECT_GT(child->particleCount(), 0);
    EXPECT_EQ(engine.sendMessage(&top->gameObject(), "Clear"), 1);
    EXPECT_EQ(child->particleCount(), 0);
}

TEST_F(ParticlesTest, FrozenGameTimeFreezesTheEffect) {
    auto* ps = make("frozen", [](ParticleSystem& p) {
        p.rateOverTime = 100;
        p.startLifetime = 0.5f;
    });
    run(0.2f);
    const int before = ps->particleCount();
    // At this scale 2 s shrink to 0.0002 s of game time, worth 0.02 of a particle at 100 a second,
    // and the oldest particle stays near 0.2 s of its 0.5 s life.
    Time::setTimeScale(0.0001f);
    run(2);
    EXPECT_EQ(ps->particleCount(), before) << "no new particles, none aged to death";
    // The scale is set by a static call and not on this test's engine, so it is put back for the
    // tests that follow.
    Time::setTimeScale(1);
}

TEST_F(ParticlesTest, SettingsThatShowNothingAreLogged) {
    struct Case {
        const char* what;
        std::function<void(ParticleSystem&)> setup;
        const char* logged;
    };
    const Case cases[] = {
        {"no room", [](ParticleSystem& p) { p.maxParticles = 0; }, "maxParticles is 0"},
        {"no life", [](ParticleSystem& p) { p.startLifetime = 0; }, "lifetime is not above 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, so that a line logged by the previous one cannot satisfy the
        // check.
        log::clear();
        auto* ps = make("odd", [&](ParticleSystem& p) {
            p.bursts = burst(5);
            p.rateOverTime = 50;
            // Runs last, so its zero wins over the 10 s life from make(). The burst and the rate
            // are there so that particles would show without it.
            c.setup(p);
        });
        run(0.5f);
        EXPECT_EQ(ps->particleCount(), 0);
        EXPECT_TRUE(log::contains(c.logged));
        engine.destroyImmediate(&ps->gameObject());
    }
}

TEST_F(ParticlesTest, SystemIsCreatableByTypeName) {
    // Built without make(), because the component's own defaults are what is being checked.
    GameObject* o = GameObject::create("named");
    Component* c = o->addComponentByName("ParticleSystem");
    ASSERT_NE(c, nullptr);
    auto* ps = static_cast<ParticleSystem*>(c);
    EXPECT_TRUE(ps->isPlaying()) << "plays on awake by default";
    run(1);
    EXPECT_NEAR(ps->particleCount(), 10, 1) << "ten a second by default";
}
