// A scene's own effect waits unseen until the level's cue plays it, and a
// second cue starts it over.
#include "engine/particles/particle_system.h"
#include "kit_fixture.h"
#include "levels/kit/SceneEmitter.h"

namespace fltest {
namespace {

using namespace fl;

TEST_F(KitTest, ASceneEffectWaitsUnseenUntilTheLevelsCuePlaysItAndAGoneOneIsSkipped) {
    ParticleSystem* notes = nullptr;
    build([&] { notes = kit::sceneEmitter("Notes", root, {.seconds = 0.5f, .perSecond = 40, .life = 0.3f}, {0, 100}); });
    run(0.3f);
    EXPECT_FALSE(notes->gameObject().activeSelf());
    EXPECT_FALSE(notes->isPlaying());
    EXPECT_EQ(notes->particleCount(), 0);

    kit::playEmitter(notes);
    EXPECT_TRUE(notes->gameObject().activeSelf());
    run(0.2f);
    EXPECT_TRUE(notes->isPlaying());
    EXPECT_GT(notes->particleCount(), 0);

    run(1.0f);  // its half second of streaming is over
    EXPECT_FALSE(notes->isPlaying());
    kit::playEmitter(notes);
    run(0.1f);
    EXPECT_TRUE(notes->isPlaying());

    kit::playEmitter(nullptr);  // nothing happens
}

}  // namespace
}  // namespace fltest
