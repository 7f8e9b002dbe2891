/*
 * Starts shortcut tweens on UI components and a world sprite, steps the engine by hand and
 * compares the components' fields with worked values. The values are checked after run() has
 * advanced the frames, at half time and again at the end. Other tests count tweens by target and
 * channel, which needs no frame, and check that null targets are refused.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite_renderer.h"
#include "tween_fixture.h"

using namespace fl;
using namespace fl::tween;
using namespace fltest;

TEST_F(TweenTest, UiShortcutsDriveTheirValues) {
    GameObject* panel = GameObject::createUI("panel");
    auto* group = panel->addComponent<ui::CanvasGroup>();
    auto* image = GameObject::createUI("bar", panel)->addComponent<ui::Image>();
    image->color = Color(0.2f, 0.4f, 0.6f, 1);
    image->fillAmount = 0;
    auto* sprite = GameObject::create("sun")->addComponent<ui::SpriteRenderer>();
    auto* slider = GameObject::createUI("volume", panel)->addComponent<ui::Slider>();
    // Raised before the tween starts, because a slider clamps to its range and 8 lies above the
    // default maximum.
    slider->maxValue = 10;
    std::vector<float> told;
    slider->onValueChanged.addListener([&](float v) { told.push_back(v); });

    fadeTo(group, 0, 1).setEase(Ease::Linear);
    fadeTo(image, 0.5f, 1).setEase(Ease::Linear);
    colorTo(sprite, Color(1, 0, 0, 0), 1).setEase(Ease::Linear);
    fillTo(image, 1, 1).setEase(Ease::Linear);
    sliderTo(slider, 8, 1).setEase(Ease::Linear);
    // Half of the one-second linear tweens: the image's alpha goes from 1 to 0.5 and so reads
    // 0.75, the slider goes from 0 to 8 and reads 4.
    run(0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    EXPECT_EQ(image->color, Color(0.2f, 0.4f, 0.6f, 0.75f)) << "a fade leaves the colour alone";
    EXPECT_EQ(sprite->color, Color(1, 0.5f, 0.5f, 0.5f));
    EXPECT_FLOAT_EQ(image->fillAmount, 0.5f);
    EXPECT_FLOAT_EQ(slider->value(), 4);
    EXPECT_FALSE(told.empty());
    run(0.5f);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(image->color.a, 0.5f);
    EXPECT_EQ(sprite->color, Color(1, 0, 0, 0));
    EXPECT_EQ(image->fillAmount, 1);
    EXPECT_EQ(slider->value(), 8);
    EXPECT_EQ(told.back(), 8);
}

TEST_F(TweenTest, UiShortcutsEachHaveTheirOwnChannel) {
    GameObject* panel = GameObject::createUI("panel");
    auto* group = panel->addComponent<ui::CanvasGroup>();
    auto* image = panel->addComponent<ui::Image>();
    auto* sprite = GameObject::create("sun")->addComponent<ui::SpriteRenderer>();
    auto* slider = GameObject::createUI("s")->addComponent<ui::Slider>();
    // No frame runs in this test, so the tweens stay unfinished and can be counted.
    anchorMoveBy(panel, {0, 100}, 1);
    fadeTo(group, 0, 1);
    fadeTo(image, 0, 1);
    colorTo(image, Color::black(), 1);
    fillTo(image, 0, 1);
    fadeTo(sprite, 0, 1);
    sliderTo(slider, 1, 1);
    struct Case {
        const EngineObject* target;
        Channel channel;
        int count;
    };
    const Case cases[] = {
        {panel, Channel::AnchoredPosition, 1},
        {panel, Channel::Alpha, 0},  // the fade belongs to the canvas group
        {group, Channel::Alpha, 1},
        {image, Channel::Alpha, 1},
        {image, Channel::Color, 1},
        {image, Channel::Fill, 1},
        {sprite, Channel::Alpha, 1},
        {slider, Channel::Slider, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(tweenCount(c.target, c.channel), c.count) << static_cast<int>(c.channel);

    // kill returns how many tweens it ended; of the image's three only the fade matches the
    // channel.
    EXPECT_EQ(kill(image, Channel::Alpha), 1);
    EXPECT_EQ(tweenCount(image), 2) << "its colour and fill go on";
    EXPECT_EQ(kill(panel), 1);
    EXPECT_EQ(tweenCount(group), 1) << "killing the panel's tweens leaves its group's fade";
}

TEST_F(TweenTest, UiShortcutsRefuseMissingComponents) {
    // The cast picks an overload: fadeTo also takes images and sprites, so a bare nullptr would be
    // ambiguous.
    EXPECT_FALSE(fadeTo(static_cast<ui::CanvasGroup*>(nullptr), 0, 1).isActive());
    EXPECT_FALSE(fillTo(nullptr, 1, 1).isActive());
    EXPECT_FALSE(sliderTo(nullptr, 1, 1).isActive());
    EXPECT_TRUE(log::contains("fillTo got no object"));
    // A refused call returns an inactive handle and leaves nothing running.
    EXPECT_EQ(runningCount(), 0);
}
