#include "ui/results/VictoryViewTemplate.h"

#include "engine/core/engine.h"
#include "engine/render/sprites.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "effects/ParticleTemplates.h"
#include "runtime/DestroyByTime.h"
#include "ui/tweens/UIRotate.h"
#include "ui/tweens/UIScaleAnim.h"
#include "ui/helpers/UiBuild.h"
#include "ui/views/ViewDisplay.h"
#include "ui/results/VictoryView.h"

namespace fl {

namespace {

// ---- Pictures
constexpr const char* kRays = "common_results/victory_rays";
constexpr const char* kPanel = "common/victory_panel";
constexpr const char* kRibbon = "common/victory_ribbon";
constexpr const char* kStar = "common/victory_star";
constexpr const char* kNext = "common/btn_next";
constexpr const char* kDim = "common/dim";
constexpr const char* kTitleKey = "title.victory";

constexpr Color kDusk{0.10f, 0.06f, 0.22f, 0.62f};
constexpr Color kRibbonInk{0.36f, 0.23f, 0.16f, 1.0f};

// A picture drawn at `size` UI units, rasterised sharp for that size; it
// takes no touches.
GameObject* art(const std::string& name, GameObject* parent, const char* sprite, Vec2 pos, Vec2 size, float sharpness,
                float turn = 0) {
    GameObject* o = build::node(name, parent, pos, size);
    auto* img = o->addComponent<ui::Image>();
    img->setSprite(loadSprite(sprite, sharpness));
    img->preserveAspect = true;
    img->raycastTarget = false;
    if (turn != 0) o->transform().setLocalEulerAngles({0, 0, turn});
    return o;
}

// A reward effect of the particle kit kept for every show of the panel: it
// waits inactive, and does not clean itself up after one burst.
GameObject* effect(const char* path, GameObject* parent, Vec2 pos) {
    GameObject* fx = Engine::instance().instantiate(path, parent);
    if (!fx) return nullptr;
    if (auto* once = fx->getComponent<DestroyByTime>()) Engine::instance().destroy(once);
    fx->transform().setLocalPosition({pos.x, pos.y, 0});
    fx->setActive(false);
    return fx;
}

}  // namespace

void VictoryViewTemplate::Register(Engine& engine) { engine.registerTemplate(kPath, &VictoryViewTemplate::Build); }

GameObject* VictoryViewTemplate::Build(GameObject* parent) {
    GameObject* root = nullptr;
    if (parent) {
        root = build::stretched("VictoryView", parent);
        auto* canvas = root->addComponent<ui::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = kSortingOrder;
        root->addComponent<ui::GraphicRaycaster>();
    } else {
        root = build::rootCanvas("VictoryView", kSortingOrder);
    }
    auto* view = root->addComponent<VictoryView>();
    auto* display = root->addComponent<ViewDisplay>();
    // Each group waits for the one before to land: veil, panel, stars, button.
    display->playNextGroupWhenFinish = true;
    display->delayTimeCoefficient = 0.25f;

    // The veil over the level; it also keeps the level's touches away.
    GameObject* veil = build::stretched("group_fade", root);
    GameObject* dim = build::stretched("Dim", veil);
    build::image(dim, kDim, kDusk);

    // The panel, light turning in its field, the ribbon across its top. The
    // turning light stays well inside the screen: headless runs draw with the
    // software renderer, which cannot draw a turned picture reaching past the
    // screen's edge.
    GameObject* panelGroup = build::stretched("group_panel", root);
    GameObject* panel = build::node("Panel", panelGroup, {0, -30}, {1000, 667});
    art("Board", panel, kPanel, {}, {1000, 667}, 1.2f);
    GameObject* rays = art("Rays", panel, kRays, {0, 20}, {640, 640}, 1.1f);
    auto* turning = rays->addComponent<UIRotate>();
    turning->m_duration = 0.1f;
    turning->offsetZ = 1.2f;  // a slow turn: 12 degrees a second
    GameObject* ribbon = art("Ribbon", panel, kRibbon, {0, 330}, {940, 218}, 1.2f);
    // "Well done!" across the ribbon, in the player's language.
    ui::Text* title = build::localizedText("Title", ribbon, kTitleKey, 84, {0, 22}, {700, 120}, Color::white());
    title->outline = true;
    title->outlineColor = kRibbonInk;
    title->outlineWidth = 5;


    // Three stars, popping in one after another, the middle one biggest.
    GameObject* stars = build::stretched("group_stars", root);
    art("Star1", stars, kStar, {-265, -30}, {230, 230}, 1.5f, 14);
    art("Star2", stars, kStar, {0, 20}, {300, 300}, 2.0f);
    art("Star3", stars, kStar, {265, -30}, {230, 230}, 1.5f, -14);

    // The next button on the panel's lower edge: big enough for a small finger.
    // It springs up to about 1.1 times its size before it settles, so it sits
    // high enough that even then it keeps inside a screen 1080 units tall.
    GameObject* buttonGroup = build::stretched("group_button", root);
    GameObject* next = build::node("NextBtn", buttonGroup, {0, -365}, {300, 300});
    next->addComponent<ui::Image>();  // no picture: the whole circle's box takes the tap
    auto* button = next->addComponent<ui::Button>();
    GameObject* icon = art("Icon", next, kNext, {}, {280, 280}, 1.7f);
    auto* breath = icon->addComponent<UIScaleAnim>();
    breath->scaleMin = {0.94f, 0.94f, 1};
    breath->scaleMax = {1.06f, 1.06f, 1};
    breath->durationMin = breath->durationMax = 0.7f;
    breath->ease = tween::Ease::InOutSine;

    // Confetti over everything, ready for the victory.
    GameObject* effects = build::stretched("Effects", root);
    for (auto [path, pos] : {std::pair{particle_paths::kBigSuccessConfettiRain, Vec2{0, 0}},
                             std::pair{particle_paths::kSuccessConfetti, Vec2{-430, 300}},
                             std::pair{particle_paths::kSuccessConfetti, Vec2{430, 300}}})
        if (GameObject* fx = effect(path, effects, pos)) view->particles.emplace_back(fx);

    view->nextBtn = button;
    return root;
}

}  // namespace fl
