// Screen-shape adaptation: long screens (above 2:1 or below 1:2) move, narrow,
// show and stretch the elements that carry these components, once, at start.
#include "engine/core/log.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "shell/screen/BangScreenView.h"
#include "shell/screen/LiuHaiSuoJin.h"
#include "shell/screen/LongScreen.h"
#include "shell/screen/TallScreenShift.h"
#include "shell/screen/UIMargin.h"
#include "shell/screen/UIScaleWithScreen.h"

#include "tests/support/game_test.h"
#include "ui/helpers/UiBuild.h"

#include <memory>

using namespace fl;
using fltest::GameTest;

namespace {

// on() puts a new canvas into root without removing the one before, so a test that goes through
// several screens destroys root at the end of each round.
struct ScreenShapeTest : GameTest {
    GameObject* root = nullptr;

    // A root canvas (reference 1920 x 1080) on a screen of that size.
    void on(int width, int height) {
        screen().setSize(width, height);
        build([&] { root = canvas(); });
    }
    // Builds `fn` as a scene does, then lets everything start.
    void make(const std::function<void()>& fn) {
        // Fields set inside fn are in place before the components start, because the frame that
        // starts them comes after the build.
        build(fn);
        frame();
    }
};

void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

}  // namespace

TEST(LongScreen, IsWiderThanTwoToOneOrTallerThanOneToTwo) {
    struct Case {
        int w, h;
        bool longScreen;
    };
    const Case cases[] = {
        {2400, 1080, true},   // 2.22
        {1080, 2400, true},   // 0.45, a portrait phone
        {2520, 1080, true},   // 21:9
        {1920, 1080, false},  // 1.78
        {2160, 1080, false},  // exactly 2
        {1080, 2160, false},  // exactly 0.5
        {2161, 1080, true},
        {1280, 960, false},
        {0, 0, false},
    };
    // The limits themselves do not count as long: 2160 / 1080 is exactly 2 and gives false, while
    // 2161 / 1080 is just above it and gives true. A size of 0 x 0 must give false too.
    for (const Case& c : cases) EXPECT_EQ(IsLongScreen(c.w, c.h), c.longScreen) << c.w << "x" << c.h;
}

TEST_F(ScreenShapeTest, UIMarginMovesInFromItsEdgeOnlyOnALongScreen) {
    struct Case {
        Direction direction;
        Vec2 move;
    };
    // Offsets point inward from the named edge: Left moves right by 64, Right moves left by 64 and
    // Down moves up by 64. Up moves down by only 25, and Null stays.
    const Case cases[] = {
        {Direction::Left, {64, 0}}, {Direction::Right, {-64, 0}}, {Direction::Up, {0, -25}},
        {Direction::Down, {0, 64}}, {Direction::Null, {0, 0}},
    };
    for (auto [w, h, isLong] : {std::tuple{2400, 1080, true}, std::tuple{1080, 2400, true},
                                std::tuple{1920, 1080, false}, std::tuple{2160, 1080, false}}) {
        on(w, h);
        std::vector<GameObject*> items;
        make([&] {
            for (const Case& c : cases) {
                // From {100, 200} on a long screen the Left item ends at {164, 200} and the Up
                // item at {100, 175}.
                GameObject* o = element("Item", root, {100, 200}, {120, 120});
                o->addComponent<UIMargin>()->direction = c.direction;
                items.push_back(o);
            }
        });
        for (std::size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(testing::Message() << w << "x" << h << " direction " << static_cast<int>(cases[i].direction));
            const Vec2 move = isLong ? cases[i].move : Vec2{};
            expectNear(items[i]->transform().anchoredPosition(), Vec2{100, 200} + move);
        }
        // Once only: later frames leave it alone.
        frame(3);
        // Applied again on each of the three frames, the 64 units would add up, and the Left item
        // would stand at 356 instead of 164.
        expectNear(items[0]->transform().anchoredPosition(), Vec2{100, 200} + (isLong ? cases[0].move : Vec2{}));
        engine.destroy(root);
        frame();
    }
    // Up is the default.
    EXPECT_EQ(UIMargin().direction, Direction::Up);
}

// Being long is not enough, the screen must be landscape as well: 1080 x 2400 is long but keeps
// the full width. Where the narrowing applies, the width loses twice 64 units, 1800 - 128 = 1672,
// and the height stays.
TEST_F(ScreenShapeTest, LiuHaiSuoJinNarrowsOnlyOnALongLandscapeScreen) {
    for (auto [w, h, narrowed] : {std::tuple{2400, 1080, true}, std::tuple{2520, 1080, true},
                                  std::tuple{1080, 2400, false}, std::tuple{1920, 1080, false},
                                  std::tuple{2160, 1080, false}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        on(w, h);
        LiuHaiSuoJin* notch = nullptr;
        GameObject* bar = nullptr;
        make([&] {
            bar = element("Bar", root, {0, 480}, {1800, 100});
            notch = bar->addComponent<LiuHaiSuoJin>();
        });
        // sizeOld and anPosOld hold the values from before the narrowing, not the result of it.
        expectNear(notch->sizeOld, {1800, 100});
        expectNear(notch->anPosOld, {0, 480});
        expectNear(bar->transform().sizeDelta(), {narrowed ? 1672.0f : 1800.0f, 100});
        // Moved or resized since, it goes back to what it was made with.
        bar->transform().setSizeDelta({500, 500});
        bar->transform().setAnchoredPosition({7, 7});
        // UpdateHeight works from the saved values: narrowing the current ones would give 500 -
        // 128 = 372, and the position would stay at {7, 7}.
        notch->UpdateHeight();
        expectNear(bar->transform().sizeDelta(), {narrowed ? 1672.0f : 1800.0f, 100});
        expectNear(bar->transform().anchoredPosition(), {0, 480});
        engine.destroy(root);
        frame();
    }
}

TEST_F(ScreenShapeTest, LiuHaiSuoJinFinishRaisesItsEventAndPlayDoesNothing) {
    on(2400, 1080);
    LiuHaiSuoJin* notch = nullptr;
    make([&] { notch = element("Bar", root, {}, {400, 100})->addComponent<LiuHaiSuoJin>(); });
    int finished = 0;
    notch->finEvent.addListener([&] { ++finished; });
    notch->Play();
    EXPECT_EQ(finished, 0);
    // Finish keeps no memory of an earlier call, so two calls raise the event twice.
    notch->Finish();
    notch->Finish();
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(notch->changeV && notch->changeH && notch->changeTop && notch->changeBottom);
}

TEST_F(ScreenShapeTest, AnUprightBarShowsItsBackgroundOnlyOnALongPortraitScreen) {
    struct Case {
        int w, h;
        bool shown;
    };
    for (const Case& c : {Case{1080, 2400, true}, Case{1080, 1920, false}, Case{2400, 1080, false}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        on(c.w, c.h);
        GameObject* barObj = nullptr;
        GameObject* bg = nullptr;
        make([&] {
            barObj = element("NotchBar", root, {}, {0, 51});
            bg = element("BG", barObj, {}, {0, 10});
            auto* bar = barObj->addComponent<BangScreenView>();
            bar->BGImg = bg;
            bar->lineHeight = 51;
        });
        // a is the extra room, 64 units when the bar is shown and none otherwise. With lineHeight
        // 51 the shown bar ends at y = -25 - 64 = -89 and its background at 25.5 + 32 = 57.5, 64
        // units high; hidden, they stand at -25 and 25.5.
        const float a = c.shown ? 64 : 0;
        EXPECT_EQ(alphaOf(barObj), c.shown ? 1.0f : 0.0f);
        // Both anchors lie on the parent's top edge and span its width, so the negative y below
        // measures down from the top.
        EXPECT_EQ(barObj->transform().anchorMin(), (Vec2{0, 1}));
        EXPECT_EQ(barObj->transform().anchorMax(), (Vec2{1, 1}));
        expectNear(barObj->transform().anchoredPosition(), {0, -25 - a});  // 51 / 2 in integers is 25
        EXPECT_NEAR(bg->transform().sizeDelta().y, a, 1e-4f);
        expectNear(bg->transform().anchoredPosition(), {0, 25.5f + a / 2});
        // The bar's whole tree stays from scene to scene.
        EXPECT_EQ(root->scene(), &engine.persistentScene());
        // A root in the persistent scene is not removed by a scene change, so the test destroys it
        // itself.
        engine.destroy(root);
        frame();
    }
}

TEST_F(ScreenShapeTest, AnUprightBarLaysItselfOutAgainWhenTheBannerChangesHeightWhileEnabled) {
    on(1080, 1920);
    GameObject* barObj = nullptr;
    // lineHeight is left alone, and the shown bar is then expected at -64, where a lineHeight of
    // 51 gives -89. 1080 x 1920 is not long, so the bar starts hidden.
    make([&] { barObj = element("NotchBar", root, {}, {0, 40}); barObj->addComponent<BangScreenView>(); });
    EXPECT_EQ(alphaOf(barObj), 0.0f);
    screen().setSize(1080, 2400);
    // The call lays the bar out at once: the checks follow with no frame in between.
    BangScreenView::BannerHeightChanged();
    EXPECT_EQ(alphaOf(barObj), 1.0f);
    expectNear(barObj->transform().anchoredPosition(), {0, -64});
    // Disabled, it no longer listens.
    barObj->getComponent<BangScreenView>()->setEnabled(false);
    // The screen is no longer long, so a bar that still listened would drop to 0; keeping 1 shows
    // that it did not.
    screen().setSize(1080, 1920);
    BangScreenView::BannerHeightChanged();
    EXPECT_EQ(alphaOf(barObj), 1.0f);
    barObj->getComponent<BangScreenView>()->setEnabled(true);
    BangScreenView::BannerHeightChanged();
    EXPECT_EQ(alphaOf(barObj), 0.0f);
    // A bar that is gone is simply skipped.
    engine.destroy(barObj);
    BangScreenView::BannerHeightChanged();
}

TEST_F(ScreenShapeTest, ABarLyingDownShowsOnAnyLongScreenAndTheSecondKindToo) {
    // isLong covers portrait and landscape alike, in contrast to the upright bar, which shows only
    // in portrait.
    for (auto [w, h, isLong] : {std::tuple{2400, 1080, true}, std::tuple{1080, 2400, true},
                                std::tuple{1920, 1080, false}, std::tuple{2160, 1080, false}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        on(w, h);
        GameObject* flat = nullptr;
        GameObject* second = nullptr;
        make([&] {
            flat = element("Flat", root, {10, 20}, {300, 40});
            flat->addComponent<BangScreenView>()->isVertical = false;
            second = element("Second", root, {}, {300, 40});
            second->addComponent<BangScreenView2>();
        });
        EXPECT_EQ(alphaOf(flat), isLong ? 1.0f : 0.0f);
        EXPECT_EQ(alphaOf(second), isLong ? 1.0f : 0.0f);
        // Lying down, it keeps its own place: it stops before laying itself out.
        expectNear(flat->transform().anchoredPosition(), {10, 20});
        // The anchors are still at the centre; the upright layout would have put them on the top
        // edge.
        EXPECT_EQ(flat->transform().anchorMin(), (Vec2{0.5f, 0.5f}));
        engine.destroy(root);
        frame();
    }
}

TEST_F(ScreenShapeTest, UpdateWidthShowsASideBarOnALongLandscapeScreen) {
    for (auto [w, h, shown] : {std::tuple{2400, 1080, true}, std::tuple{1920, 1080, false},
                               std::tuple{1080, 2400, false}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        on(w, h);
        GameObject* barObj = nullptr;
        GameObject* bg = nullptr;
        BangScreenView* bar = nullptr;
        make([&] {
            barObj = element("SideBar", root, {}, {40, 0});
            bg = element("BG", barObj, {}, {10, 0});
            bar = barObj->addComponent<BangScreenView>();
            bar->BGImg = bg;
            bar->lineHeight = 41;
        });
        // The start has already laid the bar out as an upright one, which shows at 1080 x 2400.
        // UpdateWidth must therefore also hide it there, since it shows the bar only on a long
        // landscape screen.
        bar->UpdateWidth();
        const float a = shown ? 64 : 0;
        EXPECT_EQ(alphaOf(barObj), shown ? 1.0f : 0.0f);
        // The numbers mirror the upright layout turned on its side: 41 / 2 in integers is 20, so
        // the shown bar sits at x = -20 - 64 = -84 and its background at 20.5 + 32 = 52.5.
        expectNear(barObj->transform().anchoredPosition(), {-20 - a, 0});
        EXPECT_NEAR(bg->transform().sizeDelta().x, a, 1e-4f);
        expectNear(bg->transform().anchoredPosition(), {20.5f + a / 2, 0});
        engine.destroy(root);
        frame();
    }
}

TEST_F(ScreenShapeTest, UIScaleWithScreenStretchesPastTheReferenceShape) {
    struct Case {
        int w, h;
        bool scaleWidth, scaleHeight;
        Vec3 scale;
    };
    // A stretched axis gets the screen ratio minus the reference ratio plus 1, and this replaces
    // the element's 0.8 instead of multiplying it. In landscape the ratio is width over height:
    // 2.222 - 1.778 + 1 = 1.444. In portrait it is height over width, with the reference turned
    // likewise: 2.222 - 0.5625 + 1 = 2.660. Only the axis along the screen's long side changes,
    // and only if its flag is set.
    const Case cases[] = {
        {2400, 1080, true, false, {2400.0f / 1080 - 1920.0f / 1080 + 1, 0.8f, 0.7f}},  // about 1.44
        {2520, 1080, true, false, {2520.0f / 1080 - 1920.0f / 1080 + 1, 0.8f, 0.7f}},
        {1920, 1080, true, true, {0.8f, 0.8f, 0.7f}},   // the reference shape: nothing
        {1280, 960, true, false, {0.8f, 0.8f, 0.7f}},   // narrower: nothing
        {1080, 2400, true, true, {0.8f, 2400.0f / 1080 - 1080.0f / 1920 + 1, 0.7f}},
        {1080, 2400, true, false, {0.8f, 0.8f, 0.7f}},
        {2400, 1080, false, true, {0.8f, 0.8f, 0.7f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " width " << c.scaleWidth << " height " << c.scaleHeight);
        on(c.w, c.h);
        GameObject* o = nullptr;
        UIScaleWithScreen* scaler = nullptr;
        make([&] {
            o = element("Ground", root, {}, {1920, 300});
            o->transform().setLocalScale({0.8f, 0.8f, 0.7f});
            scaler = o->addComponent<UIScaleWithScreen>();
            scaler->scaleWidth = c.scaleWidth;
            scaler->scaleHeight = c.scaleHeight;
        });
        const Vec3 s = o->transform().localScale();
        EXPECT_NEAR(s.x, c.scale.x, 1e-4f);
        EXPECT_NEAR(s.y, c.scale.y, 1e-4f);
        EXPECT_NEAR(s.z, c.scale.z, 1e-4f);
        // Its own size is taken at start; the canvas is the one it is on.
        EXPECT_EQ(scaler->width, 1920);
        EXPECT_EQ(scaler->height, 300);
        EXPECT_EQ(scaler->canvas.get(), root->getComponent<ui::Canvas>());
        engine.destroy(root);
        frame();
    }
    on(2400, 1080);
    EXPECT_NEAR(2400.0f / 1080 - 1920.0f / 1080 + 1, 1.444f, 1e-3f);
}

TEST_F(ScreenShapeTest, UIScaleWithScreenReadsTheReferenceOfTheCanvasItIsGiven) {
    on(2400, 1080);
    GameObject* o = nullptr;
    make([&] {
        GameObject* other = canvas("Other");
        other->getComponent<ui::CanvasScaler>()->referenceResolution = {1440, 1080};
        o = element("Ground", root, {}, {100, 100});
        // A canvas given before the start is kept. Its 1440 x 1080 reference gives 2.222 - 1.333 +
        // 1 = 1.889, where the root canvas's 1920 x 1080 would give 1.444.
        o->addComponent<UIScaleWithScreen>()->canvas = other->getComponent<ui::Canvas>();
    });
    EXPECT_NEAR(o->transform().localScale().x, 2400.0f / 1080 - 1440.0f / 1080 + 1, 1e-4f);
}

TEST_F(ScreenShapeTest, UIScaleWithScreen2CoversTheCanvasKeepingThePicturesShape) {
    struct Case {
        int w, h;
        Vec2 size;
    };
    // A 2:1 picture on an element of 1920 x 1080.
    const Case cases[] = {
        {2400, 1080, {2400, 1200}},  // wider than the element: the canvas's width
        {1280, 960, {2160, 1080}},   // narrower: the canvas's height
        {1920, 1080, {2160, 1080}},  // the same shape: the height
    };
    // Trace 2400 x 1080: the screen ratio 2.222 is above the element's 1.778, so the width is the
    // canvas's 2400, and the 2:1 picture makes the height 1200. At 1280 x 960 the ratio is 1.333,
    // so the canvas height 1080 is taken and the width becomes 2160. Either way the canvas is
    // covered.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        // Emptied each round, or the text of the round before could satisfy the checks below.
        log::clear();
        on(c.w, c.h);
        GameObject* o = nullptr;
        make([&] {
            o = element("BG", root, {}, {1920, 1080});
            o->getComponent<ui::Image>()->sprite = Sprite::whole(std::make_shared<Picture>(200, 100, Rgba8{}));
            o->addComponent<UIScaleWithScreen2>();
        });
        expectNear(o->transform().rect().size(), c.size);
        EXPECT_TRUE(log::contains("width:" + std::to_string(c.w) + " height" + std::to_string(c.h)));
        EXPECT_TRUE(log::contains("referenceResolution:(1920, 1080)"));
        EXPECT_TRUE(log::contains("parent size:"));
        engine.destroy(root);
        frame();
    }
}

TEST_F(ScreenShapeTest, APortraitWindowSpreadsTheMarkedElementsIntoTheRoomAboveAndBelowTheStage) {
    // The game's canvas: a portrait window shows the 1440-unit middle fitted to
    // its width, so a 1080 x 1920 window's canvas is 1440 x 2560 units: 740
    // units of room above the stage and as much below.
    struct Case {
        int w, h;
        float room;
    };
    // The second window gives 1440 x 2400 / 1080 = 3200 units of height, and (3200 - 1080) / 2 =
    // 1060 units of room. The landscape windows have none.
    const Case cases[] = {{1080, 1920, 740}, {1080, 2400, 1060}, {1920, 1080, 0}, {1280, 960, 0}, {2520, 1080, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        screen().setSize(c.w, c.h);
        GameObject *canvas = nullptr, *title = nullptr, *group = nullptr, *still = nullptr, *far = nullptr;
        make([&] {
            canvas = build::rootCanvas("Canvas", 0);
            title = build::node("Title", canvas, {0, 285}, {1000, 320});
            // share is the part of the room to move by, upward when positive: 0.5 of 740 takes the
            // title from 285 to 655, and -0.5 takes the group down by 370.
            title->addComponent<TallScreenShift>()->share = 0.5f;
            group = build::stretched("Group", canvas);
            build::node("Spirit", group, {-590, -330}, {180, 220});
            group->addComponent<TallScreenShift>()->share = -0.5f;
            still = build::node("Still", canvas, {0, -175}, {300, 300});
            still->addComponent<TallScreenShift>();
            far = build::node("Far", canvas, {0, 0}, {100, 100});
            far->addComponent<TallScreenShift>()->share = 3;  // no further than the room
        });
        expectNear(title->transform().anchoredPosition(), {0, 285 + c.room / 2});
        expectNear(group->transform().anchoredPosition(), {0, -c.room / 2});
        expectNear(still->transform().anchoredPosition(), {0, -175});
        expectNear(far->transform().anchoredPosition(), {0, c.room});
        engine.destroy(canvas);
        frame();
    }
    // A window turned from portrait to landscape takes the elements home again.
    screen().setSize(1080, 1920);
    GameObject* title = nullptr;
    make([&] {
        GameObject* canvas = build::rootCanvas("Canvas", 0);
        title = build::node("Title", canvas, {0, 285}, {1000, 320});
        title->addComponent<TallScreenShift>()->share = 0.5f;
    });
    expectNear(title->transform().anchoredPosition(), {0, 655});
    screen().setSize(1920, 1080);
    // Unlike the shifts made once at start, this one follows the window. It works from the
    // element's own place, so turning back to portrait gives 655 again and not a sum of shifts.
    frame(2);
    expectNear(title->transform().anchoredPosition(), {0, 285});
    screen().setSize(1080, 1920);
    frame(2);
    expectNear(title->transform().anchoredPosition(), {0, 655});
}
