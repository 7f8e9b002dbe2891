// Counters filled by small steps reach their goal on the right step.
#include "interaction/info/FillCounter.h"

#include <gtest/gtest.h>

namespace {

TEST(FillCounter, TheGoalIsReachedOnTheStepThatShouldReachItNotTheOneAfter) {
    struct Case {
        float step;
        float goal;
        int steps;  // the steps that should reach the goal
    };
    const Case cases[] = {{0.1f, 1.0f, 10}, {0.05f, 1.0f, 20}, {0.1f, 0.3f, 3}, {0.2f, 1.0f, 5}, {0.1f, 2.0f, 20}};
    for (const Case& c : cases) {
        float value = 0;
        int taken = 0;
        while (!fl::fill::reached(value, c.goal) && taken < 100) {
            value = fl::fill::add(value, c.step);
            ++taken;
        }
        EXPECT_EQ(taken, c.steps) << "step " << c.step << " to " << c.goal;
    }
}

TEST(FillCounter, PlainFloatSumsWouldMissTheGoalWhereTheCounterDoesNot) {
    // Ten steps of 0.1 summed in doubles come out below 1; twenty-four
    // summed in floats below 2.4: both would need one step more.
    double sum = 0;
    for (int i = 0; i < 10; ++i) sum += 0.1;
    EXPECT_LT(sum, 1.0);
    float floatSum = 0;
    float counter = 0;
    for (int i = 0; i < 24; ++i) {
        floatSum += 0.1f;
        counter = fl::fill::add(counter);
    }
    EXPECT_LT(floatSum, 2.4f);
    EXPECT_TRUE(fl::fill::reached(counter, 2.4f));
    EXPECT_FALSE(fl::fill::reached(fl::fill::add(2.2f), 2.4f));
}

}  // namespace
