/*
 * Checks that DestroyByTime keeps its own count, which survives the clearing of delayed calls and
 * begins when its object first becomes active.
 */
#include "runtime_test_support.h"

#include "runtime/DestroyByTime.h"
#include "runtime/MySuperInvoke.h"

namespace fltest {
namespace {

using namespace fl;

TEST_F(RuntimeTest, DestroyByTimeOutlivesTheClearingOfDelayedCalls) {
    GameObject* burst = GameObject::create("Burst");
    auto* timer = burst->addComponent<DestroyByTime>();
    EXPECT_EQ(timer->time, 1.5f);
    Handle<GameObject> h(burst);
    frame();
    MySuperInvoke::KillAll();
    engine.scheduler().killAll();
    // 1.3 falls short of the default 1.5 and 1.6 passes it; the 0.2 to spare covers the earlier
    // frame().
    engine.advance(1.3f);
    EXPECT_TRUE(h);
    engine.advance(0.3f);
    EXPECT_FALSE(h);
}

TEST_F(RuntimeTest, DestroyByTimeCountsFromItsStart) {
    Handle<GameObject> h;
    {
        Engine::BuildScope scope;
        GameObject* o = GameObject::create("Sparkle");
        o->addComponent<DestroyByTime>()->time = 0.5f;
        // Switched off inside the scope, before the component can start.
        o->setActive(false);
        h = o;
    }
    engine.advance(2.0f);
    EXPECT_TRUE(h) << "an inactive object has not started its timer";
    h->setActive(true);
    engine.advance(0.4f);
    EXPECT_TRUE(h);
    engine.advance(0.2f);
    EXPECT_FALSE(h);
}

}  // namespace
}  // namespace fltest
