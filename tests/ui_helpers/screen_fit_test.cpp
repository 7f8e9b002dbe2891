// The rule every screen follows at every shape: the 4:3 middle always shows
// whole, the background covers the whole screen, corner buttons keep their
// margin from the screen's corners.
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "ui/helpers/BackgroundCover.h"
#include "ui/helpers/UiBuild.h"

#include "tests/support/game_test.h"

#include <memory>

using namespace fl;
using fltest::GameTest;

namespace {

struct Shape {
    const char* name;
    int width, height;
};
// 4:3, 16:9, 20:9, 21:9, square, portrait.
const Shape kShapes[] = {
    {"4:3", 1280, 960}, {"16:9", 1920, 1080}, {"20:9", 2400, 1080},
    {"21:9", 2520, 1080}, {"1:1", 1000, 1000}, {"9:16", 1080, 1920},
};

const Rgba8 kOutline{60, 40, 30, 255};
const Rgba8 kSky{160, 220, 255, 255};
const Rgba8 kMeadow{140, 210, 100, 255};

// A background picture of `w` x `h` pixels: sky above, meadow below, and an
// outline drawn all round its very edge, as the game's pictures often have.
Sprite backgroundPicture(int w, int h) {
    auto p = std::make_shared<Picture>(w, h, kSky);
    p->fill(PixelRect{0, h / 2, w, h - h / 2}, kMeadow);
    p->fill(PixelRect{0, 0, w, 3}, kOutline);
    p->fill(PixelRect{0, h - 3, w, 3}, kOutline);
    p->fill(PixelRect{0, 0, 3, h}, kOutline);
    p->fill(PixelRect{w - 3, 0, 3, h}, kOutline);
    return Sprite::whole(p);
}

struct ScreenFitTest : GameTest {
    GameObject* canvas = nullptr;
    GameObject* bg = nullptr;

    void stage(Vec2 pictureSize) {
        build([&] {
            canvas = build::rootCanvas("Canvas_Main", 0);
            bg = build::node("BG", canvas, {}, pictureSize);
            bg->addComponent<ui::Image>()->setSprite(backgroundPicture(static_cast<int>(pictureSize.x), static_cast<int>(pictureSize.y)));
            bg->addComponent<BackgroundCover>();
        });
        frame();
    }

    // Whether the background or one of its strips is drawn at this screen point.
    bool covered(Vec2 p) const {
        if (ui::rectangleContainsScreenPoint(bg->transform(), p)) return true;
        for (GameObject* c : bg->children())
            if (c->activeInHierarchy() && ui::rectangleContainsScreenPoint(c->transform(), p)) return true;
        return false;
    }

    // Every point along the screen's border, every `step` pixels, is covered.
    ::testing::AssertionResult borderCovered(int step = 7) const {
        const float w = static_cast<float>(screen().width()), h = static_cast<float>(screen().height());
        for (float x = 0.5f; x < w; x += static_cast<float>(step))
            for (float y : {0.5f, h - 0.5f})
                if (!covered({x, y})) return ::testing::AssertionFailure() << "not covered at " << x << "," << y;
        for (float y = 0.5f; y < h; y += static_cast<float>(step))
            for (float x : {0.5f, w - 0.5f})
                if (!covered({x, y})) return ::testing::AssertionFailure() << "not covered at " << x << "," << y;
        return ::testing::AssertionSuccess();
    }

    int activeStrips() const {
        int n = 0;
        for (GameObject* c : bg->children()) n += c->activeInHierarchy() ? 1 : 0;
        return n;
    }

    // The colour in the middle of what a strip repeats.
    static Rgba8 stripColour(GameObject* strip) {
        const Sprite& s = strip->getComponent<ui::Image>()->sprite;
        return s.picture->pixel(s.rect.x + s.rect.w / 2, s.rect.y + s.rect.h / 2);
    }
};

}  // namespace

TEST_F(ScreenFitTest, TheMiddleFourThirdsShowWholeAtEveryShape) {
    build([&] { canvas = build::rootCanvas("Canvas_Main", 0); });
    GameObject* middle = build::node("Middle", canvas, {}, build::kSafeArea);
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        screen().setSize(s.width, s.height);
        frame();
        ui::ScreenBox box;
        ASSERT_TRUE(ui::screenBoxOf(*middle, box));
        EXPECT_GE(box.left, -0.5f);
        EXPECT_GE(box.top, -0.5f);
        EXPECT_LE(box.left + box.width, s.width + 0.5f);
        EXPECT_LE(box.top + box.height, s.height + 0.5f);
        // And it is as large as it can be: it touches two opposite edges.
        const bool fillsWidth = std::abs(box.width - static_cast<float>(s.width)) < 0.5f;
        const bool fillsHeight = std::abs(box.height - static_cast<float>(s.height)) < 0.5f;
        EXPECT_TRUE(fillsWidth || fillsHeight);
        // Landscape shapes always keep the stage's full height.
        if (s.width * 3 >= s.height * 4) {
            EXPECT_NEAR(canvas->transform().rect().h, 1080, 0.01f);
        }
    }
}

TEST_F(ScreenFitTest, AWideBackgroundCoversEveryLandscapeShapeOnItsOwn) {
    stage(build::kBackgroundSize);
    for (const Shape& s : kShapes) {
        if (s.width < s.height) continue;
        SCOPED_TRACE(s.name);
        screen().setSize(s.width, s.height);
        frame();
        if (s.width * 3 >= s.height * 4) {
            EXPECT_EQ(activeStrips(), 0);
        }
        EXPECT_TRUE(borderCovered());
    }
}

TEST_F(ScreenFitTest, APortraitWindowCarriesTheSkyUpAndTheMeadowDown) {
    stage(build::kBackgroundSize);
    screen().setSize(1080, 1920);
    frame();
    EXPECT_TRUE(borderCovered());
    GameObject* top = bg->find("Edge_Top");
    GameObject* bottom = bg->find("Edge_Bottom");
    ASSERT_TRUE(top && bottom);
    EXPECT_TRUE(top->activeInHierarchy());
    EXPECT_TRUE(bottom->activeInHierarchy());
    EXPECT_EQ(activeStrips(), 2);
    // The picture stays at its own size and place: the scene on it lines up.
    EXPECT_EQ(bg->transform().rect().size(), build::kBackgroundSize);
    EXPECT_EQ(bg->transform().anchoredPosition(), (Vec2{0, 0}));
    // The strips repeat the sky and the meadow, not the outline at the edge.
    EXPECT_EQ(stripColour(top), kSky);
    EXPECT_EQ(stripColour(bottom), kMeadow);
    // Back to landscape: the strips go away.
    screen().setSize(2400, 1080);
    frame();
    EXPECT_EQ(activeStrips(), 0);
    EXPECT_TRUE(borderCovered());
}

TEST_F(ScreenFitTest, ANarrowOrSmallPictureIsCarriedOnAtTheSidesAndCorners) {
    stage({1920, 1080});
    screen().setSize(2520, 1080);
    frame();
    EXPECT_TRUE(borderCovered());
    EXPECT_EQ(activeStrips(), 2);
    EXPECT_EQ(stripColour(bg->find("Edge_Left")), kMeadow);  // the middle of the column inside the outline

    engine.destroy(canvas);
    frame();
    stage({800, 400});
    screen().setSize(1920, 1080);
    frame();
    EXPECT_EQ(activeStrips(), 8);
    EXPECT_TRUE(borderCovered(3));
    EXPECT_EQ(stripColour(bg->find("Edge_TopLeft")), kSky);
    EXPECT_EQ(stripColour(bg->find("Edge_BottomRight")), kMeadow);
}

TEST_F(ScreenFitTest, TheStripsTakeTouchesExactlyWhenTheBackgroundDoes) {
    stage(build::kBackgroundSize);
    screen().setSize(1080, 1920);
    frame();
    auto hitAtTop = [] {
        auto hits = ui::raycastAll({540, 40});
        return hits.empty() || !hits.front().gameObject ? std::string() : hits.front().gameObject->name();
    };
    EXPECT_EQ(hitAtTop(), "Edge_Top");
    bg->getComponent<ui::Image>()->raycastTarget = false;
    bg->getComponent<BackgroundCover>()->Refresh();
    EXPECT_EQ(hitAtTop(), "");
}

namespace {

struct CornerCase {
    Vec2 anchor;
    Vec2 edgeGap;  // expected gap to the left/right and top/bottom edges it touches, UI units (-1: not touching)
};

}  // namespace

TEST_F(ScreenFitTest, CornerAndEdgeButtonsKeepTheirMarginAtEveryShape) {
    build([&] { canvas = build::rootCanvas("Canvas_Main", 0); });
    const CornerCase cases[] = {
        {build::kTopLeft, {40, 40}},    {build::kTopRight, {40, 40}}, {build::kBottomLeft, {40, 40}},
        {build::kBottomRight, {40, 40}}, {build::kTop, {-1, 40}},     {build::kLeft, {40, -1}},
    };
    std::vector<GameObject*> buttons;
    for (const CornerCase& c : cases) {
        GameObject* b = build::node("Button", canvas, {}, {120, 120});
        build::anchored(b, c.anchor);
        buttons.push_back(b);
    }
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        screen().setSize(s.width, s.height);
        frame();
        const float perUnit = static_cast<float>(s.height) / canvas->transform().rect().h;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const CornerCase& c = cases[i];
            ui::ScreenBox box;
            ASSERT_TRUE(ui::screenBoxOf(*buttons[i], box));
            EXPECT_NEAR(box.width, 120 * perUnit, 0.05f);
            const float right = static_cast<float>(s.width) - (box.left + box.width);
            const float bottom = static_cast<float>(s.height) - (box.top + box.height);
            if (c.edgeGap.x >= 0) {
                EXPECT_NEAR(c.anchor.x < 0.5f ? box.left : right, c.edgeGap.x * perUnit, 0.05f);
            } else {
                EXPECT_NEAR(box.center().x, s.width / 2.0f, 0.05f);
            }
            if (c.edgeGap.y >= 0) {
                EXPECT_NEAR(c.anchor.y > 0.5f ? box.top : bottom, c.edgeGap.y * perUnit, 0.05f);
            } else {
                EXPECT_NEAR(box.center().y, s.height / 2.0f, 0.05f);
            }
        }
    }
    // The pivot stays in the middle (a pressed button springs about its
    // middle), and an offset moves it further in.
    EXPECT_EQ(buttons[0]->transform().pivot(), (Vec2{0.5f, 0.5f}));
    build::anchored(buttons[0], build::kTopLeft, 20, {10, -30});
    EXPECT_EQ(buttons[0]->transform().anchoredPosition(), (Vec2{90, -110}));
}
