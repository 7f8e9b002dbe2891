/*
 * Checks the loading animation on a small UI tree built by the fixture: a root with LoadingAnim, a
 * bar with its fill picture, and a text. The animation is linked to the bar, the bar to its
 * display and the display to the image, so the tests read progress from the image's fillAmount and
 * fades from alpha values. Time moves only through engine.advance().
 */
#include "engine/core/engine.h"
#include "engine/tween/control.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "shell/loader/LoadingAnim.h"
#include "ui/results/ProgressBar.h"
#include "ui/results/ProgressBarDisplay.h"
#include "ui/helpers/UiBuild.h"

#include <gtest/gtest.h>

using namespace fl;

namespace {

struct LoadingAnimTest : ::testing::Test {
    Engine engine;
    LoadingAnim* anim = nullptr;
    ProgressBar2* bar = nullptr;
    ProgressBarDisplay* display = nullptr;
    ui::Text* text = nullptr;
    LoadingAnimTest() {
        ui::install(engine);
        tween::install(engine);
        // Stays open until the constructor ends, so it covers the whole tree and the links between
        // its components.
        Engine::BuildScope scope;
        GameObject* canvas = build::rootCanvas("Canvas", 0);
        GameObject* root = build::node("LoadingAnim", canvas, {0, -300}, {820, 120});
        GameObject* barObj = build::node("Bar", root, {}, {800, 40});
        GameObject* fill = build::picture("Fill", barObj, "loader/bar_fill", {}, {790, 42});
        display = barObj->addComponent<ProgressBarDisplay>();
        display->fill = fill->getComponent<ui::Image>();
        display->fill->imageType = ui::ImageType::Filled;
        display->fill->fillAmount = 0;  // the bar starts empty
        bar = barObj->addComponent<ProgressBar2>();
        bar->display = display;
        text = build::text("Value", root, "0%", 32, {0, 50}, {200, 50});
        anim = root->addComponent<LoadingAnim>();
        anim->progressBar = bar;
        anim->valueTxt = text;
        anim->jinDuTiao = barObj;
    }
};

}  // namespace

TEST_F(LoadingAnimTest, TheNewestAnimationIsTheInstance) {
    EXPECT_EQ(LoadingAnim::Instance.get(), anim);
    // The first animation is still alive, so the newer one takes over Instance without waiting for
    // the old one to go.
    GameObject* other = GameObject::create("Other");
    auto* second = other->addComponent<LoadingAnim>();
    EXPECT_EQ(LoadingAnim::Instance.get(), second);
}

TEST_F(LoadingAnimTest, PlayFillsTheBarOverItsTime) {
    // Moves the clock off zero, so that an animStartTime left at 0 could not pass for the right
    // value.
    engine.advance(0.5f);
    anim->animTime = 2;
    anim->Play();
    EXPECT_TRUE(anim->isPlaying);
    EXPECT_NEAR(anim->animStartTime, Time::time(), 1e-4);
    engine.advance(1.0f);
    float half = display->fill->fillAmount;
    // One of two seconds has passed. The wide band asks for a bar near the middle without fixing
    // the exact curve.
    EXPECT_GT(half, 0.3f);
    EXPECT_LT(half, 0.7f);
    // 1.0 + 1.2 = 2.2 s is past the animTime of 2, so the bar must be full.
    engine.advance(1.2f);
    EXPECT_FLOAT_EQ(display->fill->fillAmount, 1.0f);
}

TEST_F(LoadingAnimTest, StopHidesTheBarAndTextAtOnceAndFinishFadesEverything) {
    engine.advance(0.1f);
    anim->Play();
    anim->StandbyShowAD();
    EXPECT_TRUE(anim->isStandbyShowAD);
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying);
    // No time passes between Stop() and these checks, so the alpha has to drop at once and not by
    // a fade.
    EXPECT_FLOAT_EQ(ui::groupAlpha(bar->gameObject()), 0.0f);
    EXPECT_FLOAT_EQ(ui::groupAlpha(text->gameObject()), 0.0f);
    int finished = 0;
    anim->finEvent.addListener([&] { ++finished; });
    anim->Finish();
    // The event fires inside Finish(), before a frame has run; the fade checked below needs time.
    EXPECT_EQ(finished, 1);
    engine.advance(0.6f);
    auto* group = anim->gameObject().getComponent<ui::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    // An invisible group that still took raycasts would block clicks meant for what lies beneath
    // it.
    EXPECT_FALSE(group->blocksRaycasts);
}
