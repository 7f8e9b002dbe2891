// The two loader templates (landscape and portrait): a canvas above every
// other, the loading screen with its generic and native-ad screens (one shown
// at a time), and the full-screen cover the fades colour.
#include "engine/core/engine.h"
#include "engine/tween/all.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "shell/loader/LoadingProgressDisplay.h"
#include "shell/loader/MySceneLoader.h"
#include "ui/helpers/BackgroundCover.h"
#include "ui/helpers/UiBuild.h"

namespace fl {
namespace {

struct Layout {
    Vec2 reference;
    float match;
    Vec2 safeArea;        // what always shows whole
    Vec2 backgroundSize;  // the picture's size; it covers the screen at any shape
    Vec2 spiritPos;
    Vec2 barPos;
    float barScale;
    Vec2 adFramePos;
};

// The motif of the generic screen: the little spirit bobs and the stars
// twinkle, on real time so they move whatever the game's clock does.
void animateMotif(GameObject* spirit, const std::vector<GameObject*>& stars) {
    Vec3 home = spirit->transform().localPosition();
    tween::localMoveTo(spirit, home + Vec3{0, 40, 0}, 0.6f)
        .setEase(tween::Ease::InOutSine)
        .setLoops(-1, tween::LoopType::Yoyo)
        .setTimeBase(tween::TimeBase::Real);
    float delay = 0;
    for (GameObject* s : stars) {
        tween::scaleTo(s, 1.35f, 0.5f)
            .setDelay(delay)
            .setEase(tween::Ease::InOutSine)
            .setLoops(-1, tween::LoopType::Yoyo)
            .setTimeBase(tween::TimeBase::Real);
        delay += 0.17f;
    }
}

// The sky of a screen: as a background, though without its picture, which
// the loader reads when the screen shows.
void sky(MySceneLoader& loader, GameObject* screen, const Layout& L, Color tint) {
    GameObject* bg = build::node("BG", screen, {}, L.backgroundSize);
    auto* img = bg->addComponent<ui::Image>();
    img->color = tint;
    bg->addComponent<BackgroundCover>();
    loader.LatePictures.push_back({img, "loader/background", L.backgroundSize.x <= 0 || L.backgroundSize.y <= 0});
}

// The generic and native-ad screens under the loading screen's node.
void buildScreens(MySceneLoader& loader, const Layout& L) {
    GameObject* screenRoot = loader.LoadingScreen.get();
    if (!screenRoot) return;
    Engine::BuildScope scope;

    // The generic screen.
    GameObject* tongYong = build::stretched("tongYong", screenRoot);
    sky(loader, tongYong, L, Color::white());
    GameObject* spirit = build::picture("Spirit", tongYong, "loader/spirit", L.spiritPos, {260, 260});
    std::vector<GameObject*> stars;
    const Vec2 starOffsets[] = {{-230, 60}, {230, 90}, {-150, 210}, {170, 230}};
    for (int i = 0; i < 4; ++i) {
        GameObject* s = build::picture("Star" + std::to_string(i), tongYong, "loader/star",
                                       L.spiritPos + starOffsets[i], {56, 56});
        s->getComponent<ui::Image>()->raycastTarget = false;
        stars.push_back(s);
    }
    GameObject* bar = build::node("Bar", tongYong, L.barPos, {820, 70});
    bar->transform().setLocalScale({L.barScale, L.barScale, 1});
    build::picture("Frame", bar, "loader/bar_frame", {}, {820, 70});
    GameObject* fillObj = build::picture("Fill", bar, "loader/bar_fill", {}, {790, 42});
    auto* fill = fillObj->getComponent<ui::Image>();
    fill->imageType = ui::ImageType::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    fill->fillOrigin = FillOrigin::Left;
    fill->fillAmount = 0;

    // The native-ad screen: the same sky, a frame where the advert shows.
    GameObject* yuanSheng = build::stretched("yuanSheng", screenRoot);
    sky(loader, yuanSheng, L, Color{0.85f, 0.85f, 0.9f, 1});
    build::picture("AdFrame", yuanSheng, "loader/native_ad_frame", L.adFramePos, {900, 560});
    yuanSheng->setActive(false);

    loader.tongYong = tongYong;
    loader.yuanSheng = yuanSheng;
    auto* progress = tongYong->addComponent<LoadingProgressDisplay>();
    progress->fill = fill;
    progress->loader = &loader;

    animateMotif(spirit, stars);
}

GameObject* buildLoader(GameObject* parent, const Layout& L) {
    GameObject* root = build::rootCanvas("MySceneLoader", 1000, L.reference, L.match, L.safeArea);
    if (parent) root->transform().setParent(parent, false);

    GameObject* screenRoot = build::stretched("LoadingScreen", root);
    screenRoot->setActive(false);

    // The cover, above everything.
    GameObject* cover = build::stretched("FadeImage", root);
    auto* fadeImage = build::image(cover, "ui/white", Color::black());

    auto* loader = root->addComponent<MySceneLoader>();
    loader->UseSceneForLoadingScreen = false;
    loader->LeaveSceneBehindLoadingScreen = true;
    loader->LoadingScreen = screenRoot;
    loader->FadeImage = fadeImage;
    loader->BuildScreens = [L](MySceneLoader& l) { buildScreens(l, L); };
    loader->ScreenSprites = {{"loader/background"}, {"loader/spirit"}, {"loader/star"},
                             {"loader/bar_frame"},  {"loader/bar_fill"}, {"loader/native_ad_frame"}};
    return root;
}

}  // namespace

void MySceneLoader::RegisterTemplates() {
    Engine& e = Engine::instance();
    e.registerTemplate(kLandscapeTemplate, [](GameObject* parent) {
        return buildLoader(parent, Layout{build::kStage, 1.0f, build::kSafeArea, {}, {0, 90}, {0, -300}, 1.0f, {0, 20}});
    });
    e.registerTemplate(kPortraitTemplate, [](GameObject* parent) {
        // The stage stands upright; its 3:4 middle always shows whole. The
        // sky is drawn as high as the stage, so it reaches past both sides.
        const Vec2 sky = build::kBackgroundSize * (1920.0f / build::kBackgroundSize.y);
        return buildLoader(parent, Layout{{1080, 1920}, 0.0f, {1080, 1440}, sky, {0, 160}, {0, -520}, 1.1f, {0, 60}});
    });
}

void buildLoadingScene(Scene&) {
    GameObject* canvas = build::rootCanvas("Canvas_Loading", 0);
    build::background("BG", canvas, "loader/background");
}

}  // namespace fl
