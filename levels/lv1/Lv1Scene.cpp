// The watermelon level's first scene ("Lv1"): on a sunny melon field two
// spirits find a giant watermelon on its vine. The child plays the harp the
// first spirit conjures (traces its strings), snips the melon off its vine
// with the scissors, clears its three leaves onto a tray, hooks and knots two
// ropes round it, pushes a carrying pole through the rope loops, and the
// spirits carry the melon away. The victory panel leads on to "Lv1_part2".
//
// Canvas_Main
//   BG                             the melon field (2520 wide)
//   World
//     Pos / J1Start, J1a, J1End    the first spirit's way in
//           J2Move                 where the second spirit watches the scissors
//           TrayOut                where the full tray slides away to
//           J1Fin, J2Fin, MelonOut the finale: the spirits' places, where the melon goes
//     ShuQin                       the harp (alpha 0), drawn behind the melon
//       ShowFX                     its glow as it appears
//       ShuQinNotes                music notes while it plays
//     XiGua                        the melon on its vine (Lv1XiGuaCtrl)
//       Vine                       the curl the scissors snip off (fades)
//       CutSpot                    the scissors' target on the stem
//       RopeDownL, RopeDownR       ropes lying on the ground (alpha 0)
//       RopeUpL, RopeUpR           ropes lifted to the pole (alpha 0)
//       BianDan                    the pole across the top (alpha 0)
//     PanZi                        the tray (alpha 0)
//       Slots / Slot_1..3          dashed leaf places (deaf until the game plays)
//     XiGuaDrag                    the leaves' game (RepeatedlyDragItemToChange + StepFinish → XiGua."PanZiMove")
//       Pieces / Leaf_1..3         the leaves lying on the melon
//     JingLing1                    the first spirit (Lv1JingLing1Ctrl, UIMovePath)
//       Body                       its picture, bobbing
//     JingLing2 / Body             the second spirit
//     ShuQinBtn                    five arrows across the strings → Logic."ShuQinBtnClick"
//     ChuiZi                       the hammer (not used by this scene's steps)
//     ShengZiGame                  the rope close-up (Lv1ShengZiGame, ViewDisplay)
//       group_ropes / RopeArt      the panel; LeftZhi, LeftJie, RightZhi, RightJie on it
//       LeftGou                    the left hook (ViewItemDisplay)
//         LeftGouDrag / Pieces / Hook, Slots / RopeEnd   → ShengZiGame."ShowLeftBtn"
//       LeftBtn                    four arrows round the knot → "ShowLeftJie"
//       RightGou, RightBtn         the same on the right → "ShowRightBtn", "ShowRightJie"
//     BianDanGame                  the pole close-up (Lv1BianDanGame, ViewItemDisplay)
//       Loops, PoleTarget          the rope loops and the dashed place of the pole
//       PoleHome / Pole            drag it onto the dashed place → BianDanGame."GameOver"
//     FinishPlot                   at the melon's centre (Lv1FinishPlot)
//     VineBit                      the snipped-off curl (template, hidden)
//   UIView                         the tool strip (ViewItemDisplay, hidden)
//     Slot1 / ShuQinUI             tap → Logic."ShowShuQin" (tick when the level shows it)
//     Slot2 / JianDaoUI            drag onto the stem → Logic."JianDaoGameOver" (JianDaoCtrl; tick when done)
//     Slot3 / PanZiUI              tap → Logic."ShowPanZi"
//     Slot4 / ShengZiUI            tap → Logic."ShengZiGameStart"
//     Slot5 / GunZiUI              tap → Logic."BianDanGameStart"
//   ParticleManager
//   Plot1                          three bubbles (finish set by the level: "ShowUI")
//   Plot2                          two bubbles, while the scissors wait
// Canvas_Top                       ProgressBar (unused here), VictoryView (next → "Lv1_part2"),
//                                  Guide, MarkEffect, SettingsMenu
// Logic                            Lv1GameManager
// GameStart                        → Logic."Play" after 0.5 s
// Music                            "bgm_level"
#include "levels/lv1/Lv1Scene.h"

#include "engine/core/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "interaction/buttons/ArrowOrbitBtn.h"
#include "interaction/change/RepeatedlyDragItemToChange.h"
#include "interaction/drag/FollowMouse.h"
#include "levels/kit/Art.h"
#include "levels/kit/LevelScaffold.h"
#include "levels/kit/MyGameStart.h"
#include "levels/kit/SceneEmitter.h"
#include "levels/kit/Steps.h"
#include "levels/kit/recipes/Recipes.h"
#include "levels/lv1/Lv1BianDanGame.h"
#include "levels/lv1/Lv1FinishPlot.h"
#include "levels/lv1/Lv1GameManager.h"
#include "levels/lv1/Lv1JingLing1Ctrl.h"
#include "levels/lv1/Lv1ShengZiGame.h"
#include "levels/lv1/Lv1XiGuaCtrl.h"
#include "levels/tools/JianDaoCtrl.h"
#include "runtime/DestroyByTime.h"
#include "runtime/ObjectLook.h"
#include "runtime/steps/SendMessageOneTime.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "ui/dialogue/PlotDialogueDisplayCreater.h"
#include "ui/helpers/UiBuild.h"
#include "ui/tweens/UIFadeAnim.h"
#include "ui/tweens/UIMoveAnim.h"
#include "ui/tweens/UIMovePath.h"
#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace fl {

namespace {

// The flat colours past the portrait scenery: the high sky, the field.
constexpr Color kHighSky = Color::hex(0x6CC2FA);
constexpr Color kFieldGreen = Color::hex(0x86CB5A);

constexpr Vec2 kMelonPos{0, -170};
constexpr Vec2 kMelonSize{640, 480};
constexpr Vec2 kJ1End{-540, 200};
constexpr Vec2 kCloseUpPos{-90, 10};
constexpr float kCloseUpScale = 0.8f;

using kit::hidden;
using kit::spirit;
using kit::still;

// Points round a knot, from the bottom, counter-clockwise.
std::vector<Vec2> round(float radius, int count) {
    std::vector<Vec2> path;
    for (int i = 0; i < count; ++i) {
        const float a = -std::numbers::pi_v<float> / 2 + 2 * std::numbers::pi_v<float> * i / count;
        path.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return path;
}

struct RopeSide {
    ViewItemDisplay* hook;
    RepeatedlyDragItemToChange* drag;
    ArrowOrbitBtn* trace;
    GameObject* straight;
    GameObject* knotted;
};

// One side of the rope close-up: the rope's straight and knotted ends on the
// panel art, the hook that comes and is dragged onto the end, the knot's arrows.
RopeSide ropeSide(const std::string& side, GameObject* game, GameObject* art, float sx, const std::string& next) {
    RopeSide r{};
    const Vec2 end{270 * sx, 60};
    r.straight = still(build::picture(side + "Zhi", art, "lv1/rope_end_straight", {270 * sx, -20}, {160, 200}));
    r.knotted = hidden(still(build::picture(side + "Jie", art, "lv1/rope_end_knot", {270 * sx, -20}, {160, 200})));
    if (sx < 0) {
        r.straight->transform().setLocalScale({-1, 1, 1});
        r.knotted->transform().setLocalScale({-1, 1, 1});
    }
    const Vec2 hookAt{470 * sx, 170};
    GameObject* hook = build::node(side + "Gou", game, hookAt, {130, 170});
    r.hook = hook->addComponent<ViewItemDisplay>();
    r.hook->displayAnimType = DisplayAnimType::Scale;
    kit::DropSet set = kit::dropSet(side + "GouDrag", hook, hook, MyMessage(game, next));
    kit::dropPiece(set, "Hook", "lv1/hook", {}, {120, 160});
    kit::dropSlot(set, "RopeEnd", "lv1/hook_outline", "lv1/hook", end - hookAt + Vec2{0, 40}, {120, 160});
    r.drag = set.drag;
    r.trace = kit::traceControl(side + "Btn", game, end, round(95, 4), MyMessage());
    return r;
}

}  // namespace

void buildLv1Scene(Scene&) {
    kit::LevelScaffold s = kit::buildLevelScaffold({.background = "lv1/bg",
                                                      .above = {"lv1/sky_above", kHighSky},
                                                      .below = {"lv1/ground_below", kFieldGreen},
                                                      .nextScene = "Lv1_part2"});
    GameObject* world = s.world;
    GameObject* logicObject = GameObject::create("Logic");
    auto* logic = logicObject->addComponent<Lv1GameManager>();
    s.gameStart->myMessage = MyMessage(logicObject, "Play");

    // ---- Places
    GameObject* pos = build::stretched("Pos", world);
    auto place = [&](const std::string& name, Vec2 p) { return build::node(name, pos, p, {10, 10}); };
    GameObject* j1Start = place("J1Start", {-1500, 330});
    GameObject* j1a = place("J1a", {-980, 430});
    GameObject* j1End = place("J1End", kJ1End);
    GameObject* j2Move = place("J2Move", {440, 130});
    GameObject* trayOut = place("TrayOut", {-1600, -390});
    GameObject* j1Fin = place("J1Fin", {-400, 150});
    GameObject* j2Fin = place("J2Fin", {400, 150});
    GameObject* melonOut = place("MelonOut", {1800, kMelonPos.y});

    // ---- The melon and what leaves with it
    GameObject* melon = still(build::picture("XiGua", world, "lv1/watermelon", kMelonPos, kMelonSize));
    GameObject* vine = still(build::picture("Vine", melon, "lv1/vine", {270, 140}, {140, 100}));
    GameObject* cutSpot = build::node("CutSpot", melon, {290, 120}, {160, 160});
    GameObject* ropeDownL = hidden(still(build::picture("RopeDownL", melon, "lv1/rope_down", {-300, -200}, {200, 120})));
    GameObject* ropeDownR = hidden(still(build::picture("RopeDownR", melon, "lv1/rope_down", {300, -200}, {200, 120})));
    ropeDownR->transform().setLocalScale({-1, 1, 1});
    GameObject* ropeUpL = hidden(still(build::picture("RopeUpL", melon, "lv1/rope_up", {-210, 150}, {80, 300})));
    GameObject* ropeUpR = hidden(still(build::picture("RopeUpR", melon, "lv1/rope_up", {210, 150}, {80, 300})));
    GameObject* pole = hidden(still(build::picture("BianDan", melon, "lv1/pole", {0, 300}, {760, 72})));

    GameObject* tray = hidden(still(build::picture("PanZi", world, "lv1/tray", {-470, -390}, {420, 160})));
    kit::DropSet leaves = kit::dropSet("XiGuaDrag", world, tray, MyMessage(melon, "PanZiMove"));
    const Vec2 leafAt[] = {{-150, -100}, {40, -20}, {170, -210}};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        kit::dropPiece(leaves, "Leaf_" + n, "lv1/leaf_" + n, leafAt[i], {170, 128});
        kit::dropSlot(leaves, "Slot_" + n, "lv1/tray_slot", "lv1/leaf_" + n, {-125.0f + 125 * i, 12}, {118, 82});
    }

    auto* melonCtrl = melon->addComponent<Lv1XiGuaCtrl>();
    melonCtrl->panZi = tray;
    melonCtrl->panZiMovePos = trayOut;
    melonCtrl->xiGuaDrag = leaves.drag;
    melonCtrl->xiGuaDragItemSlot = leaves.pieces;
    melonCtrl->shengZiFangXiaArray = {Handle<GameObject>(ropeDownL), Handle<GameObject>(ropeDownR)};
    melonCtrl->shengZiNaQiArray = {Handle<GameObject>(ropeUpL), Handle<GameObject>(ropeUpR)};
    melonCtrl->bianDan = pole;

    // ---- The spirits and the harp
    GameObject* spirit1 = spirit("JingLing1", world, "start/spirit_wave_1", kJ1End, 12);
    auto* path = spirit1->addComponent<UIMovePath>();
    path->posArray = {Handle<GameObject>(j1a), Handle<GameObject>(j1End)};
    path->timeArray = {1.5f, 1.5f};
    path->changeLookAt = true;
    GameObject* spirit2 = spirit("JingLing2", world, "dialogue/spirit_pumpkin", {420, 300}, 10);

    GameObject* harp = still(build::picture("ShuQin", world, "lv1/harp", {-300, 150}, {220, 254}));
    hidden(harp);
    harp->transform().setSiblingIndex(1);  // behind the melon, its ropes and pole (after the places)
    ParticleSystem* harpGlow = kit::sceneEmitter("ShowFX", harp, {.seconds = 1.6f, .perSecond = 18, .spread = 200});
    ParticleSystem* notes = kit::sceneEmitter(
        "ShuQinNotes", harp, {.sprite = "lv1/fx_note", .seconds = 3.0f, .perSecond = 6, .size = {52, 78},
                              .speed = {90, 150}, .spread = 180, .life = 2.2f},
        {0, 60});
    ArrowOrbitBtn* harpTrace = kit::traceControl("ShuQinBtn", world, {-300, 160},
                                                 {{-200, 0}, {-100, 0}, {0, 0}, {100, 0}, {200, 0}},
                                                 MyMessage(logicObject, "ShuQinBtnClick"));
    GameObject* hammer = hidden(still(build::picture("ChuiZi", world, "lv1/hammer", {-420, 20}, {100, 120})));

    auto* spiritCtrl = spirit1->addComponent<Lv1JingLing1Ctrl>();
    spiritCtrl->shuQin = harp;
    spiritCtrl->chuiZi = hammer;
    spiritCtrl->shuQinShowParticle = harpGlow;
    spiritCtrl->shuQinBtn = harpTrace;
    spiritCtrl->startPos = j1Start;
    spiritCtrl->endPos = j1End;

    // ---- The rope close-up
    // The close-ups stand left of the tool strip, a little smaller than their art.
    GameObject* ropeGame = build::node("ShengZiGame", world, kCloseUpPos, {1200, 700});
    ropeGame->transform().setLocalScale({kCloseUpScale, kCloseUpScale, 1});
    GameObject* ropeGroup = build::stretched("group_ropes", ropeGame);
    GameObject* ropeArt = still(build::picture("RopeArt", ropeGroup, "lv1/rope_closeup", {}, {1200, 700}));
    RopeSide left = ropeSide("Left", ropeGame, ropeArt, -1, "ShowLeftBtn");
    RopeSide right = ropeSide("Right", ropeGame, ropeArt, 1, "ShowRightBtn");
    ropeGame->addComponent<ViewDisplay>()->UseStartPos = false;
    auto* ropes = ropeGame->addComponent<Lv1ShengZiGame>();
    ropes->leftGouView = left.hook;
    ropes->leftGouDrag = left.drag;
    ropes->leftBtn = left.trace;
    ropes->leftZhi = left.straight;
    ropes->leftJie = left.knotted;
    ropes->rightGouView = right.hook;
    ropes->rightGouDrag = right.drag;
    ropes->rightBtn = right.trace;
    ropes->rightZhi = right.straight;
    ropes->rightJie = right.knotted;

    // ---- The pole close-up: the pole is dragged through the two loops
    GameObject* poleGame = build::node("BianDanGame", world, kCloseUpPos, {1200, 700});
    poleGame->transform().setLocalScale({kCloseUpScale, kCloseUpScale, 1});
    still(build::picture("Loops", poleGame, "lv1/loops_closeup", {}, {1200, 700}));
    GameObject* poleTarget = still(build::picture("PoleTarget", poleGame, "lv1/pole_outline", {0, 110}, {600, 64}));
    GameObject* poleHome = build::node("PoleHome", poleGame, {0, -230}, {600, 64});
    kit::Tool poleTool = kit::dragTool("Pole", poleHome, "lv1/pole", poleTarget, MyMessage(poleGame, "GameOver"),
                                       {.markWhenFinish = false, .reach = 1.6f, .returnHome = false, .size = {600, 64}});
    poleTool.sequence->AutoPlayFirst = true;  // ready from the start; the hidden close-up keeps it untouchable
    poleTool.sequence->ShakeWhenDisable2 = false;
    auto* poleView = poleGame->addComponent<ViewItemDisplay>();
    poleView->displayAnimType = DisplayAnimType::Scale;
    auto* poleCtrl = poleGame->addComponent<Lv1BianDanGame>();

    // ---- The finale, centred on the melon
    GameObject* plotObject = build::node("FinishPlot", world, kMelonPos, {10, 10});
    auto* finale = plotObject->addComponent<Lv1FinishPlot>();
    finale->xiGua = melon;
    finale->jingLing1 = spirit1;
    finale->jingLing2 = spirit2;
    finale->jingLing1MovePos = j1Fin;
    finale->jingLing2MovePos = j2Fin;
    finale->xiGuaMovePos = melonOut;

    // The snipped-off curl, copied at the scissors' tips at each snip.
    GameObject* vineBit = still(build::picture("VineBit", world, "lv1/vine_bit", {}, {60, 40}));
    vineBit->addComponent<DestroyByTime>()->time = 1.5f;
    vineBit->setActive(false);

    // ---- The tool strip
    const std::vector<GameObject*>& slot = s.strip.slots;
    kit::Tool harpTool = kit::tapTool("ShuQinUI", slot[0], "lv1/icon_harp", MyMessage(logicObject, "ShowShuQin"));
    // No step plays the harp tool: it is ready from the start and waits,
    // untouchable, in the hidden strip until the talk is over.
    harpTool.sequence->AutoPlayFirst = true;
    kit::Tool scissors = kit::dragTool("JianDaoUI", slot[1], "", cutSpot, MyMessage(logicObject, "JianDaoGameOver"),
                                       {.actionWaitTime = 1.6f});
    GameObject* blade1 = still(build::picture("Blade1", scissors.root, "lv1/scissors_blade1", {}, kit::kToolSize));
    GameObject* blade2 = still(build::picture("Blade2", scissors.root, "lv1/scissors_blade2", {}, kit::kToolSize));
    still(build::picture("Pivot", scissors.root, "lv1/scissors_pivot", {}, {26, 26}));
    GameObject* tip = build::node("Tip", scissors.root, {48, 22}, {10, 10});
    scissors.mark->transform().setAsLastSibling();
    auto* snip = scissors.root->addComponent<JianDaoCtrl>();
    snip->item1 = blade1;
    snip->item2 = blade2;
    snip->prefab = vineBit;
    snip->exportPos = tip;
    // The snip: the vine curl falls away as the scissors close.
    if (FollowMouse* drag = kit::dragStep(scissors)) drag->actionMessage = MyMessage(scissors.root, "AnimPlay", "JianDaoCtrl");
    auto* vineFade = vine->addComponent<UIFadeAnim>();
    vineFade->AutoStart = false;
    vineFade->isLoop = false;
    vineFade->duration = 0.4f;
    snip->finMsg = MyMessage(vine, "Fade", "UIFadeAnim");
    kit::Tool trayTool = kit::tapTool("PanZiUI", slot[2], "lv1/icon_tray", MyMessage(logicObject, "ShowPanZi"));
    kit::Tool ropeTool = kit::tapTool("ShengZiUI", slot[3], "lv1/icon_rope", MyMessage(logicObject, "ShengZiGameStart"));
    kit::Tool stickTool = kit::tapTool("GunZiUI", slot[4], "lv1/icon_stick", MyMessage(logicObject, "BianDanGameStart"));

    // ---- The dialogues, over everything of the scene
    const std::vector<kit::DialogueSpeaker> cast{{"start/spirit_wave_1", {-520, -250}, {360, 440}, 10},
                                                 {"dialogue/spirit_pumpkin", {520, -250}, {400, 460}, 12}};
    PlotDialogueDisplayCreater* plot1 = kit::dialoguePanel(
        "Plot1", s.mainCanvas, cast, {{0, "Lv1.Plot1.T1"}, {1, "Lv1.Plot1.T2"}, {0, "Lv1.Plot1.T3"}});
    PlotDialogueDisplayCreater* plot2 =
        kit::dialoguePanel("Plot2", s.mainCanvas, cast, {{1, "Lv1.Plot2.T1"}, {0, "Lv1.Plot2.T2"}});

    // ---- The level
    logic->jingLing1Ctrl = spiritCtrl;
    logic->uiView = s.strip.view;
    logic->xiGuaCtrl = melonCtrl;
    logic->bianDanGame = poleCtrl;
    logic->shengZiGame = ropes;
    logic->plot1 = plot1;
    logic->plot2 = plot2;
    logic->jingLing2 = spirit2;
    logic->jingLing2MovePos = j2Move;
    logic->finishPlot = finale;
    logic->shuQinUI = harpTool.sequence;
    logic->jianDaoUI = scissors.sequence;
    logic->panZiUI = trayTool.sequence;
    logic->shengZiUI = ropeTool.sequence;
    logic->gunZiUI = stickTool.sequence;
    logic->mainCanvas = s.mainCanvas->getComponent<ui::Canvas>();
    logic->shuQinParticle = notes;
}

}  // namespace fl
