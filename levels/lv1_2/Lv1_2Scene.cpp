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
//         SwitchArrows/Btns/Arrow_0..2   the lever's arrows, traced to run the machine
//     CutDriverR, CutDriverC, CutDriverL   what follows each saw's arrival
//   UIView                           the tool strip, shown from the start
//     Panel
//     Slot1/MuUIPack                 the boards: MuUI1 (left), then MuUI2 (right)
//     Slot2/GuanZiUI                 the machine
//     Slot3/JuUIPack                 the saws: JuUI1 (right), JuUI2 (door), JuUI3 (left)
//   MenChuangView, YanTongView       the two style lists with their done buttons
//   ParticleManager
// Canvas_Top
//   ProgressBar, VictoryView (next: "Map"), Guide, MarkEffect, SettingsMenu
// Logic                              Lv1_2XiGuaCtrl, which starts the level by itself (no GameStart)
// Music
#include "levels/lv1_2/Lv1_2Scene.h"

#include "engine/core/game_object.h"
#include "dressup/lists/ScrollViewWithDressUpBtn.h"
#include "interaction/change/ChangeDisplayManager.h"
#include "interaction/drag/DragItem.h"
#include "levels/kit/Art.h"
#include "levels/kit/CutDriver.h"
#include "levels/kit/LevelScaffold.h"
#include "levels/kit/StyleList.h"
#include "levels/kit/recipes/Machine.h"
#include "levels/kit/recipes/Recipes.h"
#include "levels/lv1_2/GuanZiCtrl.h"
#include "levels/lv1_2/Lv1_2JuAnim.h"
#include "levels/lv1_2/Lv1_2XiGuaCtrl.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "shell/map/DecorationCatalogue.h"
#include "ui/buttons/UIButtonChange.h"
#include "ui/helpers/UiBuild.h"
#include "ui/tweens/UIMoveAnim.h"
#include "ui/tweens/UIMovePath.h"
#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"

#include <string>
#include <vector>

namespace fl {
namespace {

// The house is drawn in its own coordinates (300 x 240, y down), 2.5 times
// larger: the map's decoration pictures are drawn in the same coordinates.
constexpr float kMelonHouseScale = 2.5f;
constexpr Vec2 kMelonHousePos{-140, -40};
constexpr Vec2 kHouseSize{300 * kMelonHouseScale, 240 * kMelonHouseScale};
Vec2 houseAt(float hx, float hy) { return {(hx - 150) * kMelonHouseScale, (120 - hy) * kMelonHouseScale}; }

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

// The styles as the map's catalogue names, draws and places them: the door
// and windows on the front, the chimney on the roof.
struct MelonStyles {
    std::vector<kit::StyleChoice> doors = kit::catalogueStyles(Landmark::XiGua, "MenChuang");
    std::vector<kit::StyleChoice> chimneys = kit::catalogueStyles(Landmark::XiGua, "YanTong");
};

using kit::hidden;

struct MelonHouse {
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

MelonHouse buildHouse(GameObject* world, const MelonStyles& styles) {
    MelonHouse h;
    h.root = build::node("House", world, kMelonHousePos, kHouseSize);
    const kit::StylePlace roof = kit::cataloguePlace(Landmark::XiGua, "YanTong", "roof", kMelonHouseScale);
    h.yanTong = kit::buildStyles("YanTong", h.root, roof.pos, roof.size, styles.chimneys);
    build::picture("Shell", h.root, "lv1_2/house_shell", {}, kHouseSize);
    const Vec2 boardSize{260, 90};
    h.xianZuo = hidden(build::picture("XianZuo", h.root, "lv1_2/board_outline", houseAt(95, 228), boardSize));
    h.xianYou = hidden(build::picture("XianYou", h.root, "lv1_2/board_outline", houseAt(205, 228), boardSize));
    h.muZuo = hidden(build::picture("MuZuo", h.root, "lv1_2/board", houseAt(95, 228), boardSize));
    h.muYou = hidden(build::picture("MuYou", h.root, "lv1_2/board", houseAt(205, 228), boardSize));
    h.qieGe = build::picture("QieGe", h.root, "lv1_2/cut_guide", {}, kHouseSize);
    for (const Opening& o : openings()) {
        MelonHouse::Cut cut;
        GameObject* hole = build::picture(std::string("Hole") + (std::string(o.name) == "Center" ? "Door" : o.name),
                                          h.root, o.hole, houseAt(o.holeCentre.x, o.holeCentre.y),
                                          o.holeSize * kMelonHouseScale);
        auto* reveal = hole->addComponent<ViewItemDisplay>();
        reveal->displayAnimType = DisplayAnimType::Fade;
        reveal->SoundDelayTime = -1;
        cut.hole = hole;
        h.cuts.push_back(cut);
    }
    for (std::size_t i = 0; i < openings().size(); ++i) {
        const Opening& o = openings()[i];
        MelonHouse::Cut& cut = h.cuts[i];
        const std::string n = o.name;
        cut.marks = build::node(n + "Marks", h.root, {}, kHouseSize);
        cut.di = build::picture(n + "Di", cut.marks, "lv1_2/mark_di", houseAt(o.di.x, o.di.y), {56, 56});
        cut.ding = build::picture(n + "Ding", cut.marks, "lv1_2/mark_ding", houseAt(o.ding.x, o.ding.y), {56, 56});
        GameObject* way = build::node(n + "Cut", h.root, {}, kHouseSize);
        for (std::size_t k = 0; k < o.way.size(); ++k)
            cut.way.push_back(build::node(n + "Cut_W" + std::to_string(k + 1), way, houseAt(o.way[k].x, o.way[k].y),
                                          {20, 20}));
    }
    const kit::StylePlace front = kit::cataloguePlace(Landmark::XiGua, "MenChuang", "front", kMelonHouseScale);
    h.menChuang = kit::buildStyles("MenChuang", h.root, front.pos, front.size, styles.doors);
    return h;
}

// The tube machine and its panel, the melon's red flesh going through it.
GuanZiCtrl* buildMachine(GameObject* world) {
    kit::MachinePanel panel =
        kit::buildMachinePanel("GuanZi", world, {-80, 40}, {.chunk = "lv1_2/chunk", .jarFill = "lv1_2/jar_fill"});
    auto* machine = panel.root->addComponent<GuanZiCtrl>();
    panel.root->addComponent<Lv1_2GuanZiCtrl>();
    machine->usePanel(panel);
    return machine;
}

// A board: dragged onto its outline, it glides home and the board lies there.
// The second waits hidden (and takes no touch) until the first is placed.
kit::Tool boardTool(const std::string& name, GameObject* pack, GameObject* outline, const MyMessage& placed,
                    bool first) {
    kit::DragOptions drag;
    drag.markWhenFinish = !first;
    drag.reach = 1.6f;
    kit::Tool t = kit::dragTool(name, pack, "lv1_2/icon_board", outline, placed, drag);
    t.sequence->ShakeWhenDisable2 = first;
    auto* shown = t.root->addComponent<ViewItemDisplay>();
    shown->HideAtStart = !first;
    shown->ShowAtStart = first;
    return t;
}

}  // namespace

void buildLv1Part2Scene(Scene&) {
    GameObject* logic = GameObject::create("Logic");
    auto* ctrl = logic->addComponent<Lv1_2XiGuaCtrl>();
    auto step = [logic](const char* name) { return MyMessage(logic, name, "Lv1_2XiGuaCtrl"); };

    // The tool strip is shown from the start: nothing else would show it
    // before the first board.
    kit::LevelScaffoldOptions options;
    options.background = "lv1_2/bg";
    options.above = {"lv1_2/sky_above", Color::hex(0x7ACBFA)};
    options.below = {"lv1_2/ground_below", Color::hex(0xE2C48E)};
    options.strip.slots = 3;
    options.strip.kind = kit::StripKind::Elements;
    options.strip.hiddenAtStart = false;
    options.nextScene = "Map";
    options.gameStart = false;
    kit::LevelScaffold scaffold = kit::buildLevelScaffold(options);
    auto* strip = scaffold.strip.view->getComponent<ViewDisplay>();

    const MelonStyles styles;
    MelonHouse house = buildHouse(scaffold.world, styles);
    GuanZiCtrl* machine = buildMachine(scaffold.world);

    // Slot 1: the boards.
    GameObject* muPack = build::node("MuUIPack", scaffold.strip.slots[0], {}, kit::kSlotSize);
    kit::Tool muUI1 = boardTool("MuUI1", muPack, house.xianZuo, step("ShowZuoMu"), true);
    kit::Tool muUI2 = boardTool("MuUI2", muPack, house.xianYou, step("ShowYouMu"), false);
    auto* muUIPack = muPack->addComponent<UIButtonChange>();
    muUIPack->viewItems = {Handle<ViewItemDisplay>(muUI1.root->getComponent<ViewItemDisplay>()),
                           Handle<ViewItemDisplay>(muUI2.root->getComponent<ViewItemDisplay>())};

    // Slot 2: the machine, tapped.
    kit::Tool guanZiUI = kit::tapTool("GuanZiUI", scaffold.strip.slots[1], "lv1_2/icon_machine", step("ShowGuanZi"));

    // Slot 3: the saws, one for each opening; the first waits for the level,
    // the other two are usable as soon as the strip shows them.
    GameObject* juPack = build::node("JuUIPack", scaffold.strip.slots[2], {}, kit::kSlotSize);
    const char* finishes[] = {"RightJuFinish", "CenterJuFinish", "LeftJuFinish"};
    const char* drivers[] = {"CutDriverR", "CutDriverC", "CutDriverL"};
    std::vector<kit::CutDriver> saws;
    for (std::size_t i = 0; i < 3; ++i) {
        kit::CutDriverParts parts;
        parts.sawName = "JuUI" + std::to_string(i + 1);
        parts.slot = juPack;
        parts.sawSprite = "lv1_2/saw";
        parts.sawSize = {150, 84};
        parts.autoPlay = i > 0;
        parts.shownAtStart = i == 0;
        parts.withMark = i == 2;
        parts.markSprite = "common/tick";
        parts.waypoints = house.cuts[i].way;
        parts.times = openings()[i].times;
        parts.driverName = drivers[i];
        parts.driverParent = scaffold.world;
        parts.marks = house.cuts[i].marks;
        parts.opening = house.cuts[i].hole;
        parts.report = step(finishes[i]);
        kit::CutDriver saw = kit::buildCutDriver(parts);
        Lv1_2JuAnim::Attach(saw);
        saws.push_back(saw);
    }
    auto* juUIPack = juPack->addComponent<UIButtonChange>();
    for (const kit::CutDriver& saw : saws) juUIPack->viewItems.emplace_back(saw.saw->getComponent<ViewItemDisplay>());

    // The two style lists, where the strip stands (it is hidden by then).
    kit::StyleListLook listLook;
    listLook.panel = "lv1_2/list_panel";
    listLook.card = "dressup/card";
    listLook.done = "common/btn_done";
    kit::StyleList doors = kit::buildStyleList("MenChuangView", scaffold.mainCanvas, {560, 0}, house.menChuang,
                                               styles.doors, step("MenChuangSelect"), listLook);
    kit::StyleList chimneys = kit::buildStyleList("YanTongView", scaffold.mainCanvas, {560, 0}, house.yanTong,
                                                  styles.chimneys, step("YanTongSelect"), listLook);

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
