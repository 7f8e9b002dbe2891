// What the frame's draw list holds: which part of a filled image, the order
// of canvases and world sprites, effective alpha, clipping, and texts.
#include "engine/render/picture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

#include <algorithm>
#include <limits>

using namespace fl;
using namespace fl::ui;
using fltest::UiTest;

namespace {

// Each call makes a picture of its own, so a test can tell sprites apart by the picture's address
// even when the colours are equal.
Sprite solidSprite(Rgba8 c, int w = 100, int h = 100) { return Sprite::whole(std::make_shared<const Picture>(w, h, c)); }

// A bounding box that starts inside out, so the first point added sets all four sides. The default
// of y0 reads x0 and that of y1 reads x1, so the order of the fields matters; the case tables also
// rely on it when they list x0, y0, x1, y1. A box that got no points stays inside out and fails
// expectBox.
struct Box {
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = std::numeric_limits<float>::lowest(), y1 = x1;
    void add(Vec2 p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
};

// The screen and texture extents of one command's triangles.
void extents(const DrawList& l, const DrawCommand& c, Box& screen, Box& uv) {
    // Goes through the indices, not the vertices, so that only vertices used by this command's
    // triangles count. Vertices shared between triangles are added again, which does not change
    // the box.
    for (std::uint32_t i = c.firstIndex; i < c.firstIndex + c.indexCount; ++i) {
        const Vertex& v = l.vertices()[l.indices()[i]];
        screen.add(v.position);
        uv.add(v.uv);
    }
}

// The tolerance is the caller's, as the units differ: about half a pixel on the screen, far less
// for texture coordinates that run from 0 to 1.
void expectBox(const Box& b, float x0, float y0, float x1, float y1, float eps) {
    EXPECT_NEAR(b.x0, x0, eps);
    EXPECT_NEAR(b.y0, y0, eps);
    EXPECT_NEAR(b.x1, x1, eps);
    EXPECT_NEAR(b.y1, y1, eps);
}

// The vertex that the command's first index points to, not simply the first in the list. The
// command must exist and have at least one index.
const Vertex& firstVertex(const DrawList& l, std::size_t command) {
    return l.vertices()[l.indices()[l.commands()[command].firstIndex]];
}

}  // namespace

TEST_F(UiTest, AFilledImageDrawsOnlyItsFilledPartAndFollowsChangesAtRunTime) {
    GameObject* root = canvas("Canvas");
    auto* img = image("Bar", root, {}, {300, 300})->getComponent<Image>();  // 200 x 200 pixels at (540, 260)
    img->sprite = solidSprite(Rgba8{255, 0, 0, 255});
    img->imageType = ImageType::Filled;
    struct Case {
        const char* what;
        FillMethod method;
        FillOrigin origin;
        float amount;
        Box screen, uv;
    };
    // Screen boxes are in pixels with y downwards, and the texture box is cut by the same share. A
    // quarter from the left keeps 50 of 200 pixels, 540 to 590, and u from 0 to 0.25. Half from
    // the bottom keeps y from 360 to 460 and v from 0.5 to 1. Half a turn from the bottom runs
    // clockwise through the left side, so the left half remains.
    const Case cases[] = {
        {"a quarter from the left", FillMethod::Horizontal, FillOrigin::Left, 0.25f, {540, 260, 590, 460}, {0, 0, 0.25f, 1}},
        {"a quarter from the right", FillMethod::Horizontal, FillOrigin::Right, 0.25f, {690, 260, 740, 460}, {0.75f, 0, 1, 1}},
        {"half from the bottom", FillMethod::Vertical, FillOrigin::Bottom, 0.5f, {540, 360, 740, 460}, {0, 0.5f, 1, 1}},
        {"half from the top", FillMethod::Vertical, FillOrigin::Top, 0.5f, {540, 260, 740, 360}, {0, 0, 1, 0.5f}},
        {"half a turn from the bottom", FillMethod::Radial360, FillOrigin::Bottom, 0.5f, {540, 260, 640, 460}, {0, 0, 0.5f, 1}},
        {"all of it", FillMethod::Vertical, FillOrigin::Top, 1.0f, {540, 260, 740, 460}, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillAmount = c.amount;
        // The same image is changed from case to case; the draw list shows the change only once a
        // new frame has been built.
        frame();
        const DrawList& l = frameDrawList();
        // Stops the test here if there is no command, since the next lines read the first one.
        ASSERT_EQ(l.commands().size(), 1u);
        Box screen, uv;
        extents(l, l.commands()[0], screen, uv);
        expectBox(screen, c.screen.x0, c.screen.y0, c.screen.x1, c.screen.y1, 0.5f);
        expectBox(uv, c.uv.x0, c.uv.y0, c.uv.x1, c.uv.y1, 1e-3f);
    }
    // With nothing filled the image adds no command at all, not an empty one.
    img->fillAmount = 0;
    frame();
    EXPECT_TRUE(frameDrawList().empty());
    img->imageType = ImageType::Simple;  // the amount matters to filled images only
    frame();
    EXPECT_EQ(frameDrawList().commands().size(), 1u);
}

TEST_F(UiTest, CanvasesAndWorldSpritesDrawBySortingOrderThenTreeOrder) {
    const Sprite red = solidSprite({255, 0, 0, 255}), green = solidSprite({0, 255, 0, 255}),
                 blue = solidSprite({0, 0, 255, 255}), white = solidSprite({255, 255, 255, 255});
    // Made first but sorted above Bottom, so that creation order alone would give the wrong
    // answer.
    GameObject* top = canvas("Top", 6);
    image("B", top)->getComponent<Image>()->sprite = blue;
    GameObject* bottom = canvas("Bottom", 4);
    image("A", bottom)->getComponent<Image>()->sprite = red;
    // Nested in Bottom, yet its own order of 7 lifts it above Top's 6. It also sits between A and
    // A2 in the tree without splitting them in the list.
    GameObject* popup = overrideCanvas("Popup", bottom, 7);
    image("P", popup)->getComponent<Image>()->sprite = white;
    image("A2", bottom)->getComponent<Image>()->sprite = red;
    GameObject* world = GameObject::create("Tree");
    auto* sr = world->addComponent<SpriteRenderer>();
    sr->sprite = green;
    sr->sortingOrder = 5;
    frame();
    // Reads the draw order back as picture addresses. The sprites above keep the pictures alive,
    // so the addresses stay valid for comparing.
    auto textures = [] {
        std::vector<const Picture*> out;
        for (const DrawCommand& c : frameDrawList().commands()) out.push_back(c.texture.get());
        return out;
    };
    // By order: A and A2 at 4, the tree at 5, B at 6, P at 7. A and A2 share a picture but still
    // make two commands.
    EXPECT_EQ(textures(), (std::vector<const Picture*>{red.picture.get(), red.picture.get(), green.picture.get(),
                                                        blue.picture.get(), white.picture.get()}));
    sr->sortingOrder = 6;  // equal to Top's: tree order puts the later root (the tree) above
    frame();
    EXPECT_EQ(textures()[3], green.picture.get());
    // Below both canvases, so the tree is now drawn first.
    sr->sortingOrder = -1;
    frame();
    EXPECT_EQ(textures()[0], green.picture.get());
}

TEST_F(UiTest, AWorldSpriteSitsAtItsTransformAtItsPixelsPerUnitAndFlips) {
    GameObject* o = GameObject::create("Sprite");
    auto* sr = o->addComponent<SpriteRenderer>();
    // 150 x 75 picture pixels at 100 to the world unit.
    sr->sprite = solidSprite({255, 255, 255, 255}, 150, 75);  // 1.5 x 0.75 world units
    o->transform().setPosition({3, 1, 0});
    frame();
    const View view = mainView();
    const Vec2 c = view.worldToScreen({3, 1, 0});
    // Screen pixels per world unit, not the sprite's own scale. At 1280 x 720 the view is 10.8
    // units high, which gives about 66.7, so the sprite covers 100 x 50 pixels around c.
    const float ppu = view.pixelsPerWorldUnit();
    Box screen, uv;
    extents(frameDrawList(), frameDrawList().commands()[0], screen, uv);
    expectBox(screen, c.x - 0.75f * ppu, c.y - 0.375f * ppu, c.x + 0.75f * ppu, c.y + 0.375f * ppu, 0.5f);
    // The picture's top-left corner: on the left, at the top; flipped about x and y it moves across.
    EXPECT_NEAR(firstVertex(frameDrawList(), 0).position.x, c.x - 0.75f * ppu, 0.5f);
    EXPECT_NEAR(firstVertex(frameDrawList(), 0).position.y, c.y - 0.375f * ppu, 0.5f);
    // Flipping moves the first vertex to the opposite corner, while the sprite's centre stays at
    // c.
    sr->flipX = true;
    sr->flipY = true;
    frame();
    EXPECT_NEAR(firstVertex(frameDrawList(), 0).position.x, c.x + 0.75f * ppu, 0.5f);
    EXPECT_NEAR(firstVertex(frameDrawList(), 0).position.y, c.y + 0.375f * ppu, 0.5f);
}

// The image's own alpha of 0.8 is multiplied by that of the groups above it, up to and including
// one that ignores its parents. In vertex alpha: 0.8 * 255 = 204, 0.8 * 0.5 * 0.5 * 255 = 51, and
// with the outer group ignored 0.8 * 0.5 * 255 = 102.
TEST_F(UiTest, AlphaMultipliesThroughNestedGroupsAndInvisibleThingsAreSkipped) {
    GameObject* root = canvas("Canvas");
    GameObject* outer = GameObject::createUI("Outer", root);
    GameObject* inner = GameObject::createUI("Inner", outer);
    GameObject* img = image("Img", inner);
    auto* image = img->getComponent<Image>();
    image->sprite = solidSprite({255, 255, 255, 255});
    image->color = Color(1, 1, 1, 0.8f);
    auto* g1 = outer->addComponent<CanvasGroup>();
    auto* g2 = inner->addComponent<CanvasGroup>();
    struct Case {
        const char* what;
        float outerAlpha, innerAlpha;
        bool innerIgnoresParents;
        int expected;  // vertex alpha, 0: nothing drawn
    };
    const Case cases[] = {
        {"no fading", 1, 1, false, 204},
        {"two halves multiply", 0.5f, 0.5f, false, 51},
        {"the inner one ignores the outer", 0.5f, 0.5f, true, 102},
        {"a transparent group hides it", 0, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g1->alpha = c.outerAlpha;
        g2->alpha = c.innerAlpha;
        g2->ignoreParentGroups = c.innerIgnoresParents;
        frame();
        if (c.expected == 0) {
            EXPECT_TRUE(frameDrawList().empty());
            // Nothing was drawn, so there is no vertex to read.
            continue;
        }
        ASSERT_EQ(frameDrawList().commands().size(), 1u);
        EXPECT_NEAR(firstVertex(frameDrawList(), 0).color.a, c.expected, 1);
        // The helper includes the image's own colour alpha, not just the groups, so it must agree
        // with the vertex.
        EXPECT_NEAR(effectiveAlpha(*img), c.expected / 255.0f, 0.01f);
    }
    // The last case left the outer group transparent. It is made visible again so that only the
    // missing sprite can explain the empty list.
    g1->alpha = 1;
    image->sprite = Sprite{};
    frame();
    EXPECT_TRUE(frameDrawList().empty());
}

TEST_F(UiTest, ThingsUnderAMaskAreClippedToItOnTheScreen) {
    GameObject* root = canvas("Canvas");
    GameObject* viewport = image("Viewport", root, {}, {300, 300});  // 200 x 200 pixels
    // Clips what lies under the viewport in the tree; the second image is a child of the canvas
    // and gets no clip.
    viewport->addComponent<RectMask>();
    image("Inside", viewport)->getComponent<Image>()->sprite = solidSprite({255, 0, 0, 255});
    image("Outside", root, {600, 0})->getComponent<Image>()->sprite = solidSprite({0, 0, 255, 255});
    frame();
    const auto& cmds = frameDrawList().commands();
    ASSERT_EQ(cmds.size(), 2u);  // the viewport's own image has no sprite
    ASSERT_TRUE(cmds[0].clip.has_value());
    // The clip is a position and a size in screen pixels: 300 UI units are 200 pixels, centred on
    // (640, 360).
    EXPECT_EQ(*cmds[0].clip, (PixelRect{540, 260, 200, 200}));
    EXPECT_FALSE(cmds[1].clip.has_value());
}

TEST_F(UiTest, ATextIsRenderedOnceAndAgainOnlyWhenItsPixelsChange) {
    // The checks below need real glyphs, so without a suitable font the test is skipped instead of
    // failing.
    if (!textFontAvailable()) GTEST_SKIP() << "no font with Chinese glyphs";
    GameObject* root = canvas("Canvas");
    GameObject* go = GameObject::createUI("Label", root);
    go->transform().setSizeDelta({600, 200});
    auto* text = go->addComponent<Text>();
    text->text = "你好, Fairyland";
    text->fontSize = 48;
    frame();
    ASSERT_EQ(frameDrawList().commands().size(), 1u);
    const Picture* first = frameDrawList().commands()[0].texture.get();
    ASSERT_NE(first, nullptr);
    // 48 UI units are 32 pixels at this scale, and a line of about 1.2 times that is 38.4 high.
    // The wide tolerance leaves room for differences between fonts.
    EXPECT_NEAR(first->height(), 48 * 2 / 3.0f * 1.2f, 12);  // rendered at the canvas's scale
    text->color = Color(1, 0, 0, 0.5f);  // a tint: the same picture
    frame();
    EXPECT_EQ(frameDrawList().commands()[0].texture.get(), first);
    // The colour travels in the vertices, so it can change without rendering the text again. Alpha
    // 0.5 becomes 127.5, rounded to 128.
    EXPECT_EQ(firstVertex(frameDrawList(), 0).color, (Rgba8{255, 0, 0, 128}));
    text->text = "再见";
    frame();
    EXPECT_NE(frameDrawList().commands()[0].texture.get(), first);
    // An empty text adds no command.
    text->text.clear();
    frame();
    EXPECT_TRUE(frameDrawList().empty());
}

TEST_F(UiTest, NativeSizesAspectAndRawPictures) {
    GameObject* root = canvas("Canvas");
    GameObject* o = image("Img", root, {}, {300, 300});  // 200 x 200 pixels at (540, 260)
    auto* img = o->getComponent<Image>();
    img->sprite = solidSprite({255, 255, 255, 255}, 120, 60);
    // The 2:1 picture is limited by the width of the 200 x 200 box: it becomes 200 x 100, with 50
    // pixels left free above and below.
    img->preserveAspect = true;
    frame();
    Box screen, uv;
    extents(frameDrawList(), frameDrawList().commands()[0], screen, uv);
    expectBox(screen, 540, 310, 740, 410, 0.5f);  // 2:1 fitted inside, centred
    // One picture pixel becomes one UI unit, whatever the screen scale.
    img->setNativeSize();
    EXPECT_EQ(o->transform().rect().size(), (Vec2{120, 60}));
    img->sprite = Sprite{};
    // Cleared so that the message found below can only come from the next call.
    log::clear();
    img->setNativeSize();
    EXPECT_TRUE(log::contains("no sprite to take a native size from"));
    EXPECT_EQ(o->transform().rect().size(), (Vec2{120, 60}));
    destroy(img);

    GameObject* shot = GameObject::createUI("Shot", root);
    auto* raw = shot->addComponent<RawImage>();
    // 100 x 100, checked next, is the size the object was created with.
    raw->setNativeSize();  // nothing yet: logged, unchanged
    EXPECT_EQ(shot->transform().rect().size(), (Vec2{100, 100}));
    raw->texture = std::make_shared<const Picture>(90, 30, Rgba8{0, 0, 255, 255});
    // Position, then size: the right half of the picture. The native size still comes from the
    // whole picture, 90 x 30 and not 45 x 30.
    raw->uvRect = RectF{0.5f, 0, 0.5f, 1};
    raw->setNativeSize();
    EXPECT_EQ(shot->transform().rect().size(), (Vec2{90, 30}));
    frame();
    ASSERT_EQ(frameDrawList().commands().size(), 1u);
    EXPECT_EQ(frameDrawList().commands()[0].texture, raw->texture);
    Box s2, uv2;
    extents(frameDrawList(), frameDrawList().commands()[0], s2, uv2);
    expectBox(uv2, 0.5f, 0, 1, 1, 1e-5f);
    // 90 x 30 UI units are 60 x 20 pixels at two thirds of a pixel per unit, centred on the
    // screen.
    expectBox(s2, 640 - 30, 360 - 10, 640 + 30, 360 + 10, 0.5f);
}

TEST_F(UiTest, AScalerThatCannotScaleSaysSoOnceAndUsesOne) {
    GameObject* root = canvas("Canvas");
    // A reference width of 0 gives no usable ratio to the screen's width.
    root->getComponent<CanvasScaler>()->referenceResolution = {0, 1080};
    // Several frames, to show that the message is logged once and not again with each frame.
    frame(3);
    EXPECT_EQ(log::count("cannot scale the screen"), 1u);
    // At a scale of 1 a UI unit is one pixel, so the canvas has the size of the screen.
    EXPECT_EQ(root->transform().rect().size(), (Vec2{1280, 720}));
}
