// The pumpkin level ("Lv3"): a big plain pumpkin sits in the vegetable
// garden. The child runs the tube machine to empty it, saws its three
// openings along their dotted lines (right window, door, left window), ties
// a balloon to its stem and pumps the balloon up with the hand pump until the
// pumpkin floats. While it hovers the child picks the carriage frame, the
// windows (a little hammer knocks them in) and the wheels; the needle pops the
// balloon and the carriage floats back down. The victory leads to the map,
// which shows the carriage as it was chosen.
//
// Canvas_Main
//   BG                           the vegetable garden (2520 wide)
//   World
//     Stage                      what the view zooms out on while the pumpkin flies (ScaleController)
//       Shadow                   the pumpkin's shadow on the ground (not under the pumpkin)
//       PumpkinAnchor            where the pumpkin rests
//         NanGua                 the pumpkin with the balloon: flies, hovers (UIMoveAnim), comes home
//           QiQiu                the balloon (alpha 0 until tied on)
//             String, Stages / Stage0..4 (growing), QiQiuTop (the stem: the balloon tool's target),
//             QiQiuTarget (the full balloon: the needle's target), PopBurst
//           CheJiaParent2        frame styles, back half: CheJia_Gold, _Vine, _Silver
//           Old                  the plain pumpkin
//           HoleRight, HoleDoor, HoleLeft   the sawn openings (the left one under its piece)
//           CheChuang            the side windows' glass (alpha 0)
//           CheJiaParent         frame styles, front half (changes the back half along)
//           CheChuangParent      window styles in the door: CheChuang_Round, _Heart, _Star
//           CheLunOld1, CheLunOld2     the plain wheels (back, front)
//           CheLunParent2, CheLunParent   wheel styles (back, front): CheLun_Spoke, _Flower, _Candy
//           XuXian1, XuXian2, XuXian3  the dotted lines of the right, door and left cuts
//           RightCut / RightCut_W1..5, CenterCut / CenterCut_W1..5   the saws' ways round
//           LeftCut                    the left saw's working slots (Lv3LeftAnimCtrl)
//             LeftCut_Start            where the left saw is dropped
//             JuSlot2_1Outer / JuSlot2_1, JuSlot2_3, JuSlot2_2Outer / JuSlot2_2
//             LeftCut_A1..4, LeftCut_B1..4   the two strokes' ways
//             Ke2, KeMovePos, Sawdust  the piece that falls away, where to, the chips
//           Knock / Hammer, Burst      the hammer knocking the windows in (Lv3KnockAnim)
//       PumpSpot                 where the pump is set down
//       ChongQiJi                the pump (Lv3ChongQiJiCtrl): Released, Pressed, DaQiBtn (the handle, tapped)
//       FlyPos                   where the pumpkin flies to
//       PumpOut                  where the pump slides away to
//     GuanZi                     the tube machine (GuanZiCtrl; its panel from the level kit)
//     LeftAnim                   Lv3LeftAnimCtrl → Logic."LeftJuFinish"
//     CutDriverR, CutDriverC     what follows the first two saws' arrival
//   UIView                       the tool strip (ViewDisplay: Panel, Slot1..4)
//     Slot1 / GuanZiUI           tap → Logic."ShowGuanZi"
//     Slot2 / JuPack             the saws in turn (UIButtonChange): Ju1 (right), Ju2 (door), Ju3 (left)
//     Slot3 / QiQiuUI            drag onto the stem → Logic."ShowQiQiu"
//     Slot4 / ChongQiJiUI        drag onto the pump spot → Logic."ShowChongQiJi"
//   Class2_1, Class2_2, Class2_3 the frame, window and wheel lists with their done buttons
//   CiView / Needle              the needle: drag onto the balloon → Logic."QiQiuPo"
//   PlotEnd                      the closing dialogue → Logic."Finish"
// Canvas_Top                     ProgressBar (the machine), VictoryView (→ "Map"), Guide,
//                                MarkEffect, SettingsMenu
// Logic                          Lv3NanGuaCtrl
// GameStart                      → Logic."Play" after 0.5 s
// Music                          "bgm_level"
#include "levels/lv3/Lv3Scene.h"

#include "dressup/lists/ScrollViewWithDressUpBtn.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"
#include "interaction/change/ChangeDisplayManager.h"
#include "interaction/drag/DragItem.h"
#include "levels/kit/Art.h"
#include "levels/kit/CutDriver.h"
#include "levels/kit/LevelScaffold.h"
#include "levels/kit/MyGameStart.h"
#include "levels/kit/SceneEmitter.h"
#include "levels/kit/StyleList.h"
#include "levels/kit/recipes/Machine.h"
#include "levels/kit/recipes/Recipes.h"
#include "levels/lv1_2/GuanZiCtrl.h"
#include "levels/lv1_2/Lv1_2JuAnim.h"
#include "levels/lv3/Lv3ChongQiJiCtrl.h"
#include "levels/lv3/Lv3KnockAnim.h"
#include "levels/lv3/Lv3LeftAnimCtrl.h"
#include "levels/lv3/Lv3NanGuaCtrl.h"
#include "runtime/ObjectLook.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "shell/map/DecorationCatalogue.h"
#include "shell/map/ScaleController.h"
#include "ui/buttons/UIButtonChange.h"
#include "ui/dialogue/PlotDialogueDisplayCreater.h"
#include "ui/helpers/UiBuild.h"
#include "ui/tweens/UIMoveAnim.h"
#include "ui/tweens/UIMovePath.h"
#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"

#include <cmath>
#include <string>
#include <vector>

namespace fl {

namespace {

using kit::hidden;
using kit::still;

// The pumpkin is drawn 600 x 480 (the map's 300 x 240, twice); its openings,
// styles and wheels are placed from its centre.
constexpr Vec2 kPumpkinPos{-80, -190};
constexpr Vec2 kPumpkinSize{600, 480};
constexpr Vec2 kRightOpening{152, 40};
constexpr Vec2 kDoorOpening{0, 24};
constexpr Vec2 kLeftOpening{-152, 40};
constexpr float kWindowRadius = 38;
constexpr float kDoorRadius = 64;
constexpr float kPumpkinScale = 2;
// The balloon is drawn 400 x 440 with its knot at the bottom; it shows at 0.7.
constexpr float kBalloonScale = 0.7f;
constexpr Vec2 kKnot{0, 320};
constexpr float kStemTop = 220;
// The pump stands on the ground left of the pumpkin.
constexpr Vec2 kPumpPos{-560, -250};
constexpr float kPumpScale = 0.85f;
// While it flies the view zooms out a little, so the balloon stays in sight.
constexpr Vec3 kZoomScale{0.75f, 0.75f, 1};
constexpr Vec2 kZoomPos{0, -60};
constexpr Vec2 kFlyPos{-80, -80};
constexpr Vec2 kPumpkinListPos{560, 0};

// The frame list shows small cards of the whole carriage rather than the
// frame alone.
std::vector<kit::StyleChoice> frameCards() {
    std::vector<kit::StyleChoice> cards = kit::catalogueStyles(Landmark::NanGua, "CheJia", "front");
    const char* icons[] = {"lv3/icon_frame_gold", "lv3/icon_frame_vine", "lv3/icon_frame_silver"};
    for (std::size_t i = 0; i < cards.size() && i < 3; ++i) cards[i].sprite = icons[i];
    return cards;
}

// Points round a circle, starting at `fromDegrees` and going `sweep` degrees
// (negative: clockwise) in `legs` equal legs.
std::vector<Vec2> arc(Vec2 centre, float radius, float fromDegrees, float sweep, int legs) {
    std::vector<Vec2> points;
    for (int i = 0; i <= legs; ++i) {
        const float deg = fromDegrees + sweep * static_cast<float>(i) / static_cast<float>(legs);
        const float rad = deg * 3.14159265f / 180.0f;
        points.push_back(centre + Vec2{radius * std::cos(rad), radius * std::sin(rad)});
    }
    return points;
}

std::vector<GameObject*> waypoints(const std::string& name, GameObject* parent, const std::vector<Vec2>& points) {
    std::vector<GameObject*> out;
    for (std::size_t k = 0; k < points.size(); ++k)
        out.push_back(build::node(name + std::to_string(k + 1), parent, points[k], {20, 20}));
    return out;
}

// A full-frame picture of the pumpkin (openings, lines, glass, the piece).
GameObject* framePicture(const std::string& name, GameObject* pumpkin, const std::string& sprite) {
    return still(build::picture(name, pumpkin, sprite, {}, kPumpkinSize));
}

// One of the pumpkin's sawn openings and its dotted line: the saw on its way.
struct Cut {
    GameObject* line = nullptr;
    GameObject* hole = nullptr;
    std::vector<GameObject*> way;
};

}  // namespace

void buildLv3Scene(Scene&) {
    const std::vector<kit::StyleChoice> frames = kit::catalogueStyles(Landmark::NanGua, "CheJia", "front");
    const std::vector<kit::StyleChoice> frameBacks = kit::catalogueStyles(Landmark::NanGua, "CheJia", "back");
    const std::vector<kit::StyleChoice> windowStyles = kit::catalogueStyles(Landmark::NanGua, "CheChuang");
    const std::vector<kit::StyleChoice> wheelStyles = kit::catalogueStyles(Landmark::NanGua, "CheLun");
    kit::LevelScaffold s = kit::buildLevelScaffold(
        {.background = "lv3/bg",
         .above = {"lv3/sky_above", Color::hex(0x5CB6F5)},
         .below = {"lv3/ground_below", Color::hex(0x8AD05E)},
         .strip = {.slots = 4, .kind = kit::StripKind::Elements}});
    GameObject* world = s.world;
    GameObject* logicObject = GameObject::create("Logic");
    auto* logic = logicObject->addComponent<Lv3NanGuaCtrl>();
    auto step = [logicObject](const char* name) { return MyMessage(logicObject, name, "Lv3NanGuaCtrl"); };
    s.gameStart->myMessage = step("Play");

    // ---- The stage the view zooms out on
    GameObject* stage = build::node("Stage", world, {}, {1920, 1080});
    auto* zoom = stage->addComponent<ScaleController>();
    zoom->zoomScale = kZoomScale;
    zoom->zoomPos = kZoomPos;
    GameObject* shadow = still(build::picture("Shadow", stage, "lv3/shadow", kPumpkinPos + Vec2{0, -216}, {600, 60}));
    GameObject* anchor = build::node("PumpkinAnchor", stage, kPumpkinPos, kPumpkinSize);
    GameObject* pumpkin = build::node("NanGua", anchor, {}, kPumpkinSize);
    auto* hover = pumpkin->addComponent<UIMoveAnim>();
    hover->AutoStart = false;
    hover->OffsetY = 20;
    hover->timeMin = 1.4f;
    hover->timeMax = 1.8f;

    // ---- The balloon, behind the pumpkin, its string down to the stem
    GameObject* balloon = build::node("QiQiu", pumpkin, {}, kPumpkinSize);
    const float stringLength = kKnot.y - kStemTop;
    still(build::picture("String", balloon, "lv3/balloon_string", {0, kStemTop + stringLength / 2},
                         {40, stringLength}));
    const Vec2 stageSize = Vec2{400, 440} * kBalloonScale;
    const Vec2 stageAt = kKnot + Vec2{0, 208 * kBalloonScale};
    GameObject* stages = build::node("Stages", balloon, stageAt, stageSize);
    for (int i = 0; i < 5; ++i) {
        GameObject* st = still(build::picture("Stage" + std::to_string(i), stages,
                                              "lv3/balloon_stage" + std::to_string(i), {}, stageSize));
        if (i > 0) hidden(st);
    }
    GameObject* top = build::node("QiQiuTop", balloon, {0, kStemTop}, {200, 200});
    GameObject* balloonTarget = build::node("QiQiuTarget", balloon, stageAt + Vec2{0, 10}, {220, 220});

    // ---- The pumpkin and its styles, back to front
    // The styles stand where the map's catalogue places them.
    auto place = [](const char* group, const char* where) {
        return kit::cataloguePlace(Landmark::NanGua, group, where, kPumpkinScale);
    };
    const kit::StylePlace frameAt = place("CheJia", "front"), frameBackAt = place("CheJia", "back");
    const kit::StylePlace windowAt = place("CheChuang", "window");
    const kit::StylePlace backWheel = place("CheLun", "backWheel"), frontWheel = place("CheLun", "frontWheel");
    ChangeDisplayManager* frameBack = kit::buildStyles("CheJiaParent2", pumpkin, frameBackAt.pos, frameBackAt.size, frameBacks);
    GameObject* old = framePicture("Old", pumpkin, "lv3/pumpkin");
    Cut right{hidden(framePicture("XuXian1", pumpkin, "lv3/dotted_right")), framePicture("HoleRight", pumpkin, "lv3/hole_right"), {}};
    Cut door{hidden(framePicture("XuXian2", pumpkin, "lv3/dotted_door")), framePicture("HoleDoor", pumpkin, "lv3/hole_door"), {}};
    GameObject* leftLine = hidden(framePicture("XuXian3", pumpkin, "lv3/dotted_left"));
    framePicture("HoleLeft", pumpkin, "lv3/hole_left");  // under the piece until it falls away
    GameObject* piece = framePicture("Ke2", pumpkin, "lv3/ke2");
    GameObject* glass = hidden(framePicture("CheChuang", pumpkin, "lv3/window_layer"));
    ChangeDisplayManager* frame = kit::buildStyles("CheJiaParent", pumpkin, frameAt.pos, frameAt.size, frames);
    frame->Association = frameBack;
    ChangeDisplayManager* windows = kit::buildStyles("CheChuangParent", pumpkin, windowAt.pos, windowAt.size, windowStyles);
    GameObject* oldBack = still(build::picture("CheLunOld1", pumpkin, "lv3/wheel_plain", backWheel.pos, backWheel.size));
    GameObject* oldFront = still(build::picture("CheLunOld2", pumpkin, "lv3/wheel_plain", frontWheel.pos, frontWheel.size));
    ChangeDisplayManager* wheelsBack = kit::buildStyles("CheLunParent2", pumpkin, backWheel.pos, backWheel.size, wheelStyles);
    ChangeDisplayManager* wheels = kit::buildStyles("CheLunParent", pumpkin, frontWheel.pos, frontWheel.size, wheelStyles);
    wheels->Association = wheelsBack;
    // The dotted lines over everything on the pumpkin.
    for (GameObject* line : {right.line, door.line, leftLine}) line->transform().setAsLastSibling();

    // The saws' ways: once round each opening from its foot.
    GameObject* rightWay = build::node("RightCut", pumpkin, {}, kPumpkinSize);
    right.way = waypoints("RightCut_W", rightWay, arc(kRightOpening, kWindowRadius, -90, -360, 4));
    GameObject* doorWay = build::node("CenterCut", pumpkin, {}, kPumpkinSize);
    door.way = waypoints("CenterCut_W", doorWay, arc(kDoorOpening, kDoorRadius, -90, -360, 4));

    // The left saw's slots: dropped at the top, it saws down the outer side,
    // turns at the foot and saws up the inner side.
    GameObject* leftCut = build::node("LeftCut", pumpkin, {}, kPumpkinSize);
    GameObject* leftStart = build::node("LeftCut_Start", leftCut, kLeftOpening + Vec2{0, kWindowRadius}, {20, 20});
    GameObject* outer1 = build::node("JuSlot2_1Outer", leftCut, kLeftOpening + Vec2{0, kWindowRadius}, {10, 10});
    GameObject* slot1 = build::node("JuSlot2_1", outer1, {}, {10, 10});
    GameObject* turnAt = build::node("JuSlot2_3", leftCut, kLeftOpening - Vec2{0, kWindowRadius}, {10, 10});
    GameObject* outer2 = build::node("JuSlot2_2Outer", leftCut, kLeftOpening - Vec2{0, kWindowRadius}, {10, 10});
    GameObject* slot2 = build::node("JuSlot2_2", outer2, {}, {10, 10});
    for (GameObject* working : {slot1, slot2}) {
        auto* sawing = working->addComponent<UIMoveAnim>();
        sawing->AutoStart = false;
        sawing->OffsetX = kit::kSawStroke;
        sawing->OffsetY = 0;
        sawing->timeMin = sawing->timeMax = kit::kSawStrokeSeconds;
    }
    auto strokePath = [](GameObject* outer, const std::vector<GameObject*>& way) {
        auto* path = outer->addComponent<UIMovePath>();
        for (GameObject* w : way) path->posArray.emplace_back(w);
        path->timeArray.assign(way.size(), 2.0f / static_cast<float>(way.size()));
    };
    std::vector<GameObject*> downWay = waypoints("LeftCut_A", leftCut, arc(kLeftOpening, kWindowRadius, 90, 180, 4));
    downWay.erase(downWay.begin());
    strokePath(outer1, downWay);
    std::vector<GameObject*> upWay = waypoints("LeftCut_B", leftCut, arc(kLeftOpening, kWindowRadius, -90, 180, 4));
    upWay.erase(upWay.begin());
    strokePath(outer2, upWay);
    GameObject* pieceTo = build::node("KeMovePos", leftCut, {-60, -300}, {10, 10});
    ParticleSystem* sawdust = kit::sceneEmitter(
        "Sawdust", leftCut, {.sprite = "lv3/fx_chip", .seconds = 2.0f, .perSecond = 14, .size = {16, 26},
                             .speed = {40, 120}, .spread = 60, .life = 0.9f},
        kLeftOpening);

    // The hammer knocking the windows in: it swings about its handle's end,
    // striking the door window.
    GameObject* knockObject = build::node("Knock", pumpkin, {}, kPumpkinSize);
    auto* knock = knockObject->addComponent<Lv3KnockAnim>();
    GameObject* hammer = build::node("Hammer", knockObject, kDoorOpening + Vec2{104, -50}, {10, 10});
    still(build::picture("Art", hammer, "lv3/hammer", {-56, 58}, {140, 140}));
    knock->hammer = hammer;
    knock->burst = still(build::picture("Burst", knockObject, "common/tap_burst", kDoorOpening, {180, 180}));

    // ---- The pump and the places of the stage
    GameObject* pumpSpot = build::node("PumpSpot", stage, kPumpPos, {200, 200});
    GameObject* pumpObject = build::node("ChongQiJi", stage, kPumpPos, Vec2{260, 360} * kPumpScale);
    auto* pump = pumpObject->addComponent<Lv3ChongQiJiCtrl>();
    pump->tanQi = still(build::picture("Released", pumpObject, "lv3/pump_released", {}, Vec2{260, 360} * kPumpScale));
    pump->jiYa = still(build::picture("Pressed", pumpObject, "lv3/pump_pressed", {}, Vec2{260, 360} * kPumpScale));
    // The handle takes the presses over a ring wide enough for a small finger.
    GameObject* handle = build::picture("DaQiBtn", pumpObject, "lv3/pump_handle", Vec2{0, 150} * kPumpScale,
                                        Vec2{220, 220} * kPumpScale);
    GameObject* fly = build::node("FlyPos", stage, kFlyPos, {10, 10});
    // Beyond the widest screen even once the view has zoomed out.
    pump->outScreenPos = build::node("PumpOut", stage, {-2200, kPumpPos.y}, {10, 10});

    // ---- The tube machine, the pumpkin's flesh going through it
    kit::MachinePanel panel =
        kit::buildMachinePanel("GuanZi", world, {-80, 40}, {.chunk = "lv3/chunk", .jarFill = "lv3/jar_fill"});
    auto* machine = panel.root->addComponent<GuanZiCtrl>();
    machine->usePanel(panel);

    // ---- The left saw's work
    GameObject* leftAnimObject = build::node("LeftAnim", world, {}, {10, 10});
    auto* leftAnim = leftAnimObject->addComponent<Lv3LeftAnimCtrl>();
    leftAnim->xuXian2 = leftLine;
    leftAnim->juSlot2_1 = slot1;
    leftAnim->juSlot2_2 = slot2;
    leftAnim->juSlot2_3 = turnAt;
    leftAnim->juSlot2_1Outer = outer1;
    leftAnim->juSlot2_2Outer = outer2;
    leftAnim->ke2 = piece;
    leftAnim->keMovePos = pieceTo;
    leftAnim->xiGuaParticle = sawdust;
    leftAnim->finMsg = step("LeftJuFinish");

    // ---- The tool strip
    const std::vector<GameObject*>& slots = s.strip.slots;
    // The machine's tool is live as soon as the strip shows: no step plays it.
    kit::Tool guanZiUI = kit::tapTool("GuanZiUI", slots[0], "lv1_2/icon_machine", step("ShowGuanZi"));
    guanZiUI.sequence->AutoPlayFirst = true;

    // The saws, one for each opening, in turn in the second slot: the first
    // waits for the machine, each of the others is played when it comes up.
    GameObject* juPackObject = build::node("JuPack", slots[1], {}, kit::kSlotSize);
    const Vec2 sawSize{150, 84};
    std::vector<kit::CutDriver> saws;
    const Cut* cuts[] = {&right, &door};
    const char* finishes[] = {"RightJuFinish", "CenterJuFinish"};
    const char* drivers[] = {"CutDriverR", "CutDriverC"};
    for (std::size_t i = 0; i < 2; ++i) {
        kit::CutDriverParts parts;
        parts.sawName = "Ju" + std::to_string(i + 1);
        parts.slot = juPackObject;
        parts.sawSprite = "lv1_2/saw";
        parts.sawSize = sawSize;
        parts.shownAtStart = i == 0;
        parts.waypoints = cuts[i]->way;
        parts.times = {0, 0.45f, 0.45f, 0.45f, 0.45f};
        parts.driverName = drivers[i];
        parts.driverParent = world;
        parts.report = step(finishes[i]);
        kit::CutDriver saw = kit::buildCutDriver(parts);
        Lv1_2JuAnim::Attach(saw);
        saws.push_back(saw);
    }
    kit::DragItemTool ju3 = kit::dragItemTool("Ju3", juPackObject, "lv1_2/saw", {leftStart},
                                              MyMessage(leftAnimObject, "AnimStart"), MyMessage());
    ju3.root->transform().setSizeDelta(sawSize);
    auto* ju3Shown = ju3.root->addComponent<ViewItemDisplay>();
    ju3Shown->HideAtStart = true;
    ju3.mark->transform().setAnchoredPosition({70, 40});
    leftAnim->juGoTest = ju3.root;
    auto* juPack = juPackObject->addComponent<UIButtonChange>();
    for (const kit::CutDriver& saw : saws) juPack->viewItems.emplace_back(saw.saw->getComponent<ViewItemDisplay>());
    juPack->viewItems.emplace_back(ju3Shown);

    kit::Tool qiQiuUI = kit::dragTool("QiQiuUI", slots[2], "lv3/icon_balloon", top, step("ShowQiQiu"));
    kit::Tool chongQiJiUI = kit::dragTool("ChongQiJiUI", slots[3], "lv3/icon_pump", pumpSpot, step("ShowChongQiJi"));

    // ---- The three lists, where the strip stood (it has gone by then)
    kit::StyleListLook listLook;
    listLook.panel = "dressup/list_panel";
    listLook.card = "dressup/card";
    listLook.done = "common/btn_done";
    kit::StyleList frameList =
        kit::buildStyleList("Class2_1", s.mainCanvas, kPumpkinListPos, frame, frameCards(), step("Class2_1Finish"), listLook);
    kit::StyleList windowList =
        kit::buildStyleList("Class2_2", s.mainCanvas, kPumpkinListPos, windows, windowStyles, step("Class2_2Finish"), listLook);
    kit::StyleList wheelList =
        kit::buildStyleList("Class2_3", s.mainCanvas, kPumpkinListPos, wheels, wheelStyles, step("Class2_3Finish"), listLook);

    // ---- The needle, offered once the carriage is chosen
    GameObject* ciViewObject = build::picture("CiView", s.mainCanvas, "lv3/needle_panel", kPumpkinListPos, {240, 240});
    look::setTouchable(ciViewObject, false);
    auto* ciView = ciViewObject->addComponent<ViewItemDisplay>();
    ciView->displayAnimType = DisplayAnimType::Scale;
    // Where the needle reaches the balloon it bursts with a pop.
    ParticleSystem* pop = kit::sceneEmitter("PopBurst", balloon, {.sprite = "lv3/fx_pop", .seconds = 0.15f,
                                                                  .perSecond = 40, .size = {90, 160},
                                                                  .speed = {80, 220}, .spread = 120, .life = 0.5f},
                                            stageAt);
    pop->gameObject().setActive(true);
    kit::Tool needle = kit::dragTool("Needle", ciViewObject, "lv3/needle", balloonTarget, step("QiQiuPo"),
                                     {.actionMessage = MyMessage(&pop->gameObject(), "Play", "ParticleSystem"),
                                      .markWhenFinish = false, .size = {150, 150}});
    needle.sequence->AutoPlayFirst = true;
    needle.sequence->ShakeWhenDisable2 = false;

    // ---- The closing dialogue, over everything of the scene
    const std::vector<kit::DialogueSpeaker> cast{{"dialogue/spirit_pumpkin", {-520, -250}, {360, 440}, 10}};
    PlotDialogueDisplayCreater* plotEnd =
        kit::dialoguePanel("PlotEnd", s.mainCanvas, cast, {{0, "Lv3.PlotEnd.T1"}, {0, "Lv3.PlotEnd.T2"}});
    plotEnd->finMsg = step("Finish");

    // ---- The level
    logic->UIView = s.strip.view->getComponent<ViewDisplay>();
    logic->plotEnd = plotEnd;
    logic->guanZiUI = guanZiUI.sequence;
    logic->guanZiCtrl = machine;
    logic->juPack = juPack;
    logic->xuXian1 = right.line;
    logic->xuXian2 = door.line;
    logic->xuXian3 = leftLine;
    logic->kongRight = right.hole;
    logic->kongCenter = door.hole;
    logic->ju1UI = saws[0].saw;
    logic->ju2UI = saws[1].saw;
    logic->ju3UI = ju3.root;
    logic->qiQiu = balloon;
    logic->chongQiJi = pumpObject;
    logic->qiQiuUI = qiQiuUI.root;
    logic->chongQiJiUI = chongQiJiUI.root;
    logic->itemDisplayInOrder.displayTranParent = stages;
    logic->itemDisplayInOrder.displayAnimType = DisplayAnimType::Fade;
    logic->itemDisplayInOrder.displayLastItem = true;
    logic->DaQiBtn = handle;
    logic->chongQiJiCtrl = pump;
    logic->nanGuaHeQiQiu = pumpkin;
    logic->flyMovePos = fly;
    logic->cameraMove = zoom;
    logic->nanGuaYingZi = shadow;
    logic->nanGuaOld = old;
    logic->class2_1 = frameList.view;
    logic->class2_2 = windowList.view;
    logic->class2_3 = wheelList.view;
    logic->ciView = ciView;
    logic->cheChuang = glass;
    logic->knock = knock;
    logic->cheLunOlds = {Handle<GameObject>(oldBack), Handle<GameObject>(oldFront)};
    logic->cheLunNews = {Handle<GameObject>(&wheels->gameObject()), Handle<GameObject>(&wheelsBack->gameObject())};
    logic->cheJiaParent = &frame->gameObject();
    logic->cheChuangParent = &windows->gameObject();
    logic->cheLunParent = &wheels->gameObject();
}

}  // namespace fl
