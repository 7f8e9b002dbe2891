// Scroll views: dragging the content (also from a button on it), the ends,
// gliding, the normalized position and its scrollbar.
#include "engine/ui/button.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "ui_fixture.h"

using namespace fl;
using namespace fl::ui;
using fltest::UiTest;

namespace {

// A 400 x 600 view (pixels: 266.7 x 400) over a 400 x 1800 column of nine buttons.
struct ScrollScene : UiTest {
    // These members are initialised in the order they are declared and use the ones before them:
    // the view needs the root, the content needs the view. The engine sits in the base class and
    // so exists before them.
    GameObject* root = canvas("Canvas");
    GameObject* view = image("Scroll", root, {}, {400, 600});
    ScrollRect* scroll = view->addComponent<ScrollRect>();
    GameObject* content = [this] {
        GameObject* c = GameObject::createUI("Content", view);
        // Anchored to the view's top edge and hung from its own top, the content has y = 0 at the
        // top end, and y grows as it moves up. The width stretches with the view, so a size delta
        // of 0 across means 400 units.
        c->transform().setAnchors({0, 1}, {1, 1});
        c->transform().setPivot({0.5f, 1});
        c->transform().setSizeDelta({0, 1800});
        c->transform().setAnchoredPosition({0, 0});
        return c;
    }();
    std::vector<int> clicks = std::vector<int>(9, 0);
    std::vector<Vec2> heard;

    ScrollScene() {
        scroll->content = content;
        scroll->horizontal = false;
        for (int i = 0; i < 9; ++i) {
            // Measured from the content's top, item 0 is centred at 100 and item 8 at 1700. With
            // 180 units of height on a pitch of 200, a gap of 20 is left between neighbours.
            GameObject* item = image("Item" + std::to_string(i), content, {0, -100.0f - 200.0f * i}, {380, 180});
            item->transform().setAnchors({0.5f, 1}, {0.5f, 1});
            // The index is captured by value because the listener outlives the loop.
            item->addComponent<Button>()->onClick.addListener([this, i] { ++clicks[static_cast<std::size_t>(i)]; });
        }
        scroll->onValueChanged.addListener([this](Vec2 v) { heard.push_back(v); });
        frame();
    }
    GameObject* item(int i) const { return content->child(i); }
    float contentY() const { return content->transform().anchoredPosition().y; }
    void settle(float seconds = 2) { frame(static_cast<int>(seconds * 60)); }
};

}  // namespace

TEST_F(ScrollScene, ADragStartingOnAButtonScrollsAndTheButtonDoesNotClick) {
    const Vec2 from = screenCenter(item(1));
    // Screen y grows downwards, so taking 150 from it moves the finger up, which brings lower
    // items into view.
    press(from);
    slide(from, from - Vec2{0, 150}, 5);
    scroll->setVelocity({});  // no gliding, to measure the drag alone
    release(from - Vec2{0, 150});
    EXPECT_NEAR(contentY(), 150 * 1.5f, 0.5f);  // 150 pixels are 225 UI units
    EXPECT_EQ(clicks, std::vector<int>(9, 0));
    EXPECT_FALSE(item(1)->getComponent<Button>()->isPressed());
    // A tap, by contrast, clicks the button now under the finger.
    tap(screenCenter(item(2)));
    EXPECT_EQ(clicks[2], 1);
    EXPECT_EQ(scroll->viewport.get(), nullptr);
    // The fixture adds no mask itself, so this one must have come with the scroll view.
    EXPECT_NE(view->getComponent<RectMask>(), nullptr);  // the view clips its content
}

TEST_F(ScrollScene, ContentMovesAreHeardInUiUnits) {
    std::vector<Vec2> moved;
    scroll->onContentMoved.addListener([&](Vec2 p) { moved.push_back(p); });
    const Vec2 from = screenCenter(item(1));
    press(from);
    slide(from, from - Vec2{0, 100}, 4);
    scroll->setVelocity({});
    release(from - Vec2{0, 100});
    ASSERT_FALSE(moved.empty());
    EXPECT_NEAR(moved.back().y, contentY(), 1e-3);
    EXPECT_NEAR(moved.back().y, 100 * 1.5f, 0.5f);  // 100 pixels are 150 UI units
    // The fixture has listened to onValueChanged since its constructor, but onContentMoved is
    // heard from this test on. Equal counts therefore also need the first frame to have reported
    // nothing.
    EXPECT_EQ(moved.size(), heard.size()) << "both events fire on every move";
}

TEST_F(ScrollScene, LetGoWhileMovingItGlidesOnUntilStopped) {
    const Vec2 from = screenCenter(item(2));
    press(from);
    slide(from, from - Vec2{0, 120}, 4);
    // Unlike in the drag tests above, the velocity is left alone before the release, because the
    // glide is what is measured.
    release(from - Vec2{0, 120});
    const float atRelease = contentY();
    EXPECT_GT(scroll->velocity().y, 0);
    frame(5);
    const float gliding = contentY();
    EXPECT_GT(gliding, atRelease);
    scroll->stop();
    frame(5);
    EXPECT_FLOAT_EQ(contentY(), gliding);
    // Without inertia the content must stay exactly where the finger left it, even though the
    // release comes straight out of a movement.
    scroll->inertia = false;
    press(from);
    slide(from, from - Vec2{0, 60}, 2);
    release(from - Vec2{0, 60});
    const float noGlide = contentY();
    frame(5);
    EXPECT_FLOAT_EQ(contentY(), noGlide);
}

TEST_F(ScrollScene, TheEndsHoldBackPullBackOrLetGo) {
    struct Case {
        ScrollRect::MovementType type;
        const char* what;
    };
    const Case cases[] = {{ScrollRect::MovementType::Elastic, "elastic"},
                          {ScrollRect::MovementType::Clamped, "clamped"},
                          {ScrollRect::MovementType::Unrestricted, "unrestricted"}};
    const float pull = 90;  // pixels down at the top end: 135 UI units
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the top end again, so a pull downwards goes past the end at once.
        content->transform().setAnchoredPosition({0, 0});
        scroll->movementType = c.type;
        scroll->inertia = false;
        frame();
        const Vec2 from = screenCenter(item(1));
        press(from);
        slide(from, from + Vec2{0, pull}, 4);
        // Taken while the finger is still down; after the release an elastic view begins to spring
        // back and the stretch could no longer be measured.
        const float pulled = contentY();
        release(from + Vec2{0, pull});
        // Two seconds, 120 frames, give the spring time to come to rest.
        settle();
        switch (c.type) {
            case ScrollRect::MovementType::Elastic:
                EXPECT_LT(pulled, -10);           // it gives a little ...
                EXPECT_GT(pulled, -pull * 1.5f);  // ... but less than the finger moved
                EXPECT_NEAR(contentY(), 0, 0.5f);  // and springs back
                break;
            case ScrollRect::MovementType::Clamped:
                EXPECT_NEAR(pulled, 0, 1e-3);
                EXPECT_NEAR(contentY(), 0, 1e-3);
                break;
            case ScrollRect::MovementType::Unrestricted:
                // With no end to hold it, the content follows the finger the full 90 * 1.5 = 135
                // units and stays there.
                EXPECT_NEAR(pulled, -pull * 1.5f, 0.5f);
                EXPECT_NEAR(contentY(), -pull * 1.5f, 0.5f);
                break;
        }
    }
}

TEST_F(ScrollScene, AxesCanBeSwitchedAtRunTime) {
    // The anchors stretch across the view, so the 400 here is added to the view's own 400.
    content->transform().setSizeDelta({400, 1800});  // 800 wide: twice the view
    frame();
    const Vec2 from = screenCenter(item(1));
    scroll->inertia = false;
    // The same gesture is used three times. Its 60 pixels each way are 90 units left and 90 up, so
    // a switched-off axis shows up as a coordinate that did not change.
    auto diagonal = [&] {
        press(from);
        slide(from, from + Vec2{-60, -60}, 4);
        release(from + Vec2{-60, -60});
    };
    diagonal();
    EXPECT_FLOAT_EQ(content->transform().anchoredPosition().x, 0);
    EXPECT_NEAR(contentY(), 90, 0.5f);
    scroll->horizontal = true;
    scroll->vertical = false;
    diagonal();
    EXPECT_NEAR(content->transform().anchoredPosition().x, -90, 0.5f);
    // Still the 90 from the first gesture: the second moved the content sideways and left its
    // height alone.
    EXPECT_NEAR(contentY(), 90, 0.5f);
    scroll->setEnabled(false);
    diagonal();
    EXPECT_NEAR(content->transform().anchoredPosition().x, -90, 0.5f);
}

TEST_F(ScrollScene, NormalizedPositionRunsFromBottomToTopAndDrivesTheScrollbar) {
    GameObject* bar = image("Bar", root, {260, 0}, {40, 600});
    auto* sb = bar->addComponent<Scrollbar>();
    GameObject* handle = image("Handle", bar);
    sb->handleRect = handle;
    scroll->verticalScrollbar = sb;
    frame();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);  // at the top
    EXPECT_NEAR(sb->value(), 1, 1e-4);
    EXPECT_NEAR(sb->size(), 600.0f / 1800.0f, 1e-4);

    // The content can travel 1800 - 600 = 1200 units. Position 1 is y = 0 and position 0 is y =
    // 1200, so the two run in opposite directions.
    scroll->setVerticalNormalizedPosition(0);
    EXPECT_NEAR(contentY(), 1200, 0.01f);  // the bottom end in view
    frame();
    EXPECT_NEAR(sb->value(), 0, 1e-4);
    ASSERT_FALSE(heard.empty());
    EXPECT_NEAR(heard.back().y, 0, 1e-4);

    // The scrollbar moves the content back.
    sb->setValue(0.5f);
    // Half of the 1200 units of travel. The content has moved without waiting for a frame; the
    // listeners are checked after one.
    EXPECT_NEAR(contentY(), 600, 0.01f);
    frame();
    EXPECT_NEAR(heard.back().y, 0.5f, 1e-3);
}

TEST_F(ScrollScene, ASliderOnTheListTakesItsOwnDrags) {
    GameObject* go = image("Slider", item(0), {}, {300, 40});
    auto* slider = go->addComponent<Slider>();
    const Vec2 c = screenCenter(go);  // 200 pixels wide
    press(c);
    // The press in the middle stands for 0.5 and 50 of 200 pixels add 0.25, giving 0.75. The 60
    // pixels upwards would scroll the list by 90 units if the drag reached it.
    slide(c, c + Vec2{50, -60}, 4);
    release(c + Vec2{50, -60});
    EXPECT_NEAR(slider->value(), 0.75f, 0.01f);
    EXPECT_FLOAT_EQ(contentY(), 0);
}
