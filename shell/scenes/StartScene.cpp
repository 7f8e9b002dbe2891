// The start screen ("Start"): the meadow below the five landmarks, the title
// drawing itself in on its leaf banner (in the player's language), the big
// breathing play button, and a moment later the flowers and the five
// spirits coming out to wave. The play button leads to the map.
//
// Canvas_Start
//   BG
//   DetailView                      (shown 1.5 s after the start)
//     group_flowers_fade            FlowersLeft, FlowersRight
//     group_spirits                 Spirit1 .. Spirit5 (each waving its Body)
//   Title                           (TitleDisplay)
//     Logo, Wand, WandEnd
//   StartBtn
//   MusicBtn
//   StartCtrl                       (StartSceneTemplate)
#include "engine/core/engine.h"
#include "engine/render/sprites.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "effects/ParticleTemplates.h"
#include "localization/AppLanguage.h"
#include "shell/start/StartSceneTemplate.h"
#include "shell/scenes/GameScenes.h"
#include "shell/screen/TallScreenShift.h"
#include "sound/MusicBtnScript.h"
#include "ui/results/TitleDisplay.h"
#include "ui/tweens/UILoopRotateAnim.h"
#include "ui/helpers/UiBuild.h"
#include "ui/views/ViewDisplay.h"

#include <array>
#include <string>

namespace fl {
namespace {

// A spirit standing on the meadow, swaying as it waves (each a little out of
// step with the others).
struct SpiritPlace {
    Vec2 pos;
    float scale;
    float sway;  // degrees each way
};
// They all stand in the 4:3 middle, which every screen shows whole.
constexpr std::array<SpiritPlace, 5> kSpirits{{
    {{-590, -330}, 1.0f, 7},
    {{-400, -395}, 0.9f, 9},
    {{400, -395}, 0.9f, 8},
    {{590, -330}, 1.0f, 7},
    {{-230, -440}, 0.75f, 10},
}};

// How far into the room above and below the stage a portrait window's
// title and spirits move (see TallScreenShift).
constexpr float kPortraitSpread = 0.5f;

GameObject* spirit(int number, GameObject* group, const SpiritPlace& place) {
    GameObject* s = build::node("Spirit" + std::to_string(number), group, place.pos, {180, 220});
    s->transform().setLocalScale({place.scale, place.scale, 1});
    GameObject* body = build::picture("Body", s, "start/spirit_wave_" + std::to_string(number), {0, -110}, {180, 220});
    body->transform().setPivot({0.5f, 0.05f});  // sways from its feet
    body->getComponent<ui::Image>()->raycastTarget = false;
    auto* sway = body->addComponent<UILoopRotateAnim>();
    sway->angleZMin = -place.sway;
    sway->angleZMax = place.sway;
    sway->m_duration = 0.55f + 0.05f * static_cast<float>(number);
    sway->delayMin = 0.05f;
    sway->delayMax = 0.3f;
    return s;
}

}  // namespace

void buildStartScene(Scene&) {
    GameObject* canvas = build::rootCanvas("Canvas_Start", 0);
    build::background("BG", canvas, "start/bg");

    // ---- The flowers and the spirits, shown a moment after the start
    GameObject* detail = build::stretched("DetailView", canvas);
    GameObject* flowers = build::stretched("group_flowers_fade", detail);
    build::picture("FlowersLeft", flowers, "start/flowers", {-520, -460}, {300, 160})
        ->getComponent<ui::Image>()
        ->raycastTarget = false;
    build::picture("FlowersRight", flowers, "start/flowers", {530, -470}, {300, 160})
        ->getComponent<ui::Image>()
        ->raycastTarget = false;
    GameObject* spirits = build::stretched("group_spirits", detail);
    for (std::size_t i = 0; i < kSpirits.size(); ++i) spirit(static_cast<int>(i) + 1, spirits, kSpirits[i]);
    auto* detailView = detail->addComponent<ViewDisplay>();
    // In a portrait window the spirits and their flowers stand further down
    // the meadow, and the title (below) rises into the sky.
    flowers->addComponent<TallScreenShift>()->share = -kPortraitSpread;
    spirits->addComponent<TallScreenShift>()->share = -kPortraitSpread;

    // ---- The title, drawn in from the left by a travelling star
    GameObject* titleNode = build::node("Title", canvas, {0, 285}, {1000, 320});
    GameObject* logo = build::picture("Logo", titleNode, MyAppLanguage::IsChinese() ? "start/logo_cn" : "start/logo_en",
                                      {}, {1000, 320});
    auto* logoImage = logo->getComponent<ui::Image>();
    logoImage->imageType = ui::ImageType::Filled;
    logoImage->fillMethod = FillMethod::Horizontal;
    logoImage->fillOrigin = FillOrigin::Left;
    logoImage->raycastTarget = false;
    GameObject* wand = build::picture("Wand", titleNode, "start/wand", {-470, 10}, {120, 60});
    wand->getComponent<ui::Image>()->raycastTarget = false;
    GameObject* wandEnd = build::node("WandEnd", titleNode, {470, 10}, {10, 10});
    auto* title = titleNode->addComponent<TitleDisplay>();
    title->title = logoImage;
    title->effect = wand;
    title->movePos = wandEnd;
    titleNode->addComponent<TallScreenShift>()->share = kPortraitSpread;

    // ---- Buttons
    GameObject* startBtn = build::picture("StartBtn", canvas, "start/btn_start", {0, -175}, {300, 300});

    GameObject* music = build::picture("MusicBtn", canvas, "common/btn_music_on", {}, {120, 120});
    build::anchored(music, build::kTopRight);
    auto* musicButton = music->addComponent<ui::Button>();  // the switch plays its own sound
    auto* musicSwitch = music->addComponent<MusicBtnScript>();
    musicSwitch->btn = musicButton;
    musicSwitch->openSprite = loadSprite("common/btn_music_on");
    musicSwitch->closeSprite = loadSprite("common/btn_music_off");

    // ---- The screen's controller
    auto* ctrl = GameObject::create("StartCtrl")->addComponent<StartSceneTemplate>();
    ctrl->title = title;
    ctrl->detailView = detailView;
    ctrl->startBtn = startBtn;
    ctrl->musicBtn = music;
    ctrl->BGMusic = "bgm_start";
    ctrl->EffectPrefab = particle_paths::kStar;
}

}  // namespace fl
