/*
 * Checks the easing curves, first as plain functions of progress and then through running tweens.
 * The curve tests call evaluate directly and compare its result with the ends, the middle or
 * values worked out from the formulas. The last two tests run tweens for half their time, where
 * the value reached tells which curve shaped it. The default ease is shared state, so a test that
 * changes it has to put it back.
 */
#include "tween_fixture.h"

#include <cmath>

using namespace fl;
using namespace fl::tween;
using namespace fltest;

namespace {

// This list is kept by hand. A curve added to the enum but not here would go unchecked at its ends
// without any test failing.
constexpr Ease kAll[] = {
    Ease::Linear,    Ease::InSine,     Ease::OutSine,      Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,     Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,     Ease::OutCirc,      Ease::InOutCirc,  Ease::InBack,    Ease::OutBack,
    Ease::InOutBack, Ease::InElastic,  Ease::OutElastic,   Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

}  // namespace

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease e : kAll) {
        // Compared exactly, as a tween has to begin and finish on its very start and end values,
        // without a rounding error.
        EXPECT_EQ(evaluate(e, 0), 0.0f) << name(e);
        EXPECT_EQ(evaluate(e, 1), 1.0f) << name(e);
        // Outside 0..1 (and NaN) the curves hold their ends.
        EXPECT_EQ(evaluate(e, -0.5f), 0.0f) << name(e);
        EXPECT_EQ(evaluate(e, 1.5f), 1.0f) << name(e);
        // NaN fails every ordered comparison, so a plain check for below 0 or above 1 would let it
        // through to the value being moved.
        EXPECT_EQ(evaluate(e, std::nanf("")), 0.0f) << name(e);
    }
}

TEST(Ease, InOutCurvesPassTheMiddleAtHalfTime) {
    // Each of these is an "in" half and an "out" half that meet at (0.5, 0.5), even where the
    // curve swings out of range in between.
    for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                   Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce})
        EXPECT_NEAR(evaluate(e, 0.5f), 0.5f, 1e-5f) << name(e);
}

TEST(Ease, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // InQuad at 0.5 is 0.5² = 0.25, and InExpo is 2^(10 × 0.5 − 10) = 0.03125. An "out" curve is
    // the "in" curve turned round, 1 − in(1 − t), so the bounce pair gives 1 − 0.765625 =
    // 0.234375. An "in-out" curve halves both time and height: InOutBounce at 0.25 is 0.234375 /
    // 2.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        // Back swings past its ends by the standard overshoot.
        {Ease::InBack, 0.5f, (kBackOvershoot + 1) * 0.125f - kBackOvershoot * 0.25f},
        {Ease::OutBack, 0.5f, 1 - (kBackOvershoot + 1) * 0.125f + kBackOvershoot * 0.25f},
        // Elastic rings around its end.
        {Ease::OutElastic, 0.1f, 1.25f},
        {Ease::InElastic, 0.9f, -0.25f},
        // Bounce lands on 1 at its first bounce and at known heights between.
        {Ease::OutBounce, 1 / 2.75f, 1.0f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 2 / 2.75f, 1.0f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Case& c : cases) EXPECT_NEAR(evaluate(c.ease, c.t), c.expected, 1e-4f) << name(c.ease) << " at " << c.t;
}

TEST(Ease, BackAndElasticLeaveTheRangeBetweenTheEnds) {
    float peak = 0, dip = 0;
    // The ends are left out, since the curves are exactly 0 and 1 there.
    for (int i = 1; i < 100; ++i) {
        float t = i / 100.0f;
        peak = std::max(peak, evaluate(Ease::OutBack, t));
        dip = std::min(dip, evaluate(Ease::InBack, t));
    }
    // The standard overshoot goes about a tenth past the end, so 0.05 is a loose limit.
    EXPECT_GT(peak, 1.05f);
    EXPECT_LT(dip, -0.05f);
    EXPECT_GT(evaluate(Ease::OutElastic, 0.1f), 1.0f);
}

TEST(Ease, NamesMatchTheEnum) {
    EXPECT_EQ(name(Ease::Linear), "Linear");
    EXPECT_EQ(name(Ease::OutQuad), "OutQuad");
    EXPECT_EQ(name(Ease::InOutBounce), "InOutBounce");
}

TEST_F(TweenTest, TweensWithoutAnEaseUseTheGameWideDefault) {
    EXPECT_EQ(defaultEase(), Ease::OutQuad);
    float a = 0, b = 0;
    floatTo([&] { return a; }, [&](float v) { a = v; }, 1, 1);
    setDefaultEase(Ease::Linear);
    floatTo([&] { return b; }, [&](float v) { b = v; }, 1, 1);
    // Put back before any frame has run. The second tween can come out linear only if it took its
    // ease when it was made.
    setDefaultEase(Ease::OutQuad);
    run(0.5f);
    EXPECT_NEAR(a, 0.75f, 1e-5f);  // OutQuad, the default when it was made
    EXPECT_NEAR(b, 0.5f, 1e-5f);   // Linear, the default when it was made
}

TEST_F(TweenTest, CustomCurveShapesTheTween) {
    float v = 0;
    // The function gets the progress and returns the share of the way from 0 to 8, in place of a
    // named curve.
    floatTo([&] { return v; }, [&](float x) { v = x; }, 8, 1).setEase([](float t) { return t * t * t; });
    run(0.5f);
    EXPECT_NEAR(v, 1.0f, 1e-5f);  // 8 × 0.5³
    run(0.5f);
    EXPECT_FLOAT_EQ(v, 8.0f);
}
