// "Lv1_part2": the watermelon brought home from the field becomes a house.
// Two boards make its floor, the tube machine sucks the red flesh out, three
// openings are sawn (right window, door, left window), and the child picks
// the door-and-window style and the chimney, which the map then shows.
//
// Canvas_Main
//   BG                               the workshop yard
//   World
//     House                          the melon, in its own coordinates (x 2.5)
//       YanTong                      chimney styles (behind the melon): YanTong_Brick, _Tin, _Leaf
//       Shell                        the melon shell
//       XianZuo, XianYou             where the boards go (dashed, faded in in turn)
//       MuZuo, MuYou                 the placed boards
//       QieGe                        the dashed guide of the openings (gone with the first door style)
//       HoleRight, HoleDoor, HoleLeft   the sawn openings (shown as each is cut)
//       RightMarks, CenterMarks, LeftMarks   each holding ..Di (start) and ..Ding (top) marks
//       RightCut, CenterCut, LeftCut the saws' waypoints round each opening
//       MenChuang                    door-and-window styles: MenChuang_Round, _Arch, _Flower
//     GuanZi                         the tube machine (GuanZiCtrl, Lv1_2GuanZiCtrl)
//       View                         the machine panel (shows and hides)
//         JarFill, Chunk, ChunkFrom, ChunkTo, SwitchOff, SwitchOn
//         SwitchArrows               the lever's three arrows, traced to run the machine
//     CutDriverR, CutDriverC, CutDriverL   what follows each saw's arrival
//   UIView                           the tool strip, shown from the start
//     Panel
//     Slot1/MuUIPack                 the boards: MuUI1 (left), then MuUI2 (right)
//     Slot2/GuanZiUI                 the machine
//     Slot3/JuUIPack                 the saws: JuUI1 (right), JuUI2 (door), JuUI3 (left)
//   MenChuangView, YanTongView       the two style lists with their done buttons
// Canvas_Top
//   ProgressBar, VictoryView (next: "Map"), Guide, Settings
// Logic                              Lv1_2XiGuaCtrl, which starts the level by itself
#include "levels/lv1_2/Lv1_2Scene.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "interaction/buttons/ArrowOrbitBtn.h"
#include "interaction/change/ChangeDisplayManager.h"
#include "interaction/drag/DragItem.h"
#include "levels/kit/CutDriver.h"
#include "levels/kit/StyleList.h"
#include "levels/lv1_2/GuanZiCtrl.h"
#include "levels/lv1_2/Lv1_2JuAnim.h"
#include "levels/lv1_2/Lv1_2XiGuaCtrl.h"
#include "runtime/ObjectLook.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "ui/buttons/UIButtonChange.h"
#include "ui/helpers/UiBuild.h"
#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"
#include "effects/ParticleManager.h"
#include "engine/ui/slider.h"
#include "interaction/drag/FollowMouse.h"
#include "interaction/guide/GuideBuild.h"
#include "interaction/touch/ClickOneTime.h"
#include "runtime/steps/SendMessageOneTime.h"
#include "ui/results/ProgressBar.h"
#include "ui/results/VictoryViewTemplate.h"
#include "ui/tweens/UIMoveAnim.h"
#include "ui/tweens/UIMovePath.h"
#include "ui/tweens/UIPosReset.h"
#include "dressup/lists/ScrollViewWithDressUpBtn.h"

#include <cmath>

#include <string>
#include <vector>

namespace fl {
namespace {

// The house is drawn in its own coordinates (300 x 240, y down), 2.5 times
// larger: the map's decoration pictures are drawn in the same coordinates.
constexpr float kHouseScale = 2.5f;
constexpr Vec2 kHousePos{-140, -40};
constexpr Vec2 kHouseSize{300 * kHouseScale, 240 * kHouseScale};
Vec2 houseAt(float hx, float hy) { return {(hx - 150) * kHouseScale, (120 - hy) * kHouseScale}; }

// One opening: its hole picture, its marks and the saw's way round it.
struct Opening {
    const char* name;            // "Right", "Center", "Left"
    const char* hole;            // sprite
    Vec2 holeCentre, holeSize;   // house coordinates
    Vec2 di, ding;               // the start mark (below) and the top mark (above)
    std::vector<Vec2> way;       // the saw's waypoints, the first on the start mark
    std::vector<float> times;
};

const std::vector<Opening>& openings() {
    static const std::vector<Opening> all = {
        {"Right", "lv1_2/hole_right", {220, 128}, {72, 72}, {220, 170}, {220, 86},
         {{220, 160}, {189, 128}, {220, 96}, {251, 128}, {220, 160}}, {0, 0.45f, 0.45f, 0.45f, 0.45f}},
        {"Center", "lv1_2/hole_door", {150, 160}, {96, 104}, {150, 218}, {150, 102},
         {{150, 208}, {108, 208}, {108, 158}, {150, 114}, {192, 158}, {192, 208}, {150, 208}},
         {0, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f}},
        {"Left", "lv1_2/hole_left", {80, 128}, {72, 72}, {80, 170}, {80, 86},
         {{80, 160}, {49, 128}, {80, 96}, {111, 128}, {80, 160}}, {0, 0.45f, 0.45f, 0.45f, 0.45f}},
    };
    return all;
}

const std::vector<kit::StyleChoice> kDoorStyles = {
    {"MenChuang_Round", "map/deco/MenChuang_Round"},
    {"MenChuang_Arch", "map/deco/MenChuang_Arch"},
    {"MenChuang_Flower", "map/deco/MenChuang_Flower"},
};
const std::vector<kit::StyleChoice> kChimneyStyles = {
    {"YanTong_Brick", "map/deco/YanTong_Brick"},
    {"YanTong_Tin", "map/deco/YanTong_Tin"},
    {"YanTong_Leaf", "map/deco/YanTong_Leaf"},
};

// The machine panel is drawn 1000 x 640; it shows at 0.8.
constexpr float kMachineScale = 0.8f;
Vec2 machineAt(float px, float py) { return {(px - 500) * kMachineScale, (320 - py) * kMachineScale}; }

GameObject* hidden(GameObject* go) {
    look::setAlpha(go, 0.0f);
    return go;
}

struct House {
    GameObject* root = nullptr;
    GameObject* xianZuo = nullptr;
    GameObject* xianYou = nullptr;
    GameObject* muZuo = nullptr;
    GameObject* muYou = nullptr;
    GameObject* qieGe = nullptr;
    ChangeDisplayManager* menChuang = nullptr;
    ChangeDisplayManager* yanTong = nullptr;
    struct Cut {
        GameObject* di = nullptr;
        GameObject* ding = nullptr;
        GameObject* marks = nullptr;
        GameObject* hole = nullptr;
        std::vector<GameObject*> way;
    };
    std::vector<Cut> cuts;  // right, centre, left
};

House buildHouse(GameObject* world) {
    House h;
    h.root = build::node("House", world, kHousePos, kHouseSize);
    h.yanTong = kit::buildStyles("YanTong", h.root, houseAt(220, 20), {80 * kHouseScale, 120 * kHouseScale},
                                 kChimneyStyles);
    build::picture("Shell", h.root, "lv1_2/house_shell", {}, kHouseSize);
    const Vec2 boardSize{260, 90};
    h.xianZuo = hidden(build::picture("XianZuo", h.root, "lv1_2/board_outline", houseAt(95, 228), boardSize));
    h.xianYou = hidden(build::picture("XianYou", h.root, "lv1_2/board_outline", houseAt(205, 228), boardSize));
    h.muZuo = hidden(build::picture("MuZuo", h.root, "lv1_2/board", houseAt(95, 228), boardSize));
    h.muYou = hidden(build::picture("MuYou", h.root, "lv1_2/board", houseAt(205, 228), boardSize));
    h.qieGe = build::picture("QieGe", h.root, "lv1_2/cut_guide", {}, kHouseSize);
    for (const Opening& o : openings()) {
        House::Cut cut;
        GameObject* hole = build::picture(std::string("Hole") + (std::string(o.name) == "Center" ? "Door" : o.name),
                                          h.root, o.hole, houseAt(o.holeCentre.x, o.holeCentre.y),
                                          o.holeSize * kHouseScale);
        auto* reveal = hole->addComponent<ViewItemDisplay>();
        reveal->displayAnimType = DisplayAnimType::Fade;
        reveal->SoundDelayTime = -1;
        cut.hole = hole;
        h.cuts.push_back(cut);
    }
    for (std::size_t i = 0; i < openings().size(); ++i) {
        const Opening& o = openings()[i];
        House::Cut& cut = h.cuts[i];
        const std::string n = o.name;
        cut.marks = build::node(n + "Marks", h.root, {}, kHouseSize);
        cut.di = build::picture(n + "Di", cut.marks, "lv1_2/mark_di", houseAt(o.di.x, o.di.y), {56, 56});
        cut.ding = build::picture(n + "Ding", cut.marks, "lv1_2/mark_ding", houseAt(o.ding.x, o.ding.y), {56, 56});
        GameObject* way = build::node(n + "Cut", h.root, {}, kHouseSize);
        for (std::size_t k = 0; k < o.way.size(); ++k)
            cut.way.push_back(build::node(n + "Cut_W" + std::to_string(k + 1), way, houseAt(o.way[k].x, o.way[k].y),
                                          {20, 20}));
    }
    h.menChuang = kit::buildStyles("MenChuang", h.root, houseAt(150, 154), {240 * kHouseScale, 140 * kHouseScale},
                                   kDoorStyles);
    return h;
}

// The tube machine and its panel.
GuanZiCtrl* buildMachine(GameObject* world) {
    GameObject* root = build::node("GuanZi", world, {-80, 40}, {10, 10});
    auto* machine = root->addComponent<GuanZiCtrl>();
    root->addComponent<Lv1_2GuanZiCtrl>();
    GameObject* view = build::picture("View", root, "lv1_2/machine", {}, {1000 * kMachineScale, 640 * kMachineScale});
    auto* show = view->addComponent<ViewItemDisplay>();
    show->displayAnimType = DisplayAnimType::Scale;
    GameObject* jar = build::picture("JarFill", view, "lv1_2/jar_fill", machineAt(760, 432),
                                     Vec2{220, 240} * kMachineScale);
    auto* fill = jar->getComponent<ui::Image>();
    fill->imageType = ui::ImageType::Filled;
    fill->fillMethod = FillMethod::Vertical;
    fill->fillOrigin = FillOrigin::Bottom;
    fill->fillAmount = 0;
    GameObject* chunk = hidden(build::picture("Chunk", view, "lv1_2/chunk", machineAt(320, 100), {64, 64}));
    GameObject* from = build::node("ChunkFrom", view, machineAt(300, 104), {10, 10});
    GameObject* to = build::node("ChunkTo", view, machineAt(700, 110), {10, 10});
    const Vec2 leverAt = machineAt(398, 370);
    GameObject* off = build::picture("SwitchOff", view, "lv1_2/switch_off", leverAt, {160, 160});
    GameObject* on = hidden(build::picture("SwitchOn", view, "lv1_2/switch_on", leverAt, {160, 160}));
    look::setTouchable(off, false);
    look::setTouchable(on, false);

    // The lever's arrows: over the top of the lever's foot, from left to right.
    const Vec2 foot = leverAt + Vec2{0, -56};
    GameObject* arrows = build::node("SwitchArrows", view, {}, {10, 10});
    GameObject* btns = build::node("Btns", arrows, {}, {10, 10});
    // The knob swings round the foot from up-left (off) to up-right (on).
    const float radius = 110;
    for (int i = 0; i < 3; ++i) {
        const float deg = 140.0f - 50.0f * static_cast<float>(i);
        const float rad = deg * 3.14159265f / 180.0f;
        GameObject* s = build::picture("SwitchArrow_" + std::to_string(i + 1), btns, "buttons/arrow_segment",
                                       foot + Vec2{radius * std::cos(rad), radius * std::sin(rad)}, {100, 74});
        s->transform().setLocalEulerAngles({0, 0, deg - 90});
    }
    hidden(arrows);
    look::setTouchable(arrows, false);
    auto* lever = arrows->addComponent<ArrowOrbitBtn>();
    lever->btnParent = btns;

    machine->guanZiView = show;
    machine->guanZiItem = chunk;
    machine->guanZiItemStartPos = from;
    machine->guanZiItemEndPos = to;
    machine->offImg = off;
    machine->onImg = on;
    machine->switchBtn = lever;
    machine->jarFill = jar;
    return machine;
}

// A tool of the strip: its picture, its sequence and its tick.
struct Tool {
    GameObject* root = nullptr;
    UIInteractiveManager* sequence = nullptr;
};

template <typename Step>
Step* step(const std::string& name, GameObject* tool) {
    return GameObject::createUI(name, tool)->addComponent<Step>();
}

Tool toolIn(const std::string& name, GameObject* slot, const std::string& sprite) {
    Tool t;
    t.root = build::picture(name, slot, sprite, {}, {140, 140});
    t.sequence = t.root->addComponent<UIInteractiveManager>();
    t.sequence->AutoPlayFirst = false;
    GameObject* mark = hidden(build::picture("Mark", t.root, "tools/tick", {50, 50}, {64, 64}));
    look::setTouchable(mark, false);
    t.sequence->mark = mark;
    return t;
}

// A board: dragged onto its outline, it glides home and the board lies there.
Tool boardTool(const std::string& name, GameObject* pack, GameObject* outline, GameObject* logic, const char* stepName,
               bool first) {
    Tool t = toolIn(name, pack, "lv1_2/icon_board");
    t.sequence->MarkWhenFinish = !first;
    // The waiting board is hidden: it takes no touch (no "not now" shake) until it shows.
    t.sequence->ShakeWhenDisable2 = first;
    auto* drag = step<FollowMouse>("Drag", t.root);
    drag->followStartType = FollowStartType::ClickStart;
    drag->targetPosGO = outline;
    drag->targetDistance = 1.6f;
    drag->NotCancel = true;
    drag->positionResetWhenUntouch = true;
    drag->ShakeWhenWait = true;
    step<UIPosReset>("Home", t.root);
    step<SendMessageOneTime>("Placed", t.root)->myMessage = MyMessage(logic, stepName, "Lv1_2XiGuaCtrl");
    auto* shown = t.root->addComponent<ViewItemDisplay>();
    shown->HideAtStart = !first;
    shown->ShowAtStart = first;
    return t;
}

}  // namespace

void buildLv1Part2Scene(Scene&) {
    [[maybe_unused]] Engine& engine = Engine::instance();
    GameObject* logic = GameObject::create("Logic");
    auto* ctrl = logic->addComponent<Lv1_2XiGuaCtrl>();

    GameObject* canvas = build::rootCanvas("Canvas_Main", 0);
    build::background("BG", canvas, "lv1_2/bg");
    GameObject* world = build::node("World", canvas, {}, build::kStage);
    House house = buildHouse(world);
    GuanZiCtrl* machine = buildMachine(world);

    // The tool strip, shown from the start: nothing else would show it before
    // the first board.
    GameObject* stripObject = build::node("UIView", canvas, {620, 0}, {170, 680});
    GameObject* group = build::node("group_moveright", stripObject, {}, {170, 680});
    build::picture("Panel", group, "lv1_2/tool_strip", {}, {170, 680});
    GameObject* slot1 = build::picture("Slot1", group, "lv1_2/tool_slot", {0, 210}, {150, 150});
    GameObject* slot2 = build::picture("Slot2", group, "lv1_2/tool_slot", {0, 0}, {150, 150});
    GameObject* slot3 = build::picture("Slot3", group, "lv1_2/tool_slot", {0, -210}, {150, 150});
    auto* strip = stripObject->addComponent<ViewDisplay>();
    strip->HideAtStart = false;
    strip->UseStartPos = false;

    // Slot 1: the boards.
    GameObject* muPack = build::node("MuUIPack", slot1, {}, {150, 150});
    Tool muUI1 = boardTool("MuUI1", muPack, house.xianZuo, logic, "ShowZuoMu", true);
    Tool muUI2 = boardTool("MuUI2", muPack, house.xianYou, logic, "ShowYouMu", false);
    auto* muUIPack = muPack->addComponent<UIButtonChange>();
    muUIPack->viewItems = {Handle<ViewItemDisplay>(muUI1.root->getComponent<ViewItemDisplay>()),
                           Handle<ViewItemDisplay>(muUI2.root->getComponent<ViewItemDisplay>())};

    // Slot 2: the machine, tapped.
    Tool guanZiUI = toolIn("GuanZiUI", slot2, "lv1_2/icon_machine");
    guanZiUI.sequence->MarkWhenCall = true;
    auto* tap = step<ClickOneTime>("Tap", guanZiUI.root);
    tap->IsPointerDown = true;
    tap->guideInfo.guideType = GuideType::Click;
    tap->guideInfo.clickTran = guanZiUI.root;
    step<SendMessageOneTime>("Used", guanZiUI.root)->myMessage = MyMessage(logic, "ShowGuanZi", "Lv1_2XiGuaCtrl");

    // Slot 3: the saws, one for each opening; the first waits for the level,
    // the other two are usable as soon as the strip shows them.
    GameObject* juPack = build::node("JuUIPack", slot3, {}, {150, 150});
    const char* steps[] = {"RightJuFinish", "CenterJuFinish", "LeftJuFinish"};
    const char* drivers[] = {"CutDriverR", "CutDriverC", "CutDriverL"};
    std::vector<kit::CutDriver> saws;
    for (int i = 0; i < 3; ++i) {
        kit::CutDriverSpec spec;
        spec.sawName = "JuUI" + std::to_string(i + 1);
        spec.slot = juPack;
        spec.sawSprite = "lv1_2/saw";
        spec.sawSize = {180, 100};
        spec.autoPlay = i > 0;
        spec.shownAtStart = i == 0;
        spec.withMark = i == 2;
        spec.markSprite = "tools/tick";
        spec.waypoints = house.cuts[static_cast<std::size_t>(i)].way;
        spec.times = openings()[static_cast<std::size_t>(i)].times;
        spec.driverName = drivers[i];
        spec.driverParent = world;
        spec.marks = house.cuts[static_cast<std::size_t>(i)].marks;
        spec.opening = house.cuts[static_cast<std::size_t>(i)].hole;
        spec.report = MyMessage(logic, steps[i], "Lv1_2XiGuaCtrl");
        kit::CutDriver saw = kit::buildCutDriver(spec);
        auto* anim = saw.saw->addComponent<Lv1_2JuAnim>();
        anim->uIMovePath = saw.path;
        anim->uiMoveAnim = saw.sawing;
        anim->display = saw.display;
        saws.push_back(saw);
    }
    auto* juUIPack = juPack->addComponent<UIButtonChange>();
    for (const kit::CutDriver& saw : saws)
        juUIPack->viewItems.emplace_back(saw.saw->getComponent<ViewItemDisplay>());

    // The two style lists, where the strip stands (it is hidden by then).
    kit::StyleListLook listLook;
    listLook.panel = "lv1_2/list_panel";
    listLook.card = "dressup/card";
    listLook.done = "common/btn_done";
    kit::StyleList doors = kit::buildStyleList("MenChuangView", canvas, {560, 0}, house.menChuang, kDoorStyles,
                                               MyMessage(logic, "MenChuangSelect", "Lv1_2XiGuaCtrl"), listLook);
    kit::StyleList chimneys = kit::buildStyleList("YanTongView", canvas, {560, 0}, house.yanTong, kChimneyStyles,
                                                  MyMessage(logic, "YanTongSelect", "Lv1_2XiGuaCtrl"), listLook);

    // TODO(lv1 kit): Canvas_Top scaffold.
    GameObject* top = build::rootCanvas("Canvas_Top", 50);
    buildGuide(top);
    GameObject* bar = build::picture("ProgressBar", top, "common/progress_bg", {0, 470}, {600, 44});
    auto* slider = build::node("Slider", bar, {}, {600, 44})->addComponent<ui::Slider>();
    GameObject* fillArea = build::node("Fill", &slider->gameObject(), {}, {600, 44});
    build::image(fillArea, "common/progress_fill");
    slider->fillRect = fillArea;
    bar->addComponent<ProgressBar>()->slider = slider;
    bar->addComponent<ViewItemDisplay>()->displayAnimType = DisplayAnimType::MoveDown;
    (void)engine.instantiate(VictoryViewTemplate::kPath);
    build::node("ParticleManager", canvas)->addComponent<ParticleManager>();

    ctrl->UIView = strip;
    ctrl->guanZiCtrl = machine;
    ctrl->muZuo = house.muZuo;
    ctrl->muYou = house.muYou;
    ctrl->xianZuo = house.xianZuo;
    ctrl->xianYou = house.xianYou;
    ctrl->muUIPack = muUIPack;
    ctrl->muUI1 = muUI1.sequence;
    ctrl->muUI2 = muUI2.sequence;
    ctrl->guanZiUI = guanZiUI.sequence;
    ctrl->qieGeTran = house.qieGe;
    ctrl->juUIPack = juUIPack;
    ctrl->juUI1 = saws[0].dragItem;
    ctrl->juUI3 = saws[2].dragItem;
    ctrl->rightDi = house.cuts[0].di;
    ctrl->rightDing = house.cuts[0].ding;
    ctrl->CenterDi = house.cuts[1].di;
    ctrl->centerDing = house.cuts[1].ding;
    ctrl->leftDi = house.cuts[2].di;
    ctrl->leftDing = house.cuts[2].ding;
    ctrl->menChuangView = doors.view;
    ctrl->yanTongView = chimneys.view;
    ctrl->menChuang = &house.menChuang->gameObject();
    ctrl->yanTong = &house.yanTong->gameObject();
}

}  // namespace fl
