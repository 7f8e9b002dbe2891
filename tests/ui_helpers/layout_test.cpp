// Raising elements above the interface, sizing images by their sprites,
// stretching over the parent and turning to face a point.
#include "helpers_fixture.h"

#include "ui/helpers/MyUGUI.h"

using namespace fl;
using fltest::HelpersTest;
using fltest::expectNear;

// ToTop, ToTop2 and ToNormal run in turn on one item, so each block depends on the canvas state
// left by the block before it.
TEST_F(HelpersTest, ToTopGivesTheObjectItsOwnCanvasAboveTheInterface) {
    GameObject* root = canvas();
    GameObject* item = panel("Item", root);
    item->addComponent<ui::Image>();

    // The image alone has no sorting order to raise, so ToTop has to give the item a canvas of its
    // own.
    MyUGUI::ToTop(item);
    auto* own = item->getComponent<ui::Canvas>();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->overrideSorting);
    EXPECT_EQ(own->sortingOrder, 88);
    EXPECT_EQ(own->effectiveSortingOrder(), 88);
    EXPECT_EQ(item->getComponent<ui::GraphicRaycaster>(), nullptr) << "raising adds no touch receiver";

    MyUGUI::ToTop2(&item->transform());
    EXPECT_EQ(item->getComponents<ui::Canvas>().size(), 1u) << "the same canvas is reused";
    EXPECT_EQ(own->effectiveSortingOrder(), 102);

    // ToNormal keeps the canvas component and clears its override, so the effective order comes
    // from the root canvas again.
    MyUGUI::ToNormal(item, false);
    EXPECT_FALSE(own->overrideSorting);
    EXPECT_EQ(own->sortingOrder, 0);
    EXPECT_EQ(own->effectiveSortingOrder(), root->getComponent<ui::Canvas>()->sortingOrder)
        << "draws with the canvas above again";
    EXPECT_EQ(item->getComponent<ui::GraphicRaycaster>(), nullptr);

    // Raised once more so that the withRay form starts from an overriding canvas, not from one
    // that is already normal.
    MyUGUI::ToTop(item);
    MyUGUI::ToNormal(&item->transform(), true);
    EXPECT_FALSE(own->overrideSorting);
    EXPECT_NE(item->getComponent<ui::GraphicRaycaster>(), nullptr) << "withRay: its canvas takes touches itself";
}

// The position and scale differ from the defaults, so a canvas that took over the transform would
// show up in the checks below.
TEST_F(HelpersTest, ToTopLeavesAnObjectOutsideEveryCanvasAlone) {
    GameObject* loose = object("Loose", {2, 1, 0});
    loose->transform().setLocalScale({2, 2, 2});
    MyUGUI::ToTop(loose);
    MyUGUI::ToNormal(loose, true);
    // One frame passes before the checks, so a change made during the frame's own update would be
    // caught as well.
    frame();
    EXPECT_EQ(loose->getComponent<ui::Canvas>(), nullptr) << "it would have become a screen-filling root canvas";
    expectNear(loose->transform().position(), {2, 1, 0});
    expectNear(loose->transform().localScale(), {2, 2, 2});
    EXPECT_TRUE(log::contains("\"Loose\" is not under a canvas"));
}

namespace {

// One fitting example: the sprite's size in pixels, the rectangle before the call, the box to fit
// into and the size expected afterwards.
struct RectScaleCase {
    const char* what;
    int spriteW, spriteH;
    Vec2 rectBefore;
    int maxW, maxH;
    Vec2 expected;
};

// The scale is the smaller of maxW / spriteW and maxH / spriteH. For the 100 x 400 sprite in a 100
// x 100 box that is min(1, 0.25) = 0.25, which gives 25 x 100.
const RectScaleCase kRectScaleCases[] = {
    {"wide sprite, square box: full width", 200, 100, {200, 100}, 100, 100, {100, 50}},
    {"wide sprite, wider box: full height", 200, 100, {200, 100}, 300, 100, {200, 100}},
    {"tall sprite, square box: full height", 100, 400, {100, 400}, 100, 100, {25, 100}},
    {"same shape as the box", 100, 100, {30, 30}, 60, 60, {60, 60}},
    // The rectangle's old shape does not matter: the sprite's does.
    {"tall rectangle showing a wide sprite", 200, 100, {100, 300}, 100, 100, {100, 50}},
};

}  // namespace

TEST_F(HelpersTest, RectScaleFitsTheSpriteIntoTheBox) {
    GameObject* root = canvas();
    for (const RectScaleCase& c : kRectScaleCases) {
        SCOPED_TRACE(c.what);
        GameObject* o = panel("Picture", root, {}, c.rectBefore);
        o->addComponent<ui::Image>()->sprite = sprite(c.spriteW, c.spriteH);
        MyUGUI::RectScale(o, c.maxW, c.maxH);
        expectNear(o->transform().rect().size(), c.expected);
        // The small allowance covers float rounding; apart from that the result must not stick out
        // of the box on either side.
        EXPECT_LE(o->transform().rect().w, c.maxW + 1e-3f);
        EXPECT_LE(o->transform().rect().h, c.maxH + 1e-3f);
        destroy(o);
    }
}

// The sprite is 2:1 while the rectangle starts square. Width 120 gives height 120 * 150 / 300 =
// 60, and height 120 gives width 120 * 300 / 150 = 240.
TEST_F(HelpersTest, RectScaleWithWidthOrHeightKeepsTheSpriteShape) {
    GameObject* root = canvas();
    GameObject* o = panel("Picture", root, {}, {10, 10});
    o->addComponent<ui::Image>()->sprite = sprite(300, 150);
    MyUGUI::RectScaleWithWidth(o, 120);
    expectNear(o->transform().rect().size(), {120, 60});
    MyUGUI::RectScaleWithHeight(&o->transform(), 120);
    expectNear(o->transform().rect().size(), {240, 120});
}

// Two ways of lacking a sprite are covered: "Plain" has no image at all, "Empty" has an image
// whose sprite was not set.
TEST_F(HelpersTest, RectScaleWithoutASpriteChangesNothing) {
    GameObject* root = canvas();
    GameObject* plain = panel("Plain", root, {}, {40, 30});
    GameObject* empty = panel("Empty", root, {}, {40, 30});
    empty->addComponent<ui::Image>();
    for (GameObject* o : {plain, empty}) {
        MyUGUI::RectScale(o, 100, 100);
        MyUGUI::RectScaleWithWidth(o, 100);
        MyUGUI::RectScaleWithHeight(o, 100);
        expectNear(o->transform().rect().size(), {40, 30});
    }
    EXPECT_TRUE(log::contains("\"Plain\" has no image with a sprite"));
    EXPECT_TRUE(log::contains("\"Empty\" has no image with a sprite"));

    GameObject* ok = panel("Ok", root, {}, {40, 30});
    ok->addComponent<ui::Image>()->sprite = sprite(10, 10);
    // The sprite is fine here, but a box of zero width would give a scale of zero, so the old size
    // must stay.
    MyUGUI::RectScale(ok, 0, 100);
    expectNear(ok->transform().rect().size(), {40, 30}, "no box to fit into");
}

// Both variants stretch the panel the same way. They differ in the final scale, and the child's
// place is checked for ToFullScreen alone.
TEST_F(HelpersTest, ToFullScreenStretchesOverTheParentAndKeepsTheChildrenInPlace) {
    GameObject* root = canvas();
    GameObject* holder = panel("Holder", root, {0, 0}, {800, 600});
    for (bool second : {false, true}) {
        SCOPED_TRACE(second ? "ToFullScreen2" : "ToFullScreen");
        GameObject* p = panel("Panel", holder, {100, 50}, {300, 200});
        p->transform().setLocalScale({0.5f, 0.5f, 1});
        GameObject* kid = panel("Kid", p, {20, 10}, {10, 10});
        // The world position is taken before the call, because the child's local numbers have to
        // change to hold it in place once the panel moves and grows.
        const Vec3 kidBefore = kid->transform().position();

        if (second)
            MyUGUI::ToFullScreen2(&p->transform());
        else
            MyUGUI::ToFullScreen(p);
        Transform& t = p->transform();
        // Anchors at opposite corners with a zero size delta make the rectangle exactly as large
        // as its parent, whatever size it had.
        expectNear(t.anchorMin(), {0, 0});
        expectNear(t.anchorMax(), {1, 1});
        expectNear(t.sizeDelta(), {0, 0});
        expectNear(t.anchoredPosition(), {0, 0});
        expectNear(t.rect().size(), {800, 600}, "covers the parent");
        if (second) {
            expectNear(t.localScale(), {1.5f, 1.5f, 1.5f});
        } else {
            expectNear(t.localScale(), {1, 1, 1});
            expectNear(kid->transform().position(), kidBefore, 1e-4f);
            // Half-scale before: 20 UI units were 10 on the holder; plus the old offset.
            expectNear(kid->transform().anchoredPosition(), {110, 55});
        }
        destroy(p);
    }

    // This child of the canvas is created without a rectangle, so ToFullScreen has to convert it
    // before it can set anchors.
    GameObject* world = object("World", {1, 1, 0}, root);
    MyUGUI::ToFullScreen(world);
    EXPECT_TRUE(world->transform().isRect()) << "a rectangle is added when missing";
    expectNear(world->transform().rect().size(), {1920, 1080});
}

// The direction is taken in the xy plane and normalised. From (1, 1) to (0, 2) it is (-1, 1),
// which becomes (-0.7071, 0.7071) after dividing by the square root of 2.
TEST_F(HelpersTest, LookAtPointsTheUpAxisAtTheTarget) {
    GameObject* o = object("Arrow", {1, 1, 0});
    const std::pair<Vec3, Vec3> cases[] = {
        {{2, 1, 0}, {1, 0, 0}},    // right
        {{1, 0, 0}, {0, -1, 0}},   // below
        {{1, 3, 9}, {0, 1, 0}},    // above; the depth of the target is ignored
        {{0, 2, -4}, {-0.70710678f, 0.70710678f, 0}},
    };
    for (auto [target, up] : cases) {
        MyUGUI::LookAt(o, target);
        expectNear(o->transform().up(), up, 1e-4f);
    }
    // The overload taking two transforms aims at the target's position: (1, -5) lies straight
    // below (1, 1).
    GameObject* t = object("Target", {1, -5, 0});
    MyUGUI::LookAt(&o->transform(), &t->transform());
    expectNear(o->transform().up(), {0, -1, 0}, 1e-4f);

    // Turning right first gives a known direction to keep. The next target differs in depth alone,
    // so its direction in the plane has zero length and cannot define a turn.
    MyUGUI::LookAt(o, Vec3{2, 1, 0});
    MyUGUI::LookAt(o, Vec3{1, 1, 5});
    expectNear(o->transform().up(), {1, 0, 0}, 1e-4f, "a target on the spot leaves the turn as it was");
}
