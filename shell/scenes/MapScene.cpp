// The world map ("Map"): the village with its five plots, and on each plot
// the landmark the player builds there, dressed with the decorations the
// level stored. Landmarks not reached yet leave a little locked house on
// their plot. A thought bubble offers the next level; the home button goes
// back to the start screen.
//
// Canvas_Map
//   BG
//   Landmarks
//     <plot> Locked                 (only while the plot is not reached)
//     ZhuZiBack                     (the bamboo house's back layer)
//     XiGua .. ZhuZi                (landmark display, transparent until shown)
//       <group>_<place>            (decoration groups; children named as the items)
//       Base
//     XiGuaInterBtn .. ZhuZiInterBtn (enter badges)
//     ZhuZiInterBtnSP               (the bamboo house's tap area)
//   Thinker                         (the spirit thinking of the next level)
//   XiangFa                         (the next-level bubble)
//     Drift
//       Cloud, XiangFa0 .. XiangFa4
//   HomeBtn, MusicBtn
//   DebugTools                      (debug builds: hidden maintenance buttons)
//   ParticleManager
//   MapCtrl                         (MapItemCtrl)
#include "engine/core/engine.h"
#include "engine/render/sprites.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "effects/ParticleManager.h"
#include "shell/map/DecorationCatalogue.h"
#include "shell/map/LandmarkBuild.h"
#include "shell/map/MapItemCtrl.h"
#include "shell/map/MapLiZiDisplay.h"
#include "shell/map/MapMoGuDisplay.h"
#include "shell/map/MapNanGuaDisplay.h"
#include "shell/map/MapXiGuaDisplay.h"
#include "shell/map/MapZhuZiDisplay.h"
#include "shell/progress/PlayerSaveData.h"
#include "shell/loader/ReloadScene.h"
#include "shell/scenes/GameScenes.h"
#include "sound/MusicBtnScript.h"
#include "sound/MyButtonSound.h"
#include "sound/PlayBGMusic.h"
#include "ui/tweens/UIMoveAnim.h"
#include "ui/helpers/PortraitScenery.h"
#include "ui/helpers/UiBuild.h"
#include "ui/views/ViewItemDisplay.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace fl {
namespace {

// Where each landmark stands: its plot on the village picture (UI units from
// the map's centre; the plot's ground pad is 100 units below), and on which
// side of it the enter badge stands.
struct Plot {
    Landmark landmark;
    const char* name;  // object name of the landmark
    Vec2 point;
    bool badgeOnLeft;
};
// Every plot, its landmark and its badge lie in the 4:3 middle, which every
// screen shows whole, clear of the corner buttons.
constexpr std::array<Plot, kLandmarkCount> kPlots{{
    {Landmark::XiGua, "XiGua", {-470, -170}, false},
    {Landmark::MoGu, "MoGu", {-310, 130}, false},
    {Landmark::NanGua, "NanGua", {20, -210}, false},
    {Landmark::LiZi, "LiZi", {360, 140}, false},
    {Landmark::ZhuZi, "ZhuZi", {500, -160}, true},
}};

constexpr Vec2 kBadgeSize{90, 110};
constexpr Vec2 kLockedSize{200, 120};
// The locked house's own pad sits 42 units below the picture's middle.
constexpr float kLockedPadOffset = 42;
constexpr float kPadDrop = 100;

// An enter badge: hidden until the map shows its landmark, then it pops up.
GameObject* enterBadge(const std::string& name, GameObject* parent, const Plot& plot, Vec2 baseSize) {
    const float side = baseSize.x / 2 + 30;
    Vec2 pos = plot.point + Vec2{plot.badgeOnLeft ? -side : side, -kPadDrop + kBadgeSize.y / 2 - 10};
    GameObject* badge = build::picture(name, parent, "map/enter_badge", pos, kBadgeSize);
    badge->addComponent<ViewItemDisplay>()->displayAnimType = DisplayAnimType::Scale;
    return badge;
}

// A round button in a corner of the screen; with `clickSound` it plays the
// button sound (a switch that plays its own sound goes without).
GameObject* cornerButton(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 corner,
                         bool clickSound = true) {
    GameObject* b = build::picture(name, parent, sprite, {}, {120, 120});
    build::anchored(b, corner);
    b->addComponent<ui::Button>();
    if (clickSound) b->addComponent<MyButtonSound>();
    return b;
}

#ifdef FAIRYLAND_DEBUG_TOOLS
// Invisible buttons along the bottom edge that run a maintenance operation of the map.
void debugTools(GameObject* canvas, MapItemCtrl* ctrl) {
    GameObject* tools = build::node("DebugTools", canvas, {}, {0, 0});
    tools->transform().setAnchors({0, 0}, {0, 0});
    const std::array<const char*, 4> ops{"ClearData", "OpenAllLevel", "LevelUp", "ClearSaveData"};
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const std::string op = ops[i];
        GameObject* b = build::node("Debug_" + op, tools, {40.0f + 80.0f * static_cast<float>(i), 40}, {70, 70});
        b->addComponent<ui::Image>()->color = Color::clear();
        Handle<MapItemCtrl> target(ctrl);
        b->addComponent<ui::Button>()->onClick.addPersistentListener([target, op] {
            if (MapItemCtrl* c = target.get()) c->call(op);
        });
    }
}
#endif

// A portrait window shows the stage fitted to its width, with room above and
// below it: there the sky goes on with a rainbow and clouds, and the river
// runs on into a pond in the meadow (whose colour carries on below it), where
// the background alone would draw the river straight down to the screen's
// edge. Nothing of it is loaded on a landscape shape.
void portraitScenery(GameObject* background) {
    auto* scenery = background->addComponent<PortraitScenery>();
    scenery->above = {"SkyAbove", "map/sky_above"};
    scenery->below = {"PondBelow", "map/pond_below", Color::hex(0x8FD163)};
}

}  // namespace

void buildMapScene(Scene&) {
    const int progress = PlayerSaveData::GetPassedLevel();

    GameObject* canvas = build::rootCanvas("Canvas_Map", 0);
    portraitScenery(build::background("BG", canvas, "map/bg"));

    // ---- The five plots
    GameObject* plots = build::stretched("Landmarks", canvas);
    for (std::size_t i = 0; i < kPlots.size(); ++i) {
        if (static_cast<int>(i) > progress) {
            const Plot& plot = kPlots[i];
            build::picture(std::string(plot.name) + "Locked", plots, "map/locked",
                           plot.point + Vec2{0, -kPadDrop + kLockedPadOffset}, kLockedSize)
                ->getComponent<ui::Image>()
                ->raycastTarget = false;
        }
    }

    const LandmarkDecorations& zhuZiDeco = landmarkDecorations(Landmark::ZhuZi);
    GameObject* zhuZiBack = build::picture("ZhuZiBack", plots, zhuZiDeco.backSprite, kPlots[4].point, zhuZiDeco.baseSize);
    zhuZiBack->getComponent<ui::Image>()->raycastTarget = false;
    zhuZiBack->addComponent<ui::CanvasGroup>()->alpha = 0;

    std::array<MapLandmarkDisplay*, kLandmarkCount> displays{};
    for (std::size_t i = 0; i < kPlots.size(); ++i)
        displays[i] = buildLandmark(kPlots[i].landmark, kPlots[i].name, plots, kPlots[i].point);
    auto* xiGua = static_cast<MapXiGuaDisplay*>(displays[0]);
    auto* moGu = static_cast<MapMoGuDisplay*>(displays[1]);
    auto* nanGua = static_cast<MapNanGuaDisplay*>(displays[2]);
    auto* liZi = static_cast<MapLiZiDisplay*>(displays[3]);
    auto* zhuZi = static_cast<MapZhuZiDisplay*>(displays[4]);
    zhuZi->houCeng = zhuZiBack;

    std::array<GameObject*, kLandmarkCount> badges{};
    for (std::size_t i = 0; i < kPlots.size(); ++i)
        badges[i] = enterBadge(std::string(kPlots[i].name) + "InterBtn", plots, kPlots[i],
                               landmarkDecorations(kPlots[i].landmark).baseSize);

    GameObject* zhuZiTap = build::node("ZhuZiInterBtnSP", plots, kPlots[4].point, zhuZiDeco.baseSize);
    zhuZiTap->addComponent<ui::Image>()->color = Color::clear();

    // ---- The next-level bubble, thought by a little spirit on the meadow
    GameObject* thinker = build::picture("Thinker", canvas, "start/spirit_wave_1", {-90, 215}, {117, 143});
    thinker->getComponent<ui::Image>()->raycastTarget = false;
    auto* hover = thinker->addComponent<UIMoveAnim>();
    hover->OffsetY = 10;
    hover->timeMin = 1.2f;
    hover->timeMax = 1.5f;

    GameObject* bubble = build::node("XiangFa", canvas, {90, 385}, {360, 288});
    GameObject* drift = build::stretched("Drift", bubble);  // the cloud drifts gently
    auto* driftAnim = drift->addComponent<UIMoveAnim>();
    driftAnim->OffsetY = 8;
    driftAnim->timeMin = 1.6f;
    driftAnim->timeMax = 2.0f;
    build::picture("Cloud", drift, "map/bubble", {}, {360, 288});
    std::vector<Handle<GameObject>> nextPictures;
    for (std::size_t i = 0; i < kPlots.size(); ++i) {
        GameObject* icon = build::picture("XiangFa" + std::to_string(i), drift,
                                          landmarkDecorations(kPlots[i].landmark).nextIcon, {0, 30}, {180, 180});
        icon->getComponent<ui::Image>()->raycastTarget = false;
        icon->addComponent<ui::CanvasGroup>()->alpha = 0;
        nextPictures.emplace_back(icon);
    }
    auto* bubbleView = bubble->addComponent<ViewItemDisplay>();
    bubbleView->displayAnimType = DisplayAnimType::Scale;

    // ---- Buttons
    GameObject* home = cornerButton("HomeBtn", canvas, "common/btn_home", build::kTopLeft);
    auto* go = home->addComponent<GoScript>();
    go->ToScene = "Start";
    home->getComponent<ui::Button>()->onClick.addPersistentListener([target = Handle<GoScript>(go)] {
        if (GoScript* g = target.get()) g->GoToNextScene();
    });

    GameObject* music = cornerButton("MusicBtn", canvas, "common/btn_music_on", build::kTopRight, false);
    auto* musicSwitch = music->addComponent<MusicBtnScript>();
    musicSwitch->btn = music->getComponent<ui::Button>();
    musicSwitch->openSprite = loadSprite("common/btn_music_on");
    musicSwitch->closeSprite = loadSprite("common/btn_music_off");

    build::node("ParticleManager", canvas)->addComponent<ParticleManager>();

    // ---- The map's controller
    GameObject* ctrlObject = GameObject::create("MapCtrl");
    ctrlObject->addComponent<PlayBGMusic>()->BGMusic = "bgm_map";
    auto* ctrl = ctrlObject->addComponent<MapItemCtrl>();
    ctrl->xiangFaView = bubbleView;
    ctrl->xiangFaItemArray = nextPictures;
    ctrl->xiGuaDisplay = xiGua;
    ctrl->moGuDisplay = moGu;
    ctrl->nanGuaDisplay = nanGua;
    ctrl->liZiDisplay = liZi;
    ctrl->zhuZiDisplay = zhuZi;
    ctrl->xiGuaInterBtn = badges[0];
    ctrl->moGuInterBtn = badges[1];
    ctrl->nanGuaInterBtn = badges[2];
    ctrl->liZiInterBtn = badges[3];
    ctrl->zhuZiInterBtn = badges[4];
    ctrl->zhuZiInterBtnSP = zhuZiTap;

#ifdef FAIRYLAND_DEBUG_TOOLS
    debugTools(canvas, ctrl);
#endif
}

}  // namespace fl
