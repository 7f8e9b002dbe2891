// The progress bars, the waiting screen, the animated title and the
// reminder that wiggles an untouched button.
#include "results_fixture.h"

#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "runtime/touch/PointerDown.h"
#include "ui/results/ProgressBar.h"
#include "ui/results/ProgressBarDisplay.h"
#include "ui/results/TitleDisplay.h"
#include "ui/tweens/UILongTimeReminder.h"
#include "ui/views/ViewItemDisplay.h"
#include "ui/results/WaitView.h"

#include <algorithm>
#include <cmath>

namespace fltest {
namespace {

using namespace fl;

struct ProgressTest : ResultsTest {
    GameObject* ui = nullptr;

    // The base fixture has already installed the UI and the tweens by the time this body runs, so
    // the canvas can be built here.
    ProgressTest() { build([&] { ui = canvas(); }); }

    // A slider bar with an effect below it (inactive until shown).
    ProgressBar* sliderBar(ParticleSystem** effect = nullptr) {
        ProgressBar* bar = nullptr;
        build([&] {
            GameObject* o = node("ProgressBar", ui, {0, 400}, {600, 44});
            auto* s = node("Slider", o, {}, {600, 44})->addComponent<ui::Slider>();
            GameObject* fx = node("Sparkles", o);
            auto* ps = fx->addComponent<ParticleSystem>();
            // The effect neither plays by itself nor is active, so a test that finds it playing
            // knows that the bar started it.
            ps->playOnAwake = false;
            fx->setActive(false);
            bar = o->addComponent<ProgressBar>();
            bar->slider = s;
            if (effect) *effect = ps;
        });
        // One frame is stepped after the build scope closes, so that the components are awake when
        // the test gets the bar.
        frame();
        return bar;
    }

    struct Bar2 {
        ProgressBar2* bar = nullptr;
        ProgressBarDisplay* display = nullptr;
        ui::Image* fill = nullptr;
        GameObject* head = nullptr;
        GameObject* from = nullptr;
        GameObject* to = nullptr;
    };
    // A fill bar with a marker from its left end to its right end.
    Bar2 fillBar() {
        Bar2 b;
        build([&] {
            GameObject* o = node("LoadingBar", ui, {100, -300}, {600, 44});
            b.fill = element("Fill", o, {}, {600, 44})->getComponent<ui::Image>();
            b.fill->imageType = ui::ImageType::Filled;
            b.display = o->addComponent<ProgressBarDisplay>();
            b.display->fill = b.fill;
            // The bar is 600 units wide and centred on its object, so -300 and 300 are its two
            // ends. The marker starts as a child of the bar, on the left one.
            b.from = node("HeadStart", o, {-300, 0}, {10, 10});
            b.to = node("HeadEnd", o, {300, 0}, {10, 10});
            b.head = element("Head", o, {-300, 0}, {64, 64});
            b.bar = o->addComponent<ProgressBar2>();
            b.bar->display = b.display;
            b.bar->headImg = b.head;
            b.bar->headImgStartPos = b.from;
            b.bar->headImgEndPos = b.to;
        });
        frame();
        return b;
    }
};

// ---- ProgressBar

TEST_F(ProgressTest, ShowWithZeroShowsTheBarFromEmptyAndStartsItsEffects) {
    ParticleSystem* fx = nullptr;
    ProgressBar* bar = sliderBar(&fx);
    // A value other than 0 is set first, otherwise the check for 0 below would pass without
    // ShowWithZero() doing anything.
    bar->slider->setValue(0.7f);
    bar->ShowWithZero();
    EXPECT_TRUE(bar->isShowing);
    EXPECT_FLOAT_EQ(bar->slider->value(), 0.0f);
    EXPECT_TRUE(fx->gameObject().activeSelf());
    EXPECT_TRUE(fx->isPlaying());
    run(1.5f);
    auto* display = bar->gameObject().getComponent<ViewItemDisplay>();
    ASSERT_NE(display, nullptr) << "added on first use";
    EXPECT_TRUE(display->isShowing());
}

TEST_F(ProgressTest, ASecondShowWhileShownLeavesTheValueAlone) {
    ProgressBar* bar = sliderBar();
    bar->ShowWithZero();
    bar->UpdateValue(0.5f, 0.2f);
    run(0.3f);
    // Show() returns false for a bar that is already showing, and ShowWithZero() then skips the
    // reset, so progress already made is kept.
    EXPECT_FALSE(bar->Show());
    bar->ShowWithZero();
    EXPECT_FLOAT_EQ(bar->slider->value(), 0.5f);
}

TEST_F(ProgressTest, TheLatestValueWinsWhenUpdatesComeQuickly) {
    ProgressBar* bar = sliderBar();
    bar->ShowWithZero();
    frame();
    bar->UpdateValue(0.4f, 0.2f);
    frame();
    bar->UpdateValue(0.4f, 0.2f);
    EXPECT_EQ(tween::tweenCount(bar->slider.get(), tween::Channel::Slider), 1) << "the second replaces the first";
    run(0.4f);
    EXPECT_FLOAT_EQ(bar->slider->value(), 0.4f);
    bar->UpdateValue(0.9f, 0.5f);
    frame(2);
    // The glide to 0.9 has run two frames (0.125 s) of its 0.5 s here. Both glides would be over
    // 0.6 s later, so ending on 0.6 shows that the older one was dropped and did not write last.
    bar->UpdateValue(0.6f, 0.2f);
    run(0.6f);
    EXPECT_FLOAT_EQ(bar->slider->value(), 0.6f) << "a smaller value after a bigger one still wins";
}

TEST_F(ProgressTest, HideOnlyActsOnAShownBar) {
    ParticleSystem* fx = nullptr;
    ProgressBar* bar = sliderBar(&fx);
    // The effect is switched on by hand, so that a Hide() which acted on a hidden bar would show
    // up as a stopped effect.
    fx->gameObject().setActive(true);
    fx->play();
    bar->Hide(false);
    EXPECT_FALSE(bar->isShowing);
    EXPECT_TRUE(fx->gameObject().activeSelf()) << "a bar that is not showing is left as it is";
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_EQ(bar->gameObject().getComponent<ViewItemDisplay>(), nullptr) << "its display was not even asked";

    bar->ShowWithZero();
    run(1.5f);
    bar->Hide(false);
    EXPECT_FALSE(bar->isShowing);
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_FALSE(fx->gameObject().activeSelf());
    run(1.5f);
    EXPECT_FALSE(bar->gameObject().getComponent<ViewItemDisplay>()->isShowing());
}

TEST_F(ProgressTest, InstanceIsTheBarOfTheScene) {
    Bar2 b = fillBar();
    EXPECT_EQ(ProgressBar::Instance(), b.bar) << "a two-part bar is a progress bar too";
}

TEST_F(ProgressTest, AnUpdateWithoutASliderIsLogged) {
    ProgressBar* bar = sliderBar();
    // Without a slider the update must log and return, not reach through an empty reference.
    bar->slider.reset();
    bar->UpdateValue(0.5f, 0.2f);
    EXPECT_TRUE(log::contains("the progress bar has no slider"));
}

// ---- ProgressBar2 and its display

TEST_F(ProgressTest, TheValueEventComesAtMostTwiceASecond) {
    Bar2 b = fillBar();
    int raised = 0;
    std::vector<float> when;
    b.bar->valueChangeEvent.addListener([&] {
        ++raised;
        when.push_back(Time::time());
    });
    b.bar->ShowWithZero();
    float value = 0;
    watch(3.0f, [&] {
        value += 0.01f;
        b.bar->UpdateValue(value, 0.2f);
    });
    // 3 s hold six gaps of 0.5 s and so at most seven events, though 48 updates are made, one a
    // frame.
    EXPECT_GE(raised, 5) << "it keeps coming while the value changes";
    EXPECT_LE(raised, 7);
    // No tolerance is needed: frames of 1/16 s add up exactly in binary, and eight of them are
    // exactly 0.5 s.
    for (std::size_t i = 1; i < when.size(); ++i) EXPECT_GE(when[i] - when[i - 1], 0.5f) << i;
}

TEST_F(ProgressTest, TheMarkerRidesOnTheFrontOfTheFill) {
    Bar2 b = fillBar();
    // Both the marker and the fill are put in a wrong state first, so the checks see
    // ShowWithZero() correct them at once, before a frame has run.
    b.head->transform().setPosition({9, 9, 0});
    b.fill->fillAmount = 0.8f;
    b.bar->ShowWithZero();
    expectNear(b.head->transform().position(), b.from->transform().position(), 1e-4f, "at the start when empty");
    EXPECT_FLOAT_EQ(b.fill->fillAmount, 0.0f) << "empty at once";
    run(1.0f);  // the bar has come in
    // Worked out afresh at each call from where the two ends are now, so it still holds after the
    // bar has been moved further down.
    auto expected = [&](float value) {
        return Vec3::lerp(b.from->transform().position(), b.to->transform().position(), value);
    };
    struct Case {
        float value;
        float duration;
    };
    // The cases go up, down, at once with a time of 0, and back to empty. Each starts from the
    // value the one before left, so their order matters.
    for (Case c : {Case{0.5f, 0.2f}, Case{0.25f, 0.4f}, Case{1.0f, 0.0f}, Case{0.0f, 0.3f}}) {
        b.bar->UpdateValue(c.value, c.duration);
        // Two spare frames (0.125 s) let the glide finish, and give the case with no duration some
        // frames as well.
        run(c.duration + 0.125f);
        expectNear(b.head->transform().position(), expected(c.value), 1e-3f, "value " + std::to_string(c.value));
        EXPECT_NEAR(b.fill->fillAmount, c.value, 1e-4f) << c.value;
        EXPECT_EQ(b.head->parent(), b.to) << "carried by the end of the bar";
    }
    // Halfway through a glide, halfway there.
    b.bar->UpdateValue(1.0f, 1.0f);
    run(0.5f);
    const float along = Vec3::distance(b.head->transform().position(), expected(0)) /
                        Vec3::distance(expected(1), expected(0));
    // The glide goes from 0 to 1 in 1 s, or 0.0625 a frame, so 0.07 allows for one frame either
    // way.
    EXPECT_NEAR(along, 0.5f, 0.07f);
    // The bar moves: the marker goes with it.
    b.bar->UpdateValue(0.5f, 0);
    // No frame is run before the check: the marker is a child of the bar's end, so it moves
    // together with the bar and needs no update.
    b.bar->gameObject().transform().setAnchoredPosition({-200, 100});
    expectNear(b.head->transform().position(), expected(0.5f), 1e-3f, "moved bar");
}

TEST_F(ProgressTest, TheDisplayFillsLinearlyOrAtOnce) {
    Bar2 b = fillBar();
    b.fill->fillAmount = 0;
    b.display->UpdateValue(0.6f, 0.4f);
    run(0.25f);
    // Linear from 0 to 0.6 in 0.4 s gives 0.6 * 0.25 / 0.4 = 0.375 after 0.25 s. An eased glide
    // would generally be elsewhere at this point.
    EXPECT_NEAR(b.fill->fillAmount, 0.375f, 0.05f) << "Linear";
    run(0.25f);
    EXPECT_FLOAT_EQ(b.fill->fillAmount, 0.6f);
    b.display->UpdateValue(0.1f, 0);
    EXPECT_FLOAT_EQ(b.fill->fillAmount, 0.1f) << "at once when the time is 0";
    b.display->UpdateValue(1.0f, 1.0f);
    run(0.5f);
    // Set0() ends the running glide and leaves the fill amount where it is; it does not empty the
    // bar. From 0.1 towards 1.0, about 0.55 has been reached by now.
    b.display->Set0();
    const float stopped = b.fill->fillAmount;
    EXPECT_GT(stopped, 0.2f);
    run(1.0f);
    EXPECT_FLOAT_EQ(b.fill->fillAmount, stopped) << "stopped where it was";
    b.display->value = 0.75f;
    // Applies the display's own value field at once, with no frame in between.
    b.display->DisplayUpdateTest();
    EXPECT_FLOAT_EQ(b.fill->fillAmount, 0.75f);
}

TEST_F(ProgressTest, HidingTheTwoPartBarStopsItsFill) {
    Bar2 b = fillBar();
    b.bar->ShowWithZero();
    b.bar->UpdateValue(1.0f, 6.0f);
    run(1.0f);
    b.bar->Hide(false);
    // About 1/6 of the bar is filled after 1 s of a 6 s glide. Left running, it would be near half
    // full 2 s later, so an unchanged amount means that Hide() ended it.
    const float stopped = b.fill->fillAmount;
    run(2.0f);
    EXPECT_FLOAT_EQ(b.fill->fillAmount, stopped);
    EXPECT_FALSE(b.bar->isShowing);
}

// ---- WaitView

TEST_F(ProgressTest, WaitViewShowsAndHidesAtOnce) {
    WaitView* placed = nullptr;
    build([&] { placed = node("WaitView", ui)->addComponent<WaitView>(); });
    WaitView* wait = WaitView::Instance();
    ASSERT_EQ(wait, placed) << "the scene's own waiting screen";
    wait->Show();
    auto* display = wait->gameObject().getComponent<ViewItemDisplay>();
    ASSERT_NE(display, nullptr) << "added when missing";
    EXPECT_TRUE(display->isShowing());
    // alphaOf() also gives 1 for an object without a canvas group, so it is the 0 after Hide()
    // that shows a group is really being driven.
    EXPECT_FLOAT_EQ(alphaOf(&wait->gameObject()), 1.0f) << "at once";
    wait->Hide();
    EXPECT_FALSE(display->isShowing());
    EXPECT_FLOAT_EQ(alphaOf(&wait->gameObject()), 0.0f);
    // Time passes to show that no fade left over from Show() brings the screen back.
    run(2.0f);
    EXPECT_FLOAT_EQ(alphaOf(&wait->gameObject()), 0.0f);
}

// ---- TitleDisplay

TEST_F(ProgressTest, TheTitleIsRevealedWhileTheSparkleTravelsAlongIt) {
    TitleDisplay* title = nullptr;
    ui::Image* picture = nullptr;
    GameObject *sparkle = nullptr, *end = nullptr;
    build([&] {
        GameObject* t = element("Title", ui, {0, 300}, {900, 300});
        picture = t->getComponent<ui::Image>();
        picture->imageType = ui::ImageType::Filled;
        sparkle = node("Sparkle", ui, {-450, 300});
        // The end point is 100 units lower than the sparkle, so a move that also followed y would
        // be caught by the last check.
        end = node("SparkleEnd", ui, {450, 200});
        title = node("StartScreen", ui)->addComponent<TitleDisplay>();
        title->title = picture;
        title->effect = sparkle;
        title->movePos = end;
    });
    EXPECT_FLOAT_EQ(picture->fillAmount, 0.0f) << "hidden from the start";
    const float sparkleY = sparkle->transform().position().y;
    frame();
    title->Play();
    frame();
    EXPECT_EQ(sounds(), std::vector<std::string>{"施法"});
    // With the frame after Play() this makes 0.0625 + 0.1875 = 0.25 s, just short of the 0.3 s
    // wait.
    run(0.1875f);
    EXPECT_FLOAT_EQ(picture->fillAmount, 0.0f) << "the reveal waits 0.3 s";
    run(1.0625f);
    // About 1.3 s after Play() the reveal has run for 1 s and is half done, so it takes about 2 s
    // in all and is over by the next check, at about 2.5 s.
    EXPECT_NEAR(picture->fillAmount, 0.5f, 0.07f);
    run(1.2f);
    EXPECT_FLOAT_EQ(picture->fillAmount, 1.0f);
    EXPECT_NEAR(sparkle->transform().position().x, end->transform().position().x, 1e-4f);
    EXPECT_NEAR(sparkle->transform().position().y, sparkleY, 1e-5f) << "sideways only";
}

// ---- UILongTimeReminder

struct ReminderTest : ProgressTest {
    GameObject* button = nullptr;
    UILongTimeReminder* reminder = nullptr;

    ReminderTest() {
        build([&] {
            button = element("PlayButton", ui, {0, -200}, {240, 240});
            button->addComponent<ui::Button>();
            reminder = button->addComponent<UILongTimeReminder>();
        });
    }
    // The game times at which a wiggle began.
    std::vector<float> wiggles(float seconds, const std::function<void(float)>& at = {}) {
        // A wiggle lasts 1.5 s; its swings pass through 0 on the way.
        std::vector<float> starts;
        watch(seconds, [&] {
            const bool moving = std::abs(wrapped(button->transform().localEulerAngles().z)) > 1e-3f;
            // A new start is counted only when more than 2 s have passed since the last one. That
            // is longer than a wiggle, so its later swings are not counted again, and shorter than
            // the 5 s between wiggles, so none is missed.
            if (moving && (starts.empty() || Time::time() - starts.back() > 2.0f)) starts.push_back(Time::time());
            if (at) at(Time::time());
        });
        return starts;
    }
};

TEST_F(ReminderTest, AnUntouchedButtonWigglesEveryFiveSeconds) {
    // Wiggles are due at 5, 10 and 15 s, and the window closes before the one at 20 s.
    const auto starts = wiggles(16.5f);
    ASSERT_EQ(starts.size(), 3u);
    for (std::size_t i = 0; i < starts.size(); ++i)
        EXPECT_NEAR(starts[i], 5.0f * static_cast<float>(i + 1), 0.3f) << i;
}

TEST_F(ReminderTest, ATapPutsTheNextWiggleOffByFiveSeconds) {
    bool tapped = false;
    const auto starts = wiggles(9.5f, [&](float now) {
        // The tap at 3 s moves the wiggle from 5 s to 3 + 5 = 8 s, and the one after that, at 13
        // s, falls outside the window.
        if (!tapped && now >= 3.0f) {
            tapped = true;
            button->getComponent<ui::Button>()->click();
        }
    });
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_NEAR(starts[0], 8.0f, 0.2f);
}

TEST_F(ReminderTest, APressOnItsPointerDownTriggerPutsItOffToo) {
    GameObject* picture = nullptr;
    build([&] {
        picture = element("Seed", ui, {300, 0}, {200, 200});
        // This object has no Button, so the reminder has to hear of the press through the
        // PointerDown trigger.
        picture->addComponent<PointerDown>();
        picture->addComponent<UILongTimeReminder>();
    });
    run(4.0f);
    picture->getComponent<PointerDown>()->trigger.invoke();
    run(1.5f);
    EXPECT_NEAR(wrapped(picture->transform().localEulerAngles().z), 0.0f, 1e-4f) << "the wiggle due at 5 s is put off";
    // The press came at 4 s, so the wiggle is due at 9 s. This stops at 9.25 s, a quarter of a
    // second into it.
    run(3.75f);
    EXPECT_GT(std::abs(wrapped(picture->transform().localEulerAngles().z)), 1e-3f) << "five seconds after the press";
}

TEST_F(ReminderTest, UpdateReminderTimeAlsoPutsItOff) {
    run(4.0f);
    reminder->ActionOneTime();
    run(4.0f);
    EXPECT_NEAR(wrapped(button->transform().localEulerAngles().z), 0.0f, 1e-4f);
    const auto starts = wiggles(2.0f);
    ASSERT_EQ(starts.size(), 1u);
    // The call at 4 s makes the wiggle due at 9 s. Without it the rhythm would be 5 and 10 s, so a
    // start near 9 s shows that the count began again.
    EXPECT_NEAR(starts[0], 9.0f, 0.2f);
}

TEST_F(ReminderTest, AHiddenButtonDoesNotWiggle) {
    run(1.0f);
    button->setActive(false);
    run(10.0f);
    button->setActive(true);
    const auto starts = wiggles(0.5f);
    ASSERT_EQ(starts.size(), 1u) << "back on screen, it reminds at once: the five seconds have long passed";
    run(3.0f);
    // Shown again at 11 s, it wiggles then and is next due at 16 s. The window here is 14.5 to
    // 15.5 s, after the first has ended and before the second.
    EXPECT_TRUE(wiggles(1.0f).empty()) << "and then five seconds after that";
}

TEST_F(ReminderTest, TheWaitCountsFromWhenTheButtonAppears) {
    GameObject* late = nullptr;
    // The game clock is well past five seconds before the button exists, so a reminder that
    // counted from 0 would be overdue on its first frame.
    run(20.0f);
    build([&] {
        late = element("LateButton", ui, {300, -200}, {240, 240});
        late->addComponent<UILongTimeReminder>();
    });
    run(4.5f);
    EXPECT_NEAR(wrapped(late->transform().localEulerAngles().z), 0.0f, 1e-4f) << "not at once";
    run(1.0f);
    EXPECT_GT(std::abs(wrapped(late->transform().localEulerAngles().z)), 1e-3f);
}

}  // namespace
}  // namespace fltest
