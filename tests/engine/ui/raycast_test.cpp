// Which graphic a touch lands on: canvas order, draw order, and everything
// that lets touches through or keeps them out.
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "ui_fixture.h"

using namespace fl;
using namespace fl::ui;
using fltest::UiTest;

namespace {

std::vector<std::string> hitNames(Vec2 p) {
    std::vector<std::string> out;
    for (const RaycastHit& h : raycastAll(p))
        if (h.gameObject) out.push_back(h.gameObject->name());
    return out;
}

using Names = std::vector<std::string>;
const Vec2 kCentre{640, 360};

}  // namespace

TEST_F(UiTest, HitsFollowCanvasOrderThenSiblingOrder) {
    GameObject* a = canvas("A", 0);
    GameObject* popup = overrideCanvas("Popup", a, 5);
    image("PopupImg", popup);
    image("Back", a);
    image("Front", a);
    GameObject* b = canvas("B", 3);
    image("Mid", b);

    // The nested canvas draws at its own order 5, above B at 3, though it comes first in A.
    EXPECT_EQ(hitNames(kCentre), (Names{"PopupImg", "Mid", "Front", "Back"}));
    popup->getComponent<Canvas>()->sortingOrder = 1;
    EXPECT_EQ(hitNames(kCentre), (Names{"Mid", "PopupImg", "Front", "Back"}));
    // Without override it draws with A, in tree order (first child: at the bottom).
    popup->getComponent<Canvas>()->overrideSorting = false;
    EXPECT_EQ(hitNames(kCentre), (Names{"Mid", "Front", "Back", "PopupImg"}));
    // The later sibling is on top.
    a->find("Back")->transform().setAsLastSibling();
    EXPECT_EQ(hitNames(kCentre), (Names{"Mid", "Back", "Front", "PopupImg"}));
    // Equal orders: tree order of the root canvases.
    b->getComponent<Canvas>()->sortingOrder = 0;
    EXPECT_EQ(topHit(kCentre), "Mid");
    a->transform().setAsLastSibling();
    EXPECT_EQ(topHit(kCentre), "Back");
}

TEST_F(UiTest, OnlyTheRectangleAsDrawnIsHit) {
    GameObject* root = canvas("Canvas");
    GameObject* bar = image("Bar", root, {}, {600, 60});  // 400 x 40 pixels at 1280x720
    struct Case {
        const char* what;
        Vec3 euler;
        Vec3 scale;
        Vec2 point;
        bool hit;
    };
    const Case cases[] = {
        {"flat, along the bar", {0, 0, 0}, {1, 1, 1}, {640 + 150, 360}, true},
        {"flat, above the bar", {0, 0, 0}, {1, 1, 1}, {640, 360 - 100}, false},
        {"turned upright, above the middle", {0, 0, 90}, {1, 1, 1}, {640, 360 - 150}, true},
        {"turned upright, where the bar was", {0, 0, 90}, {1, 1, 1}, {640 + 150, 360}, false},
        {"scaled down to half", {0, 0, 0}, {0.5f, 1, 1}, {640 + 150, 360}, false},
        {"scaled down to half, inside", {0, 0, 0}, {0.5f, 1, 1}, {640 + 90, 360}, true},
        {"tipped 60 about x: half as tall", {60, 0, 0}, {1, 1, 1}, {640, 360 - 15}, false},
        {"tipped 60 about x, inside", {60, 0, 0}, {1, 1, 1}, {640, 360 - 8}, true},
        {"flipped about y: still hit", {0, 180, 0}, {1, 1, 1}, {640 - 150, 360}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bar->transform().setLocalEulerAngles(c.euler);
        bar->transform().setLocalScale(c.scale);
        EXPECT_EQ(topHit(c.point), c.hit ? "Bar" : "");
    }
}

TEST_F(UiTest, WhatLetsATouchThroughToTheGraphicBelow) {
    GameObject* root = canvas("Canvas");
    image("Below", root);
    GameObject* panel = GameObject::createUI("Panel", root);
    panel->transform().stretchToParent();
    GameObject* above = image("Above", panel);
    ASSERT_EQ(topHit(kCentre), "Above");

    struct Case {
        const char* what;
        std::function<void()> apply, undo;
    };
    CanvasGroup* group = nullptr;
    const Case cases[] = {
        {"raycast target off",
         [&] { above->getComponent<Image>()->raycastTarget = false; },
         [&] { above->getComponent<Image>()->raycastTarget = true; }},
        {"a group above that lets touches through",
         [&] { group = panel->addComponent<CanvasGroup>(), group->blocksRaycasts = false; },
         [&] { destroy(group); }},
        {"the object inactive", [&] { above->setActive(false); }, [&] { above->setActive(true); }},
        {"the graphic disabled",
         [&] { above->getComponent<Image>()->setEnabled(false); },
         [&] { above->getComponent<Image>()->setEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.apply();
        EXPECT_EQ(topHit(kCentre), "Below");
        c.undo();
        EXPECT_EQ(topHit(kCentre), "Above");
    }
    // A touch-blocking group that ignores a see-through parent group takes touches again.
    auto* outer = panel->addComponent<CanvasGroup>();
    outer->blocksRaycasts = false;
    auto* inner = above->addComponent<CanvasGroup>();
    inner->ignoreParentGroups = true;
    EXPECT_EQ(topHit(kCentre), "Above");
    inner->ignoreParentGroups = false;
    EXPECT_EQ(topHit(kCentre), "Below");
}

TEST_F(UiTest, CanvasesWithoutARaycasterOrDisabledTakeNoTouches) {
    GameObject* root = canvas("Canvas", 0);
    image("Base", root);
    GameObject* popup = overrideCanvas("Popup", root, 10);
    image("PopupImg", popup);
    EXPECT_EQ(topHit(kCentre), "PopupImg");

    // Removing the popup's raycaster stops its touches; the base canvas's own does not cover it.
    destroy(popup->getComponent<GraphicRaycaster>());
    EXPECT_EQ(topHit(kCentre), "Base");
    // A nested canvas that draws with its parent uses the parent's raycaster.
    popup->getComponent<Canvas>()->overrideSorting = false;
    EXPECT_EQ(topHit(kCentre), "PopupImg");
    // A disabled canvas hides its whole subtree.
    popup->getComponent<Canvas>()->setEnabled(false);
    EXPECT_EQ(topHit(kCentre), "Base");
    root->getComponent<Canvas>()->setEnabled(false);
    EXPECT_EQ(topHit(kCentre), "");
    root->getComponent<Canvas>()->setEnabled(true);
    destroy(root->getComponent<GraphicRaycaster>());
    EXPECT_EQ(topHit(kCentre), "");
}

TEST_F(UiTest, AMaskKeepsTouchesOutsideItFromItsChildren) {
    GameObject* root = canvas("Canvas");
    GameObject* viewport = image("Viewport", root, {}, {300, 300});
    viewport->addComponent<RectMask>();
    image("Inside", viewport, {0, 0}, {100, 100});
    image("Sticking out", viewport, {0, 300}, {100, 400});  // from 100 to 500 units up; the viewport ends at 150
    EXPECT_EQ(topHit({640, 360}), "Inside");
    EXPECT_EQ(topHit({640, 360 - 120 * 2 / 3.0f}), "Sticking out");  // inside the viewport
    EXPECT_EQ(topHit({640, 360 - 200 * 2 / 3.0f}), "");              // past its top: clipped away
    viewport->getComponent<RectMask>()->setEnabled(false);
    EXPECT_EQ(topHit({640, 360 - 200 * 2 / 3.0f}), "Sticking out");
}
