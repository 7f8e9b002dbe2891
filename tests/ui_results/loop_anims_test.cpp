// The endless canned motions: breathing, floating, blinking, bobbing,
// wobbling, spinning, the periodic wiggle, the blinking picture and the flip book.
#include "results_fixture.h"

#include "runtime/MySuperInvoke.h"
#include "ui/tweens/UIFadeAnim.h"
#include "ui/tweens/UIFrameAnim.h"
#include "ui/tweens/UIJumpAnim.h"
#include "ui/tweens/UILoopRotateAnim.h"
#include "ui/tweens/UIMoveAnim.h"
#include "ui/tweens/UIPunchRotationAnim.h"
#include "ui/tweens/UIRotate.h"
#include "ui/tweens/UIScaleAnim.h"
#include "ui/tweens/UIimageShowAndFade.h"

#include <algorithm>
#include <cmath>

namespace fltest {
namespace {

using namespace fl;

struct LoopAnimsTest : ResultsTest {
    // setUp runs in the same build scope as addComponent, so its values are in place before the
    // component starts in the caller's next frame(). Left empty, the defaults stand.
    template <typename T>
    T* on(GameObject* o, const std::function<void(T&)>& setUp = {}) {
        T* c = nullptr;
        build([&] {
            c = o->addComponent<T>();
            if (setUp) setUp(*c);
        });
        return c;
    }
    // The times at which a value that moves back and forth turns round.
    std::vector<float> turningTimes(float seconds, const std::function<float()>& value) {
        // A turn is a change of sign between two moves. Frames without movement are skipped, so a
        // pause at an end neither hides a turn nor counts twice. With samples 1.0, 1.1, 1.05 the
        // turn is noticed at the third, when +0.1 is followed by -0.05, and is dated one step
        // back, to the sample at 1.1. The first move has nothing before it and is never a turn.
        std::vector<float> turns;
        float last = value();
        float lastDelta = 0;
        watch(seconds, [&] {
            const float now = value();
            const float delta = now - last;
            if (delta != 0 && lastDelta != 0 && (delta > 0) != (lastDelta > 0)) turns.push_back(Time::time() - kStep);
            if (delta != 0) lastDelta = delta;
            last = now;
        });
        return turns;
    }
};

// ---- UIScaleAnim

TEST_F(LoopAnimsTest, ScaleAnimBreathesBetweenItsEndsInOneSecondLegs) {
    GameObject* o = object("Heart");
    auto* anim = on<UIScaleAnim>(o);
    frame();  // starts
    EXPECT_FALSE(anim->isPlaying) << "the automatic start does not count as Play()";
    float smallest = 10, largest = 0;
    watch(6, [&] {
        smallest = std::min(smallest, o->transform().localScale().x);
        largest = std::max(largest, o->transform().localScale().x);
    });
    EXPECT_NEAR(largest, 1.1f, 0.01f);
    EXPECT_NEAR(smallest, 0.9f, 0.01f);
    const auto turns = turningTimes(6, [&] { return o->transform().localScale().x; });
    ASSERT_GE(turns.size(), 4u);
    for (std::size_t i = 1; i < turns.size(); ++i) EXPECT_NEAR(turns[i] - turns[i - 1], 1.0f, 0.07f) << i;
}

TEST_F(LoopAnimsTest, ScaleAnimStopSettlesAtOneWithinOneLeg) {
    struct Case {
        const char* what;
        bool playFirst;
    };
    for (Case c : {Case{"after the automatic start", false}, Case{"after Play() beside the automatic start", true}}) {
        GameObject* o = object(c.what);
        auto* anim = on<UIScaleAnim>(o);
        frame();
        if (c.playFirst) {
            run(0.3f);
            // Play comes 0.3 s into the automatic motion, so Stop has to settle whatever both
            // starts set going.
            anim->Play();
            EXPECT_TRUE(anim->isPlaying) << c.what;
        }
        run(0.4f);
        anim->Stop();
        EXPECT_FALSE(anim->isPlaying) << c.what;
        // One leg of a second plus a margin: the scale is allowed to finish gliding to 1 rather
        // than jump.
        run(1.1f);
        expectNear(o->transform().localScale(), Vec3::one(), 1e-3f, c.what);
        run(2.0f);
        expectNear(o->transform().localScale(), Vec3::one(), 1e-3f, std::string(c.what) + ": and stays there");
        engine.destroy(o);
    }
}

TEST_F(LoopAnimsTest, ScaleAnimLegsWithoutLoopStopAtTheirEnd) {
    GameObject* o = object("Seed");
    auto* anim = on<UIScaleAnim>(o, [](UIScaleAnim& a) {
        a.autoStart = false;
        a.scaleMax = {2, 2, 2};
        // Equal limits fix the leg at 0.5 s, so the 0.6 s run below is sure to reach its end.
        a.durationMin = a.durationMax = 0.5f;
    });
    frame();
    expectNear(o->transform().localScale(), Vec3::one(), 1e-4f, "no automatic start");
    anim->ToMax(false);
    run(0.6f);
    expectNear(o->transform().localScale(), {2, 2, 2});
    run(1.0f);
    expectNear(o->transform().localScale(), {2, 2, 2}, 1e-4f, "a single leg does not carry on");
}

// ---- UIMoveAnim

TEST_F(LoopAnimsTest, MoveAnimFloatsTwentyFiveUnitsAboveAndBelowGoingUpFirst) {
    GameObject* o = object("Cloud", {40, 100, 0});
    on<UIMoveAnim>(o);
    frame();
    run(0.5f);
    EXPECT_GT(o->transform().localPosition().y, 100.0f) << "up first";
    float low = 1000, high = -1000;
    std::vector<float> turns;
    // Starts at 1, not 0, because the cloud is known to be rising here; the first change to
    // falling then counts as a turn.
    float last = o->transform().localPosition().y, lastDelta = 1;
    watch(40, [&] {
        const float y = o->transform().localPosition().y;
        low = std::min(low, y);
        high = std::max(high, y);
        const float d = y - last;
        if (d != 0 && (d > 0) != (lastDelta > 0)) turns.push_back(Time::time() - kStep);
        if (d != 0) lastDelta = d;
        last = y;
    });
    EXPECT_NEAR(high, 125.0f, 0.01f);
    EXPECT_NEAR(low, 75.0f, 0.01f);
    EXPECT_FLOAT_EQ(o->transform().localPosition().x, 40.0f) << "no sideways drift by default";
    ASSERT_GE(turns.size(), 6u);
    // Measures from turn to turn, so the opening leg, begun before watching, is left out. Each gap
    // must lie within 3 to 5 s, with 0.07 s of slack because turns are seen only at frame steps.
    for (std::size_t i = 1; i < turns.size(); ++i) {
        EXPECT_GE(turns[i] - turns[i - 1], 3.0f - 0.07f) << i;
        EXPECT_LE(turns[i] - turns[i - 1], 5.0f + 0.07f) << i;
    }
}

TEST_F(LoopAnimsTest, MoveAnimStopStopsBothAxes) {
    GameObject* o = object("Bee", {0, 0, 0});
    // There is no sideways motion by default, so an OffsetX is needed for the test to have two
    // axes to stop.
    auto* anim = on<UIMoveAnim>(o, [](UIMoveAnim& a) { a.OffsetX = 60; });
    frame();
    run(1.0f);
    anim->Stop();
    const Vec3 at = o->transform().localPosition();
    // Both axes must have moved first; an axis that never left 0 would pass the check below
    // without being stopped.
    EXPECT_NE(at.x, 0.0f);
    EXPECT_NE(at.y, 0.0f);
    run(3.0f);
    expectNear(o->transform().localPosition(), at, 1e-5f, "both axes stay where they were stopped");
}

TEST_F(LoopAnimsTest, MoveAnimTurnsToFaceTheWayItSwims) {
    GameObject* o = object("Fish", {0, 0, 0});
    // A resting tilt of 10 shows that the turn changes y alone and keeps z.
    o->transform().setLocalEulerAngles({0, 0, 10});
    on<UIMoveAnim>(o, [](UIMoveAnim& a) {
        a.OffsetY = 0;
        a.OffsetX = 100;
        a.StartLeft = false;
        a.turnChangeAngle = true;
        // Fixes each leg at 2 s: at 1 s the fish is halfway to endX, and at 2.5 s it is half a
        // second into the way back.
        a.timeMin = a.timeMax = 2;
    });
    frame();
    expectNear(o->transform().localEulerAngles(), {0, 180, 10}, 1e-4f, "towards endX first: turned half round");
    run(1.0f);
    EXPECT_LT(o->transform().localPosition().x, 0.0f);
    run(1.5f);
    expectNear(o->transform().localEulerAngles(), {0, 0, 10}, 1e-4f, "towards startX: its resting angles");
    EXPECT_GT(o->transform().localPosition().x, -100.0f + 1);
}

// ---- UIFadeAnim

TEST_F(LoopAnimsTest, FadeAnimBlinksOutAndInEachOverItsDuration) {
    GameObject* o = node("Hint", canvas());
    on<UIFadeAnim>(o);
    frame();
    // The samples fall at 0.5, 1, 2 and 3 s: halfway out, out, in, and out again. Half of a
    // one-second linear fade leaves 0.5.
    run(0.5f);
    EXPECT_NEAR(alphaOf(o), 0.5f, 0.07f) << "Linear";
    run(0.5f);
    EXPECT_NEAR(alphaOf(o), 0.0f, 0.07f);
    run(1.0f);
    EXPECT_NEAR(alphaOf(o), 1.0f, 0.07f);
    run(1.0f);
    EXPECT_NEAR(alphaOf(o), 0.0f, 0.07f);
}

TEST_F(LoopAnimsTest, FadeAnimWithoutLoopFadesOnceAndStays) {
    GameObject* o = node("Hint", canvas());
    on<UIFadeAnim>(o, [](UIFadeAnim& a) { a.isLoop = false; });
    frame();
    run(1.2f);
    EXPECT_FLOAT_EQ(alphaOf(o), 0.0f);
    run(2.0f);
    EXPECT_FLOAT_EQ(alphaOf(o), 0.0f);
}

TEST_F(LoopAnimsTest, FadeAnimRestartedMidwayKeepsOneBlinkGoing) {
    GameObject* o = node("Hint", canvas());
    auto* anim = on<UIFadeAnim>(o);
    frame();
    run(0.4f);
    // Called 0.4 s into the first fade, so the calls meet a running blink and have to replace it
    // rather than run beside it.
    anim->Show();
    anim->Fade();
    anim->AnimPlay();
    auto* group = o->getComponent<ui::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    int most = 0;
    // Counts the alpha tweens on every frame over several fades, since a second chain might appear
    // only once an older fade ends. The largest count must also reach 1, which shows that the
    // blink has not died.
    watch(6, [&] { most = std::max(most, tween::tweenCount(group, tween::Channel::Alpha)); });
    EXPECT_EQ(most, 1) << "a finished earlier fade leads nowhere";
}

// ---- UIJumpAnim

TEST_F(LoopAnimsTest, JumpAnimHopsInPlaceAgainAndAgain) {
    GameObject* o = object("Frog", {10, 20, 0});
    auto* anim = on<UIJumpAnim>(o);
    frame();
    float highest = 0;
    // The frog rests at y 20, so a hop of 15 peaks at 35; the tolerance of 1 allows for a peak
    // between two frames.
    watch(1.0f, [&] { highest = std::max(highest, o->transform().localPosition().y); });
    EXPECT_NEAR(highest, 35.0f, 1.0f) << "a hop of 15 units";
    run(0.5f);
    EXPECT_GT(o->transform().localPosition().y, 21.0f) << "the next hop is under way";
    run(0.5f);
    anim->Stop();
    const Vec3 at = o->transform().localPosition();
    run(2);
    expectNear(o->transform().localPosition(), at, 1e-5f, "stopped");
    EXPECT_NEAR(at.x, 10.0f, 1e-4f);
}

// ---- UILoopRotateAnim

TEST_F(LoopAnimsTest, LoopRotateWobblesBetweenItsAnglesAfterRandomWaits) {
    GameObject* o = object("Sign");
    o->transform().setLocalEulerAngles({0, 0, 0});
    on<UILoopRotateAnim>(o, [](UILoopRotateAnim& a) {
        a.angleZMin = -12;
        a.angleZMax = 12;
    });
    frame();
    // The wait is at least 3 s, so nothing may move by 2.9 s. The next run brings the total to 5.6
    // s, past the latest end of the first turn. An angle of 348 is read as -12 by wrapped.
    run(2.9f);
    EXPECT_NEAR(wrapped(o->transform().localEulerAngles().z), 0.0f, 1e-3f) << "waits at least 3 s";
    run(2.7f);
    EXPECT_NEAR(wrapped(o->transform().localEulerAngles().z), -12.0f, 1e-2f) << "turned to angleZMin by 5.5 s";
    float highest = -100;
    watch(6, [&] { highest = std::max(highest, wrapped(o->transform().localEulerAngles().z)); });
    EXPECT_NEAR(highest, 12.0f, 1e-2f) << "then to angleZMax";
}

// ---- UIRotate

TEST_F(LoopAnimsTest, RotateSpinsEndlesslyStepAfterStep) {
    GameObject* o = object("Windmill");
    // Tilted on x and y so that the reset of both to 0 at the start can be seen.
    o->transform().setLocalEulerAngles({20, 30, 5});
    auto* spin = on<UIRotate>(o);
    frame();
    EXPECT_FLOAT_EQ(o->transform().localEulerAngles().x, 0.0f);
    EXPECT_FLOAT_EQ(o->transform().localEulerAngles().y, 0.0f);
    frame();
    const float early = o->transform().localEulerAngles().z;
    // Five steps of 30 degrees make 150. Wrapping the difference keeps it right across the 0/360
    // seam: from 10 to 220 is 210, which reads as -150.
    run(0.5f);
    EXPECT_NEAR(wrapped(o->transform().localEulerAngles().z - early), wrapped(-150.0f), 0.01f)
        << "30 degrees every 0.1 s, clockwise";
    run(300.0f);  // three thousand steps
    EXPECT_TRUE(spin->tweener.isActive());
    const float before = o->transform().localEulerAngles().z;
    run(0.25f);
    const float after = o->transform().localEulerAngles().z;
    EXPECT_NEAR(wrapped(after - before), -75.0f, 0.05f) << "still turning at the same pace";
}

TEST_F(LoopAnimsTest, RotateNewSpeedAndStop) {
    GameObject* o = object("Wheel");
    auto* spin = on<UIRotate>(o);
    frame();
    run(0.2f);
    // -10 turns anticlockwise, so five steps of 0.1 s add 50 to z.
    spin->SetSpeedAndRestart(-10);
    frame();
    const float from = o->transform().localEulerAngles().z;
    run(0.5f);
    EXPECT_NEAR(wrapped(o->transform().localEulerAngles().z - from), 50.0f, 0.01f) << "now 10 degrees the other way";
    spin->Stop();
    const float stopped = o->transform().localEulerAngles().z;
    run(1.0f);
    EXPECT_FLOAT_EQ(o->transform().localEulerAngles().z, stopped);
}

// ---- UIPunchRotationAnim

TEST_F(LoopAnimsTest, PunchRotationWigglesThenRestsThreeToFiveSeconds) {
    GameObject* o = object("Bell");
    on<UIPunchRotationAnim>(o);
    frame();
    float swing = 0;
    watch(1.5f, [&] { swing = std::max(swing, std::abs(wrapped(o->transform().localEulerAngles().z))); });
    EXPECT_GT(swing, 10.0f) << "wiggles at once";
    run(0.1f);
    EXPECT_NEAR(wrapped(o->transform().localEulerAngles().z), 0.0f, 1e-3f);
    // The pause before the next wiggle lasts 3 to 5 s.
    float firstMove = -1;
    watch(6, [&] {
        if (firstMove < 0 && std::abs(wrapped(o->transform().localEulerAngles().z)) > 1e-3f) firstMove = Time::time();
    });
    ASSERT_GT(firstMove, 0) << "wiggles again";
    // Reads the clock as if the test began near 0 and the wiggle filled the first 1.5 s. A pause
    // of 4 s thus gives a first move near 5.5. The 6 s watched reach about 7.6 s, beyond the
    // latest start allowed, 6.7 s.
    EXPECT_GE(firstMove - 1.5f, 3.0f - 0.2f);
    EXPECT_LE(firstMove - 1.5f, 5.0f + 0.2f);
}

TEST_F(LoopAnimsTest, PunchRotationStopFinishesTheWiggleAndEndsTheLoop) {
    GameObject* o = object("Bell");
    auto* anim = on<UIPunchRotationAnim>(o);
    frame();
    run(0.3f);
    anim->Stop();
    EXPECT_NEAR(wrapped(o->transform().localEulerAngles().z), 0.0f, 1e-3f) << "finished at once";
    float swing = 0;
    // Longer than two of the longest pauses, so a next wiggle still waiting would show.
    watch(12, [&] { swing = std::max(swing, std::abs(wrapped(o->transform().localEulerAngles().z))); });
    EXPECT_LT(swing, 1e-3f) << "no wiggle follows";
}

// ---- UIimageShowAndFade

TEST_F(LoopAnimsTest, ImageShowAndFadeBlinksThroughTheDelayedCalls) {
    GameObject* o = element("Star", canvas());
    auto* img = o->getComponent<ui::Image>();
    img->color.a = 0;
    on<UIimageShowAndFade>(o, [](UIimageShowAndFade& b) { b.hideTime = 0.5f; });
    frame(2);
    EXPECT_FLOAT_EQ(img->color.a, 1.0f) << "shown first";
    run(1.0f);
    EXPECT_FLOAT_EQ(img->color.a, 0.0f) << "hidden after showTime";
    run(0.5f);
    EXPECT_FLOAT_EQ(img->color.a, 1.0f) << "shown again after hideTime";
    // A change of scene cancels every delayed call: the blinking stops where it is.
    MySuperInvoke::KillAll();
    run(3.0f);
    EXPECT_FLOAT_EQ(img->color.a, 1.0f);
}

TEST_F(LoopAnimsTest, ImageShowAndFadeWithoutAnImageDoesNothing) {
    GameObject* o = node("NoPicture", canvas());
    auto* blink = on<UIimageShowAndFade>(o);
    frame();
    run(3);
    EXPECT_FALSE(blink->image);
    blink->Show();
    EXPECT_TRUE(log::contains("UIimageShowAndFade has no image"));
}

// ---- UIFrameAnim

struct FrameAnimTest : LoopAnimsTest {
    GameObject* book = nullptr;
    UIFrameAnim* anim = nullptr;
    std::vector<ui::Image*> pages;

    // Call it once in a test, since pages is added to and never cleared. imgs gets the images in
    // page order, which lets shown() and index be compared. The closing frame() lets the component
    // start.
    void makeBook(int count, bool autoStart) {
        build([&] {
            book = node("Book", canvas());
            for (int i = 0; i < count; ++i) pages.push_back(element("Page" + std::to_string(i), book)->getComponent<ui::Image>());
            anim = book->addComponent<UIFrameAnim>();
            anim->autoStart = autoStart;
            for (ui::Image* p : pages) anim->imgs.emplace_back(p);
        });
        frame();
    }
    // The page drawn opaque (-1 when not exactly one is).
    int shown() const {
        int found = -1;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (pages[i]->color.a == 1.0f) {
                if (found >= 0) return -1;
                found = static_cast<int>(i);
            } else if (pages[i]->color.a != 0.0f) {
                return -1;
            }
        }
        return found;
    }
};

TEST_F(FrameAnimTest, PlayOneTimeShowsEveryPageOnceAndStopsOnTheFirst) {
    makeBook(4, false);
    EXPECT_EQ(shown(), 0) << "page 0 opaque, the others transparent, at start";
    anim->Play1Time();
    std::vector<int> seen{shown()};
    std::vector<float> when{Time::time()};
    watch(1.0f, [&] {
        if (shown() != seen.back()) {
            seen.push_back(shown());
            when.push_back(Time::time());
        }
    });
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 0}));
    for (std::size_t i = 1; i < when.size(); ++i) {
        // A flip comes on the first frame after 0.1 s has passed, hence never early and at most
        // one step late.
        EXPECT_GT(when[i] - when[i - 1], 0.1f) << i;
        EXPECT_LE(when[i] - when[i - 1], 0.1f + kStep) << i;
    }
    EXPECT_FALSE(anim->isPlaying);
    EXPECT_FALSE(anim->isPlaying1Time);
    EXPECT_EQ(anim->index, 0);
}

TEST_F(FrameAnimTest, PlayFlipsRoundAndRoundAndStopPauses) {
    makeBook(3, true);
    int wraps = 0, last = shown();
    watch(2.0f, [&] {
        if (shown() == 0 && last == 2) ++wraps;
        last = shown();
    });
    EXPECT_GE(wraps, 3);
    EXPECT_TRUE(anim->isPlaying);
    anim->Stop();
    const int at = anim->index;
    run(1.0f);
    EXPECT_EQ(anim->index, at);
    EXPECT_EQ(shown(), at);
}

TEST_F(FrameAnimTest, ShowLastStepsBackWrappingToTheLastPage) {
    makeBook(4, false);
    anim->ShowLast();
    frame();
    EXPECT_EQ(anim->index, 3);
    EXPECT_EQ(shown(), 3);
    anim->ShowLast();
    frame();
    EXPECT_EQ(shown(), 2);
}

TEST_F(FrameAnimTest, CrossFadeTakesFadeTime) {
    makeBook(2, false);
    anim->fadeTime = 0.5f;
    anim->time = 1.0f;
    anim->Play1Time();
    // Steps frame by frame and leaves on the flip itself, so the fade below is timed from there.
    // The limit of 40 frames keeps a book that never flips from hanging the test.
    for (int i = 0; i < 40 && anim->index == 0; ++i) frame();
    ASSERT_EQ(anim->index, 1) << "flipped";
    EXPECT_GT(pages[0]->color.a, 0.8f) << "the cross-fade has only begun";
    run(0.25f);
    // Halfway through the 0.5 s fade one page has lost what the other has gained, so the two
    // alphas add up to 1.
    EXPECT_NEAR(pages[0]->color.a, 0.5f, 0.15f);
    EXPECT_NEAR(pages[1]->color.a, 0.5f, 0.15f);
    EXPECT_NEAR(pages[0]->color.a + pages[1]->color.a, 1.0f, 1e-3f);
    // Now 0.75 s after the flip: the fade is over and the next flip, a second after the last, is
    // not yet due.
    run(0.5f);
    EXPECT_EQ(shown(), 1);
}

TEST_F(FrameAnimTest, EditorInitTakesTheImagesOfTheDirectChildren) {
    makeBook(3, false);
    // Two decoys: a child without an image, and an image that is a grandchild. Neither may be
    // taken.
    node("NoImage", book);
    element("Grandchild", &pages[0]->gameObject());
    anim->imgs.clear();
    anim->EditorInit();
    ASSERT_EQ(anim->imgs.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(anim->imgs[i].get(), pages[i]);
}

TEST_F(FrameAnimTest, AnEmptyBookDoesNotPlay) {
    makeBook(0, true);
    EXPECT_FALSE(anim->isPlaying);
    // Stepping back in an empty book must not wrap to page -1.
    anim->ShowLast();
    run(0.5f);
    EXPECT_EQ(anim->index, 0);
}

}  // namespace
}  // namespace fltest
