// Buttons, sliders and scrollbars: what makes them click and move, and what
// makes them inert.
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "ui_fixture.h"

using namespace fl;
using namespace fl::ui;
using fltest::UiTest;

namespace {

// A button under a panel that fills the canvas, so that a group added to the panel acts on the
// button from above. The members build on each other and are initialised in the order they are
// declared: moving root below panel, or at above go, would use a pointer not yet set. The tap
// point is measured once, so the button must stay where it is.
struct ButtonOnPanel : UiTest {
    GameObject* root = canvas("Canvas");
    GameObject* panel = [this] {
        GameObject* p = GameObject::createUI("Panel", root);
        p->transform().stretchToParent();
        return p;
    }();
    GameObject* go = image("Button", panel);
    Button* button = go->addComponent<Button>();
    int clicks = 0;
    Vec2 at = screenCenter(go);
    ButtonOnPanel() { button->onClick.addListener([this] { ++clicks; }); }
};

}  // namespace

TEST_F(ButtonOnPanel, ClicksWhenInteractableAndIsInertOtherwise) {
    struct Case {
        const char* what;
        std::function<void()> apply, undo;
    };
    // Lives outside the table because one lambda adds the group and another destroys it; both
    // reach it by reference.
    CanvasGroup* group = nullptr;
    const Case cases[] = {
        {"its own switch off", [&] { button->interactable = false; }, [&] { button->interactable = true; }},
        {"disabled", [&] { button->setEnabled(false); }, [&] { button->setEnabled(true); }},
        {"a group above not interactable",
         [&] { group = panel->addComponent<CanvasGroup>(), group->interactable = false; },
         [&] { destroy(group); }},
    };
    tap(at);
    EXPECT_EQ(clicks, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.apply();
        tap(at);
        EXPECT_EQ(clicks, 1);
        EXPECT_FALSE(button->isInteractable());
        // A click from code is refused under the same conditions as a tap.
        EXPECT_FALSE(button->click());
        c.undo();
        tap(at);
        EXPECT_EQ(clicks, 2);
        // Back to the count after the first tap, so that the next case starts from 1 too.
        clicks = 1;
    }
}

TEST_F(ButtonOnPanel, AGroupIgnoringItsParentsMakesItInteractableAgain) {
    panel->addComponent<CanvasGroup>()->interactable = false;
    auto* own = go->addComponent<CanvasGroup>();
    own->ignoreParentGroups = true;
    tap(at);
    EXPECT_EQ(clicks, 1);
    // The button's own group still counts; ignoring parents only cuts off the groups above it.
    own->interactable = false;
    tap(at);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonOnPanel, PressedWhileHeldAndClickableByName) {
    press(at);
    EXPECT_TRUE(button->isPressed());
    release(at);
    EXPECT_FALSE(button->isPressed());
    // One receiver took the message, and its click adds to the one from the release, hence 2.
    EXPECT_EQ(engine.sendMessage(go, "Click"), 1);
    EXPECT_EQ(clicks, 2);
}

namespace {

// A slider 600 x 40 UI units (400 x 26.7 pixels) with a fill and a handle in a sliding area.
struct SliderScene : UiTest {
    // The order of declaration matters here too: area needs go, fill and handle need area, and
    // left needs go to be placed.
    GameObject* root = canvas("Canvas");
    GameObject* go = image("Slider", root, {}, {600, 40});
    Slider* slider = go->addComponent<Slider>();
    GameObject* area = [this] {
        GameObject* a = GameObject::createUI("Area", go);
        a->transform().stretchToParent();
        return a;
    }();
    GameObject* fill = [this] {
        GameObject* f = image("Fill", area);
        // Zero width at the left edge, full height. With no size delta the rectangle is exactly
        // its anchors, so moving anchorMax.x is enough to stretch the fill.
        f->transform().setAnchors({0, 0}, {0, 1});
        f->transform().setSizeDelta({0, 0});
        return f;
    }();
    GameObject* handle = image("Handle", area, {}, {40, 60});
    std::vector<float> heard;
    Vec2 left = screenCenter(go) - Vec2{200, 0};  // the slider's left end on the screen

    SliderScene() {
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->onValueChanged.addListener([this](float v) { heard.push_back(v); });
    }
    // The fraction is not clamped: 1.5 gives a point 200 pixels past the right end.
    Vec2 atFraction(float f) const { return left + Vec2{400 * f, 0}; }
};

}  // namespace

TEST_F(SliderScene, PressAndDragSetTheValueAndMoveFillAndHandle) {
    press(atFraction(0.25f));
    EXPECT_NEAR(slider->value(), 0.25f, 0.01f);
    slide(atFraction(0.25f), atFraction(0.75f), 5);
    EXPECT_NEAR(slider->value(), 0.75f, 0.01f);
    slide(atFraction(0.75f), atFraction(1.5f), 3);  // past the end
    release(atFraction(1.5f));
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_EQ(heard.size(), 1u + 5u + 1u);  // the last two moves past the end change nothing
    EXPECT_NEAR(fill->transform().anchorMax().x, 1.0f, 1e-5);
    EXPECT_NEAR(handle->transform().anchorMin().x, 1.0f, 1e-5);
    EXPECT_NEAR(screenCenter(handle).x, atFraction(1).x, 0.5f);
    // Moves the fill and the handle but skips the listeners, so the count stays at 7.
    slider->setValueWithoutNotify(0.5f);
    EXPECT_EQ(heard.size(), 7u);
    EXPECT_NEAR(screenCenter(handle).x, atFraction(0.5f).x, 0.5f);
    // Corner 2 is the top right one: the fill ends at the handle's centre.
    EXPECT_NEAR(fill->transform().worldCorners()[2].x, handle->transform().position().x, 1e-3);
}

TEST_F(SliderScene, ValueIsClampedRoundedAndReversible) {
    slider->minValue = 10;
    slider->maxValue = 20;
    slider->wholeNumbers = true;
    // Rounded to 15, which is halfway from 10 to 20.
    slider->setValue(14.6f);
    EXPECT_FLOAT_EQ(slider->value(), 15);
    EXPECT_NEAR(slider->normalizedValue(), 0.5f, 1e-5);
    slider->setValue(99);
    EXPECT_FLOAT_EQ(slider->value(), 20);
    // NaN has no place in the range and ends up as the minimum.
    slider->setValue(std::nanf(""));
    EXPECT_FLOAT_EQ(slider->value(), 10);
    slider->direction = Slider::Direction::RightToLeft;
    // A fifth from the left is four fifths from the right: 10 + 0.8 * 10 = 18.
    tap(atFraction(0.2f));
    EXPECT_FLOAT_EQ(slider->value(), 18);
}

TEST_F(SliderScene, GrabbingTheHandleKeepsItUnderTheFinger) {
    slider->setValue(0.5f);
    // The handle is about 26.7 pixels wide, so 10 from its centre is still on it. That offset is
    // kept through the drag: the press changes nothing, and 100 of the 400 pixels add 0.25.
    const Vec2 grab = screenCenter(handle) + Vec2{10, 0};  // a little right of its centre
    press(grab);
    EXPECT_NEAR(slider->value(), 0.5f, 1e-4);
    slide(grab, grab + Vec2{100, 0}, 2);
    EXPECT_NEAR(slider->value(), 0.75f, 0.01f);
}

TEST_F(SliderScene, InertUnderANonInteractableGroup) {
    root->addComponent<CanvasGroup>()->interactable = false;
    press(atFraction(0.8f));
    slide(atFraction(0.8f), atFraction(0.2f), 3);
    release(atFraction(0.2f));
    // 0 is the starting value: neither the press nor the drag got through.
    EXPECT_FLOAT_EQ(slider->value(), 0);
    EXPECT_TRUE(heard.empty());
}

TEST_F(UiTest, AScrollbarHandleShowsItsSizeAndValueAndFollowsTheFinger) {
    GameObject* root = canvas("Canvas");
    GameObject* bar = image("Bar", root, {}, {40, 600});  // 400 pixels tall
    auto* sb = bar->addComponent<Scrollbar>();
    GameObject* handle = image("Handle", bar);
    handle->transform().setSizeDelta({0, 0});
    sb->handleRect = handle;
    // The handle takes a quarter of the 400 pixels, and its centre travels over the other 300: 150
    // below the bar's centre at value 0, 150 above it at 1. Screen y grows downwards.
    sb->setSize(0.25f);
    sb->setValue(0);
    const Vec2 c = screenCenter(bar);
    // Value 0 is the bottom quarter.
    EXPECT_NEAR(screenCenter(handle).y, c.y + 150, 0.5f);
    sb->setValue(1);
    EXPECT_NEAR(screenCenter(handle).y, c.y - 150, 0.5f);
    // Drag the handle halfway down: the value follows.
    const Vec2 grab = screenCenter(handle);
    press(grab);
    // 150 pixels down is half of the 300 the handle can travel, so the value falls from 1 to 0.5.
    slide(grab, grab + Vec2{0, 150}, 3);
    release(grab + Vec2{0, 150});
    EXPECT_NEAR(sb->value(), 0.5f, 0.01f);
}
