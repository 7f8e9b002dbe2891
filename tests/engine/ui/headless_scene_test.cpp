// A small scene drawn through the whole pipeline on the headless renderer:
// rotations, a flip about x, a tint, a faded group, a Chinese text and a
// world sprite between two canvases, checked pixel by pixel.
#include "engine/render/renderer.h"
#include "engine/render/sprites.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

#include <cstdlib>

using namespace fl;
using namespace fl::ui;
using fltest::UiTest;

namespace {

const Rgba8 kBackground{200, 200, 200, 255};

::testing::AssertionResult near(Rgba8 got, Rgba8 want, int tolerance = 4) {
    auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b))
        return ::testing::AssertionFailure() << "rgb(" << int(got.r) << "," << int(got.g) << "," << int(got.b)
                                             << ") is not rgb(" << int(want.r) << "," << int(want.g) << ","
                                             << int(want.b) << ")";
    return ::testing::AssertionSuccess();
}

GameObject* spriteImage(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 pos, Vec2 size) {
    GameObject* o = GameObject::createUI(name, parent);
    o->transform().setSizeDelta(size);
    o->transform().setAnchoredPosition(pos);
    auto* img = o->addComponent<Image>();
    img->sprite = loadSprite(sprite);
    EXPECT_FALSE(img->sprite.empty()) << sprite;
    return o;
}

}  // namespace

// At 640 x 360 the canvas is 1920 x 1080 units: three units to a pixel, and
// the world shows 33.3 pixels per unit around the centre (320, 180).
TEST_F(UiTest, TheFixtureSceneDrawsWhereAndHowItShould) {
    screen().setSize(640, 360);
    auto renderer = createHeadlessRenderer(640, 360);
    ASSERT_TRUE(renderer);
    setRenderer(renderer.get());

    GameObject* back = canvas("Back", 0);
    // A red bar 120 x 30 pixels turned upright, centred at (120, 113).
    GameObject* bar = spriteImage("Bar", back, "ui_test/bar", {-600, 200}, {360, 90});
    bar->transform().setLocalEulerAngles({0, 0, 90});
    // Green over blue, 120 x 80 pixels, tipped 120 degrees about x: upside down and half as tall, at (253, 113).
    GameObject* flip = spriteImage("Flip", back, "ui_test/two_tone", {-200, 200}, {360, 240});
    flip->transform().setLocalEulerAngles({120, 0, 0});
    // White tinted orange, 80 pixels, at (387, 113).
    spriteImage("Tint", back, "ui_test/white", {200, 200}, {240, 240})->getComponent<Image>()->color = Color(1, 0.6f, 0);
    // Red at half opacity through a group, at (520, 113).
    GameObject* group = GameObject::createUI("Faded", back);
    group->addComponent<CanvasGroup>()->alpha = 0.5f;
    spriteImage("Red", group, "ui_test/white", {600, 200}, {240, 240})->getComponent<Image>()->color = Color(1, 0, 0);
    // Blue under the world sprite, 80 pixels at (220, 230).
    spriteImage("Under", back, "ui_test/white", {-300, -150}, {240, 240})->getComponent<Image>()->color = Color(0, 0, 1);
    // A Chinese text in a box 600 x 240 units (200 x 80 pixels) centred at (450, 250).
    GameObject* label = GameObject::createUI("Label", back);
    label->transform().setSizeDelta({600, 240});
    label->transform().setAnchoredPosition({390, -210});
    auto* text = label->addComponent<Text>();
    text->text = "童话小镇";
    text->fontSize = 120;
    text->alignment = Alignment::MiddleCenter;
    text->color = Color(0, 0, 0.4f);

    // The world sprite: a green square one unit (33 pixels) wide at (220, 230), order 5.
    GameObject* tree = GameObject::create("Tree");
    auto* sr = tree->addComponent<SpriteRenderer>();
    sr->sprite = loadSprite("ui_test/white");
    sr->sprite.pixelsPerUnit = 40;
    sr->color = Color(0, 0.8f, 0);
    sr->sortingOrder = 5;
    tree->transform().setPosition({-3, -1.5f, 0});
    // Magenta over its right edge on a canvas at order 10, 20 pixels at (240, 230).
    GameObject* front = canvas("Front", 10);
    spriteImage("Over", front, "ui_test/white", {-240, -150}, {60, 60})->getComponent<Image>()->color = Color(1, 0, 1);

    renderer->beginFrame(kBackground);
    frame();
    renderer->endFrame();
    const Picture shot = renderer->readPixels();
    ASSERT_FALSE(shot.empty());
    ASSERT_TRUE(savePng(shot, "ui_headless_scene.png"));

    struct Probe {
        const char* what;
        int x, y;
        Rgba8 want;
    };
    const Rgba8 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    const Probe probes[] = {
        {"upright bar, above its middle", 120, 113 - 45, red},
        {"upright bar, below its middle", 120, 113 + 45, red},
        {"beside the upright bar, where it lay", 120 + 45, 113, kBackground},
        {"flipped: blue on top", 253, 113 - 10, blue},
        {"flipped: green below", 253, 113 + 10, green},
        {"flipped and squashed: nothing further up", 253, 113 - 30, kBackground},
        {"tinted white", 387, 113, Rgba8{255, 153, 0, 255}},
        {"half-transparent red over grey", 520, 113, Rgba8{228, 100, 100, 255}},
        {"beside the faded square", 520 + 50, 113, kBackground},
        {"blue canvas image, clear of the sprite", 190, 230, blue},
        {"world sprite above the order-0 canvas", 212, 230, Rgba8{0, 204, 0, 255}},
        {"order-10 canvas above the world sprite", 240, 230, Rgba8{255, 0, 255, 255}},
        {"nothing at the top-left corner", 5, 5, kBackground},
    };
    for (const Probe& p : probes) EXPECT_TRUE(near(shot.pixel(p.x, p.y), p.want)) << p.what << " at " << p.x << "," << p.y;

    // The text: dark glyph pixels inside its box, none around it.
    if (textFontAvailable()) {
        int inside = 0, outside = 0;
        for (int y = 200; y < 300; ++y)
            for (int x = 330; x < 580; ++x) {
                const Rgba8 c = shot.pixel(x, y);
                const bool ink = c.r < 100 && c.g < 100;
                const bool inBox = x >= 350 && x < 550 && y >= 210 && y < 290;
                (inBox ? inside : outside) += ink ? 1 : 0;
            }
        EXPECT_GT(inside, 500);
        EXPECT_EQ(outside, 0);
    }
    setRenderer(nullptr);
}
