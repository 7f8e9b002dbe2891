/*
 * Checks how Singleton supplies its instance: Instance() returns one that exists in the scene or,
 * failing that, creates one on a new object named "(singleton) " plus the class name. Tally is a
 * minimal singleton whose count tells whether a test got the same object or a fresh one. The
 * instance belongs to its scene, so loading another scene ends it.
 */
#include "runtime_test_support.h"

#include "runtime/LimitExec.h"
#include "runtime/Singleton.h"

namespace fltest {

class Tally : public fl::Singleton<Tally> {
    FL_COMPONENT(Tally, fl::Singleton<Tally>)
    int count = 0;
};
FL_REGISTER_COMPONENT(Tally) {}

namespace {

using namespace fl;

TEST_F(RuntimeTest, SingletonIsCreatedWhenMissingAndTheSameOneReturnedAgain) {
    engine.registerScene("Plain", [](Scene&) { GameObject::create("Ground"); });
    engine.loadScene("Plain");
    Tally* first = Tally::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "(singleton) Tally");
    first->count = 7;
    frame();
    Tally* again = Tally::Instance();
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->count, 7);
    EXPECT_EQ(engine.findAll<Tally>(true).size(), 1u);
    EXPECT_FALSE(first->gameObject().scene()->isPersistent()) << "the base does not keep it across scenes";
}

TEST_F(RuntimeTest, SingletonFindsTheOneAlreadyInTheScene) {
    engine.registerScene("WithTally", [](Scene&) {
        GameObject* holder = GameObject::create("Counter");
        holder->addComponent<Tally>()->count = 3;
        // The holder is switched off, so the lookup must also take in inactive objects. If it
        // passed over them, a second Tally with a count of 0 would be created.
        holder->setActive(false);
    });
    engine.loadScene("WithTally");
    frame();
    Tally* found = Tally::Instance();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->gameObject().name(), "Counter");
    EXPECT_EQ(found->count, 3);
    EXPECT_EQ(engine.findByName("(singleton) Tally", true), nullptr);
}

TEST_F(RuntimeTest, SingletonIsMadeAfreshAfterASceneChange) {
    engine.registerScene("A", [](Scene&) { GameObject::create("GroundA"); });
    engine.registerScene("B", [](Scene&) { GameObject::create("GroundB"); });
    engine.loadScene("A");
    frame();
    Tally* inA = Tally::Instance();
    inA->count = 5;
    Handle<Tally> oldOne(inA);
    // The flag is static and could still be set from an earlier test. Clearing it here ties the
    // true seen below to the end of this Tally.
    Tally::applicationIsQuitting = false;

    engine.loadScene("B");
    frame();
    EXPECT_FALSE(oldOne) << "the singleton went with its scene";
    EXPECT_TRUE(Tally::applicationIsQuitting);
    // The flag is set by an ordinary scene change too, so Instance() must not take it as a reason
    // to return null.
    Tally* inB = Tally::Instance();
    ASSERT_NE(inB, nullptr);
    EXPECT_EQ(inB->count, 0);
    EXPECT_EQ(inB->gameObject().scene(), engine.activeScene());
    EXPECT_EQ(Tally::Instance(), inB);
}

TEST_F(RuntimeTest, RateLimiterIsASingletonOfTheScene) {
    LimitExec* limiter = LimitExec::Instance();
    ASSERT_NE(limiter, nullptr);
    EXPECT_EQ(limiter->gameObject().name(), "(singleton) LimitExec");
    EXPECT_EQ(LimitExec::Instance(), limiter);
}

}  // namespace
}  // namespace fltest
