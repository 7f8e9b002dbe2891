// Screen pixels, the world and canvas rectangles, at landscape and portrait
// screen sizes: one UI unit is always 0.01 world unit.
#include "ui_fixture.h"

using namespace fl;
using namespace fl::ui;
using fltest::UiTest;

namespace {

void expectNear(Vec2 a, Vec2 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}
void expectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct ScreenCase {
    int width, height;
    float match;
    Vec2 canvasSize;  // UI units
    Vec2 safeArea{};  // none
};

const ScreenCase kScreens[] = {
    {1280, 720, 1.0f, {1920, 1080}},       // landscape: the reference fits exactly
    {720, 1280, 1.0f, {607.5f, 1080}},     // portrait matched on height
    {720, 1280, 0.0f, {1920, 3413.333f}},  // portrait matched on width
    // A 4:3 middle that must always show: the landscape shapes keep the
    // height match, narrower ones shrink until the middle fits their width.
    {1280, 960, 1.0f, {1440, 1080}, {1440, 1080}},
    {2520, 1080, 1.0f, {2520, 1080}, {1440, 1080}},
    {1000, 1000, 1.0f, {1440, 1440}, {1440, 1080}},
    {1080, 1920, 1.0f, {1440, 2560}, {1440, 1080}},
    // A safe area taller than the reference shrinks a wide screen too.
    {1920, 1080, 1.0f, {2400, 1350}, {1000, 1350}},
};

}  // namespace

TEST_F(UiTest, RootCanvasAndCameraFollowTheScreenWithTheHundredthRule) {
    GameObject* root = canvas("Canvas");
    GameObject* item = image("Item", root, {300, 200}, {100, 50});
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match << " safe "
                                        << c.safeArea.x << "x" << c.safeArea.y);
        root->getComponent<CanvasScaler>()->matchWidthOrHeight = c.match;
        root->getComponent<CanvasScaler>()->safeArea = c.safeArea;
        screen().setSize(c.width, c.height);
        refreshCanvases();

        const Transform& t = root->transform();
        expectNear(t.rect().size(), c.canvasSize, 0.01f);
        expectNear(t.lossyScale(), {0.01f, 0.01f, 0.01f});
        expectNear(t.position(), {0, 0, 0});

        const View view = mainView();
        EXPECT_NEAR(view.halfHeight, c.canvasSize.y * 0.005f, 1e-3f);
        EXPECT_NEAR(view.halfWidth(), c.canvasSize.x * 0.005f, 1e-3f);
        // Screen corners and centre in the world (y up).
        expectNear(view.screenToWorld({0, 0}), {-view.halfWidth(), view.halfHeight, 0});
        expectNear(view.screenToWorld({float(c.width), float(c.height)}), {view.halfWidth(), -view.halfHeight, 0});
        expectNear(view.screenToWorld({c.width / 2.0f, c.height / 2.0f}), {0, 0, 0});

        // 300 x 200 UI units from the centre are 3 x 2 world units, wherever it is shown.
        expectNear(item->transform().position(), {3.0f, 2.0f, 0});
        const Vec2 onScreen = view.worldToScreen(item->transform().position());
        const float pixelsPerUi = c.height / c.canvasSize.y;
        expectNear(onScreen, {c.width / 2.0f + 300 * pixelsPerUi, c.height / 2.0f - 200 * pixelsPerUi}, 0.01f);
        expectNear(screenCenter(item), onScreen, 0.01f);
        expectNear(view.screenToWorld(onScreen), {3.0f, 2.0f, 0});

        // Screen back to the canvas's own units.
        Vec2 local;
        ASSERT_TRUE(screenToLocalPointInRectangle(t, onScreen, local));
        expectNear(local, {300, 200}, 0.01f);
        ASSERT_TRUE(worldToLocalPointInRectangle(t, {3.0f, 2.0f, 0}, local));
        expectNear(local, {300, 200}, 0.01f);
        expectNear(localPointToScreen(t, {300, 200}), onScreen, 0.01f);
        const auto corners = screenCornersOnCanvas(t);
        const Vec2 half = c.canvasSize * 0.5f;
        expectNear(corners[0], {-half.x, -half.y}, 0.05f);
        expectNear(corners[2], {half.x, half.y}, 0.05f);
        const auto world = view.screenCornersInWorld();
        expectNear(world[1], {-view.halfWidth(), view.halfHeight, 0});
    }
}

// An overlay kept from scene to scene (the loader, drawn above) may scale on
// a reference of its own: the camera follows the scene's canvas, drawn
// lowest, and the overlay still fills the screen and takes touches where it
// is drawn.
TEST_F(UiTest, TheCameraFollowsTheLowestCanvasAndAnOverlayOfAnotherScaleStillFillsTheScreen) {
    screen().setSize(1080, 1920);
    GameObject* overlay = canvas("Overlay", 1000);
    overlay->getComponent<CanvasScaler>()->referenceResolution = {1080, 1920};
    overlay->getComponent<CanvasScaler>()->matchWidthOrHeight = 0;
    GameObject* cover = image("Cover", overlay, {0, 0}, {0, 0});
    cover->transform().setAnchors({0, 0}, {1, 1});
    GameObject* corner = image("Corner", overlay, {-440, 860}, {200, 200});  // 100 from the top-left corner
    GameObject* scene = canvas("Scene", 0);
    scene->getComponent<CanvasScaler>()->safeArea = {1440, 1080};
    GameObject* item = image("Item", scene, {600, 0}, {100, 100});
    refreshCanvases();

    EXPECT_EQ(cameraCanvas(), scene->getComponent<Canvas>());
    expectNear(scene->transform().rect().size(), {1440, 2560}, 0.01f);
    expectNear(scene->transform().lossyScale(), {0.01f, 0.01f, 0.01f});
    EXPECT_NEAR(mainView().halfHeight, 12.8f, 1e-3f);
    expectNear(item->transform().position(), {6, 0, 0});

    expectNear(overlay->transform().rect().size(), {1080, 1920}, 0.01f);
    ScreenBox box;
    ASSERT_TRUE(screenBoxOf(*cover, box));
    EXPECT_NEAR(box.left, 0, 0.05f);
    EXPECT_NEAR(box.top, 0, 0.05f);
    EXPECT_NEAR(box.width, 1080, 0.05f);
    EXPECT_NEAR(box.height, 1920, 0.05f);
    ASSERT_TRUE(screenBoxOf(*corner, box));
    expectNear(box.center(), {100, 100}, 0.05f);
    EXPECT_EQ(topHit({100, 100}), "Corner");
    // The scene's item sits at 600 of 720 half-width units: 990 pixels across.
    EXPECT_EQ(topHit({990, 960}), "Cover");
    overlay->setActive(false);
    EXPECT_EQ(topHit({990, 960}), "Item");

    // With the scene gone the overlay leads the camera, at 0.01 world per unit again.
    engine.destroy(scene);
    refreshCanvases();
    EXPECT_EQ(cameraCanvas(), nullptr);  // the overlay is inactive
    overlay->setActive(true);
    refreshCanvases();
    EXPECT_EQ(cameraCanvas(), overlay->getComponent<Canvas>());
    expectNear(overlay->transform().lossyScale(), {0.01f, 0.01f, 0.01f});
    EXPECT_NEAR(mainView().halfHeight, 9.6f, 1e-3f);
}

TEST_F(UiTest, ResizingTheScreenRescalesTheCanvasAtOnce) {
    GameObject* root = canvas("Canvas");
    screen().setSize(720, 1280);  // no frame in between
    expectNear(root->transform().rect().size(), {607.5f, 1080}, 0.01f);
    screen().setSize(1920, 1080);
    expectNear(root->transform().rect().size(), {1920, 1080}, 0.01f);
    EXPECT_NEAR(mainView().pixelsPerWorldUnit(), 100.0f, 1e-3f);  // the reference size: 1 pixel per UI unit
}

TEST_F(UiTest, TheCanvasFollowsAMovedCameraAndTheViewCentresOnIt) {
    GameObject* cam = GameObject::create("Main Camera");
    cam->addComponent<Camera>();
    cam->transform().setPosition({2, -1, -10});
    GameObject* root = canvas("Canvas");
    ASSERT_EQ(Camera::main(), cam->getComponent<Camera>());
    expectNear(Camera::main()->screenToWorldPoint({640, 360}), {2, -1, 0});
    expectNear(root->transform().position(), {2, -1, 0});
    expectNear(Camera::main()->worldToScreenPoint({2 + 9.6f, -1 + 5.4f, 0}), {1280, 0});
    EXPECT_NEAR(Camera::main()->orthographicSize(), 5.4f, 1e-4f);
}

TEST_F(UiTest, ARectangleSeenEdgeOnHasNoLocalPoint) {
    GameObject* root = canvas("Canvas");
    GameObject* card = image("Card", root);
    card->transform().setLocalEulerAngles({90, 0, 0});
    Vec2 local{7, 7};
    EXPECT_FALSE(screenToLocalPointInRectangle(card->transform(), {640, 360}, local));
    EXPECT_EQ(local, (Vec2{7, 7}));
    EXPECT_FALSE(rectangleContainsScreenPoint(card->transform(), {640, 360}));
}
