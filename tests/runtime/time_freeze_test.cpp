/*
 * Checks the registry of time freezes: Hold() adds a scale and returns a token, Release() gives it
 * back, and the engine's time scale follows the lowest scale held or, with none, the base scale. A
 * table drives holds and releases in different orders and compares after each step. The other
 * tests cover the base scale and tokens that are not held.
 */
#include "engine/core/time.h"
#include "runtime/TimeFreeze.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using fl::Time;
using fl::TimeFreeze;

struct TimeFreezeTest : ::testing::Test {
    // The registry is reached through static functions, so a hold left by one test would carry
    // over into the next without a reset on both sides.
    TimeFreezeTest() { TimeFreeze::Reset(); }
    ~TimeFreezeTest() override { TimeFreeze::Reset(); }
};

// Freezes held and released in different orders: the scale is always the
// lowest one still held, and 1 once none is.
struct Step {
    int hold;     // index into the scales to hold, or -1
    int release;  // index of an earlier hold to release, or -1
    float expected;
};
struct Case {
    const char* name;
    std::vector<float> scales;
    std::vector<Step> steps;
};

TEST_F(TimeFreezeTest, TheScaleIsTheLowestFreezeStillHeld) {
    const std::vector<Case> cases = {
        {"consent, then a house advert closing first",
         {0.0001f, 0.001f},
         {{0, -1, 0.0001f}, {1, -1, 0.0001f}, {-1, 1, 0.0001f}, {-1, 0, 1.0f}}},
        {"a deeper freeze over a lighter one, the lighter released first",
         {0.001f, 0.000001f},
         {{0, -1, 0.001f}, {1, -1, 0.000001f}, {-1, 0, 0.000001f}, {-1, 1, 1.0f}}},
        {"releasing twice changes nothing",
         {0.5f, 0.25f},
         {{0, -1, 0.5f}, {1, -1, 0.25f}, {-1, 1, 0.5f}, {-1, 1, 0.5f}, {-1, 0, 1.0f}}},
        {"out of range scales are clamped",
         {-3.0f, 7.0f},
         {{1, -1, 1.0f}, {0, -1, 0.0f}, {-1, 0, 1.0f}, {-1, 1, 1.0f}}},
    };
    // In the case that releases twice, the second release passes a spent token and the scale stays
    // at 0.5. In the clamping case -3 acts as 0 and 7 as 1, so a hold cannot speed time up.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimeFreeze::Reset();
        std::vector<TimeFreeze::Token> tokens(c.scales.size(), 0);
        for (const Step& s : c.steps) {
            if (s.hold >= 0) tokens[s.hold] = TimeFreeze::Hold(c.scales[s.hold], "test");
            if (s.release >= 0) TimeFreeze::Release(tokens[s.release]);
            EXPECT_FLOAT_EQ(TimeFreeze::Current(), s.expected);
            EXPECT_FLOAT_EQ(Time::timeScale(), s.expected) << "the engine's clock follows the registry";
        }
        EXPECT_EQ(TimeFreeze::ActiveCount(), 0u);
    }
}

TEST_F(TimeFreezeTest, TheBaseScaleRulesOnlyWhileNothingIsHeld) {
    TimeFreeze::SetBaseScale(10);
    EXPECT_FLOAT_EQ(Time::timeScale(), 10);
    const TimeFreeze::Token t = TimeFreeze::Hold(0.0001f, "consent");
    EXPECT_TRUE(TimeFreeze::IsHeld(t));
    // The new base is remembered during the hold and takes effect at the release: the scale then
    // becomes 1, not the 10 in force when the hold began.
    TimeFreeze::SetBaseScale(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0001f) << "a debug key does not unfreeze the consent screen";
    TimeFreeze::Release(t);
    EXPECT_FALSE(TimeFreeze::IsHeld(t));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST_F(TimeFreezeTest, UnknownTokensAreIgnored) {
    const TimeFreeze::Token t = TimeFreeze::Hold(0.25f, "login");
    TimeFreeze::Release(0);
    // Neither 0 nor t + 100 was handed out in this test, so the hold on t has to stay.
    TimeFreeze::Release(t + 100);
    EXPECT_FLOAT_EQ(TimeFreeze::Current(), 0.25f);
    EXPECT_FALSE(TimeFreeze::IsHeld(0));
}

}  // namespace
