// The chestnut level ("Lv4"): a prickly chestnut lies outside the woodland
// workshop. The spirit flies in and talks; the child hooks the chestnut and
// the spirit pulls it in through the big door (the workshop comes closer);
// the first saw splits the spiny shell open, the second saws a door out of
// the nut (up, round the top, down), the door piece falls away; the spoon
// digs the flesh out of the doorway (a close-up), the door frame's two
// halves are put in place (a close-up), and the child picks a seat cushion
// for the porch and presses done. The spirit comes back and talks; the
// victory leads to the map, which shows the chestnut house with that cushion.
//
// Canvas_Main
//   BG                           the workshop (2520 wide), zoomed while the chestnut is pulled in
//   World
//     Pos / Out, In, Talk        the spirit's places: off screen, arrived, the closing talk
//     JingLing / Body            the spirit (its path brings it in)
//     MovePos                    where the chestnut is pulled to
//     LiZi                       the chestnut's controller (Lv2LiZiCtrl)
//       Display                  the chestnut, in the map house's coordinates (x 2.2)
//         Nut                    the nut with its hollow room
//         GuoRou                 the flesh in the doorway (dug out later)
//         Ke2                    the door piece of shell (falls away to KeFall)
//         XuXian2                the door's dotted line
//         CiKe / Left, Right     the spiny shell's halves (CutOpen), turning about the hinge
//         XuXian1                the shell's dotted line (shown when the chestnut is in)
//         JiaZi / Porch          the fitted door frame and the porch (alpha 0)
//         ZuoDian                the cushions ZuoDian_Red, _Leaf, _Cloud (alpha 0; the look changer)
//         GouRing, GouSlot, GouPos   the hook's ring, where the hook hangs, where the spirit grips
//         Cut1Start, JuSlot1Outer / JuSlot, LiZi1; JuMove      the first saw's way down the shell
//         Cut2Start, JuSlot2_1Outer / JuSlot2_1, LiZi2; JuSlot2_3;
//           JuSlot2_2Outer / JuSlot2_2, LiZi3; Door_L, Door_Top, Door_R, KeFall   the door's cuts
//   UIView                       the tool strip (hidden until the opening talk ends)
//     Slot1 / GouZiUI            the hook: onto the ring → LiZi."ActionStart"
//     Slot2 / Ju1, Ju2           the saws: onto Cut1Start → "JuAnimStart", onto Cut2Start → "JuAnim2Start"
//     Slot3 / ShaoZi             the spoon: tap → DigView."Play" (ticked when the flesh is out)
//     Slot4 / JiaZiUI            the frame: tap → JiaZiGame."Play" (ticked when it is fitted)
//   DigView                      the digging close-up (Lv2WaGame, hidden)
//     Frame, Flesh (scraped away → DigView."Finish"; Dig.. the ways across it), SpoonSlot / Spoon
//   JiaZiGame                    the frame close-up (JiaZiGameCtrl, hidden)
//     Frame / Slots / FrameSlotL, FrameSlotR    the frame's outlines
//     Drop / Pieces / FrameLeft, FrameRight   → JiaZiGame."Finish"
//   Class2View                   the seat choice (hidden)
//     group_moveright / PanelBG, Slot_ZuoDian_* / Item_ZuoDian_*   tap → LiZi."ChangeShaFa"
//     FinishBtn                  done (pops up after the first pick)
//   Plot1, PlotEnd               the dialogues (two bubbles each)
// Canvas_Top                     ProgressBar (digging), VictoryView (→ "Map"),
//                                Guide, MarkEffect, SettingsMenu
// Logic                          Lv2GameManager
// GameStart                      → Logic."Play" after 0.5 s
// Music                          "bgm_level"
#include "levels/lv4/Lv4Scene.h"

#include "engine/core/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "interaction/change/ChangeDisplayManager.h"
#include "interaction/change/RepeatedlyDragItemToChange.h"
#include "interaction/drag/DragItem.h"
#include "interaction/image/ImageChange.h"
#include "interaction/image/ImageChangeCompletion.h"
#include "interaction/triggers/ItemActionTrigger.h"
#include "levels/kit/Art.h"
#include "levels/kit/CutDriver.h"
#include "levels/kit/LevelScaffold.h"
#include "levels/kit/MyGameStart.h"
#include "levels/kit/SceneEmitter.h"
#include "levels/kit/StyleList.h"
#include "levels/kit/recipes/Recipes.h"
#include "levels/lv4/Lv2GameManager.h"
#include "levels/lv4/Lv2LiZiCtrl.h"
#include "levels/lv4/Lv2WaGame.h"
#include "levels/tools/CutOpen.h"
#include "levels/tools/JiaZiGameCtrl.h"
#include "runtime/ObjectLook.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "shell/map/DecorationCatalogue.h"
#include "shell/map/ScaleController.h"
#include "ui/dialogue/PlotDialogueDisplayCreater.h"
#include "ui/helpers/UiBuild.h"
#include "ui/tweens/UIMoveAnim.h"
#include "ui/tweens/UIMovePath.h"
#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"

#include <string>
#include <utility>
#include <vector>

namespace fl {

namespace {

using kit::hidden;
using kit::still;

// The chestnut is drawn in the map house's coordinates, 2.2 times larger
// (its pictures share one box: 682 x 616 units).
constexpr Vec2 kChestnutSize{682, 616};
// It starts outside, inside the 4:3 middle, and is pulled in to MovePos.
constexpr Vec2 kStartPos{-370, -220};
constexpr Vec2 kMovePos{0, -120};
// Where the shell's halves turn: the hinge at the foot of the husk.
constexpr Vec2 kHingePivot{0.477f, 1 - 0.907f};
constexpr Vec2 kHookLoop{205, 194};
constexpr Vec2 kHookCatch{-21, -39};  // on the hook icon, from its middle
constexpr Vec2 kRopeBend{-90, -40};   // on the hooked rope picture, from its middle
constexpr Vec2 kRopeEnd{118, 78};
constexpr Vec2 kShellCutTop{-15, 79};
constexpr Vec2 kShellCutFoot{-15, -242};
constexpr Vec2 kDoorLeftFoot{-147, -185};
constexpr Vec2 kDoorTop{-97, -55};
constexpr Vec2 kDoorRightFoot{-46, -207};
constexpr Vec2 kSeatPos{134, -101};
constexpr Vec2 kSeatSize{220, 176};
constexpr Vec2 kSawSize{150, 82};
constexpr Vec2 kCloseUpSize{900, 700};
constexpr Color kSawdust = Color::hex(0xC98B4E);

// The cushions as the map's catalogue names them, each drawn for the level
// in the chestnut's own box ("lv4/<name>", its card "lv4/icon_<name>").
std::vector<kit::StyleChoice> seats() {
    std::vector<kit::StyleChoice> out = kit::catalogueStyles(Landmark::LiZi, "ZuoDian");
    for (kit::StyleChoice& c : out) c.sprite = "lv4/" + c.name;
    return out;
}

GameObject* layer(const std::string& name, GameObject* parent, const std::string& sprite) {
    return still(build::picture(name, parent, sprite, {}, kChestnutSize));
}

// A saw's slot with its back-and-forth (started by the level).
GameObject* sawSlot(const std::string& name, GameObject* carrier) {
    GameObject* slot = build::node(name, carrier, {}, {10, 10});
    auto* wobble = slot->addComponent<UIMoveAnim>();
    wobble->AutoStart = false;
    wobble->OffsetX = kit::kSawStroke;
    wobble->OffsetY = 0;
    wobble->timeMin = wobble->timeMax = kit::kSawStrokeSeconds;
    return slot;
}

// A carrier whose path mover takes a saw's slot along `way`.
GameObject* carrier(const std::string& name, GameObject* parent, Vec2 at, const std::vector<GameObject*>& way,
                    const std::vector<float>& times) {
    GameObject* c = build::node(name, parent, at, {10, 10});
    if (way.empty()) return c;
    auto* path = c->addComponent<UIMovePath>();
    for (GameObject* w : way) path->posArray.emplace_back(w);
    path->timeArray = times;
    return c;
}

ParticleSystem* sawdust(const std::string& name, GameObject* carrierObject, float seconds) {
    return kit::sceneEmitter(name, carrierObject,
                             {.sprite = "particles/dot", .seconds = seconds, .perSecond = 22, .size = {10, 22},
                              .speed = {40, 140}, .spread = 50, .life = 0.9f, .tint = kSawdust});
}

// A saw of the strip: picked up and dropped on its start mark, it tells the
// chestnut `message`.
kit::DragItemTool sawTool(const std::string& name, GameObject* slot, GameObject* start, GameObject* chestnut,
                          const char* message) {
    kit::DragItemTool saw = kit::dragItemTool(name, slot, "lv1_2/saw", {start}, MyMessage(chestnut, message), {},
                                              {.autoPlay = false, .markWhenCall = false});
    saw.root->transform().setSizeDelta(kSawSize);
    saw.mark->transform().setAnchoredPosition({kSawSize.x * 0.38f, -kSawSize.y * 0.45f});
    return saw;
}

ViewDisplay* closeUp(GameObject* o) {
    auto* view = o->addComponent<ViewDisplay>();
    view->UseStartPos = false;
    return view;
}

}  // namespace

void buildLv4Scene(Scene&) {
    kit::LevelScaffold s = kit::buildLevelScaffold(
        {.background = "lv4/bg",
         .above = {"lv4/sky_above", Color::hex(0x84CFFA)},
         .below = {"lv4/ground_below", Color::hex(0x8FD163)},
         .strip = {.slots = 4, .kind = kit::StripKind::Elements}});
    GameObject* world = s.world;
    GameObject* logicObject = GameObject::create("Logic");
    auto* logic = logicObject->addComponent<Lv2GameManager>();
    s.gameStart->myMessage = MyMessage(logicObject, "Play");
    auto* strip = s.strip.view->getComponent<ViewDisplay>();

    // ---- The workshop comes closer while the chestnut is pulled in, then settles.
    auto* zoom = s.background->addComponent<ScaleController>();
    zoom->zoomScale = {1.25f, 1.25f, 1};
    zoom->zoomPos = {0, 15};
    zoom->durationTime = 4;
    auto* settle = s.background->addComponent<ScaleController>();
    settle->normalScale = {1.25f, 1.25f, 1};
    settle->normalPos = {0, 15};
    settle->zoomScale = {1.1f, 1.1f, 1};
    settle->zoomPos = {0, 8};
    settle->durationTime = 1;

    // ---- Places and the spirit
    GameObject* pos = build::stretched("Pos", world);
    GameObject* out = build::node("Out", pos, {-1350, 250}, {10, 10});  // beyond the widest screen
    // It waits and talks on the right of the chestnut, clear of the bubbles.
    GameObject* in = build::node("In", pos, {300, 250}, {10, 10});
    GameObject* talk = build::node("Talk", pos, {420, 230}, {10, 10});
    GameObject* spirit = kit::spirit("JingLing", world, "start/spirit_wave_1", {-1350, 250}, 12);
    auto* path = spirit->addComponent<UIMovePath>();
    path->posArray = {Handle<GameObject>(in)};
    path->timeArray = {2.0f};
    GameObject* movePos = build::node("MovePos", world, kMovePos, {10, 10});

    // ---- The chestnut
    GameObject* liZiObject = build::stretched("LiZi", world);
    auto* liZi = liZiObject->addComponent<Lv2LiZiCtrl>();
    GameObject* display = build::node("Display", liZiObject, kStartPos, kChestnutSize);
    layer("Nut", display, "lv4/nut");
    GameObject* flesh = layer("GuoRou", display, "lv4/flesh");
    GameObject* ke2 = layer("Ke2", display, "lv4/ke2");
    GameObject* doorLine = layer("XuXian2", display, "lv4/dotted_door");
    GameObject* shell = build::node("CiKe", display, {}, kChestnutSize);
    auto* open = shell->addComponent<CutOpen>();
    for (const char* half : {"Left", "Right"}) {
        GameObject* h = layer(half, shell, std::string("lv4/shell_") + (half[0] == 'L' ? "left" : "right"));
        h->transform().setPivot(kHingePivot);
        h->transform().setAnchoredPosition((kHingePivot - Vec2{0.5f, 0.5f}) * kChestnutSize);
        (half[0] == 'L' ? open->left : open->right) = h;
    }
    GameObject* shellLine = layer("XuXian1", display, "lv4/dotted_shell");
    GameObject* frame = hidden(layer("JiaZi", display, "lv4/frame_on_house"));
    layer("Porch", frame, "lv4/porch");
    const std::vector<kit::StyleChoice> cushionStyles = seats();
    ChangeDisplayManager* cushions = kit::buildStyles("ZuoDian", display, kSeatPos, kSeatSize, cushionStyles);

    GameObject* ring = build::node("GouRing", display, kHookLoop, {10, 10});
    GameObject* gouSlot = build::node("GouSlot", display, kHookLoop - kHookCatch, {10, 10});
    GameObject* gouPos = build::node("GouPos", display, kHookLoop + (kRopeEnd - kRopeBend), {10, 10});

    GameObject* cut1 = build::node("Cut1Start", display, kShellCutTop, {10, 10});
    GameObject* outer1 = carrier("JuSlot1Outer", display, kShellCutTop, {}, {});
    GameObject* juSlot = sawSlot("JuSlot", outer1);
    ParticleSystem* dust1 = sawdust("LiZi1", outer1, 6.0f);
    GameObject* juMove = build::node("JuMove", display, kShellCutFoot, {10, 10});

    // The door: up the left side, round the top (the saw turns), down the right.
    GameObject* cut2 = build::node("Cut2Start", display, kDoorLeftFoot, {10, 10});
    GameObject* doorL = build::node("Door_L", display, {kDoorLeftFoot.x + 2, -100}, {10, 10});
    GameObject* doorTop = build::node("Door_Top", display, kDoorTop, {10, 10});
    GameObject* doorR = build::node("Door_R", display, {kDoorRightFoot.x - 2, -98}, {10, 10});
    GameObject* doorFoot = build::node("Door_RightFoot", display, kDoorRightFoot, {10, 10});
    GameObject* outer21 = carrier("JuSlot2_1Outer", display, kDoorLeftFoot, {doorL, doorTop}, {2.4f, 1.4f});
    GameObject* slot21 = sawSlot("JuSlot2_1", outer21);
    ParticleSystem* dust2 = sawdust("LiZi2", outer21, 3.2f);
    GameObject* slot23 = build::node("JuSlot2_3", display, kDoorTop, {10, 10});
    GameObject* outer22 = carrier("JuSlot2_2Outer", display, kDoorTop, {doorR, doorFoot}, {1.4f, 2.4f});
    GameObject* slot22 = sawSlot("JuSlot2_2", outer22);
    ParticleSystem* dust3 = sawdust("LiZi3", outer22, 3.2f);
    GameObject* keFall = build::node("KeFall", display, {-97, -430}, {10, 10});

    // ---- The tool strip
    const std::vector<GameObject*>& slots = s.strip.slots;
    // The hook: its icon at home, the hook on its rope while held and hung on the ring.
    kit::DragItemTool hook = kit::dragItemTool("GouZiUI", slots[0], "lv4/icon_hook", {ring},
                                               MyMessage(liZiObject, "ActionStart"), {},
                                               {.autoPlay = false, .markWhenCall = true});
    hook.root->getComponent<ui::Image>()->color = Color{1, 1, 1, 0};  // the touch target
    GameObject* hookIcon = still(build::picture("Icon", hook.root, "lv4/icon_hook", {}, kit::kToolSize));
    hookIcon->transform().setAsFirstSibling();
    GameObject* rope = still(build::picture("Rope", hook.root, "lv4/hook_rope",
                                            kHookCatch * (kit::kToolSize.x / 130) - kRopeBend, {260, 180}));
    hook.item->UIIcon = hookIcon;
    hook.item->DragImage = rope;
    GameObject* catchPoint = build::node("CheckPoint", hook.root, kHookCatch * (kit::kToolSize.x / 130), {10, 10});
    hook.trigger->checkPoint = catchPoint;

    GameObject* sawPack = build::node("SawPack", slots[1], {}, kit::kSlotSize);
    kit::DragItemTool saw1 = sawTool("Ju1", sawPack, cut1, liZiObject, "JuAnimStart");
    kit::DragItemTool saw2 = sawTool("Ju2", sawPack, cut2, liZiObject, "JuAnim2Start");
    saw2.item->MarkWhenFinish = true;  // ticked when it comes home from the door
    look::setAlpha(saw2.root, 0);
    look::setTouchable(saw2.root, false);

    GameObject* digObject = build::node("DigView", s.mainCanvas, {0, -10}, kCloseUpSize);
    GameObject* frameGameObject = build::node("JiaZiGame", s.mainCanvas, {0, -10}, kCloseUpSize);
    kit::Tool spoonTool = kit::tapTool("ShaoZi", slots[2], "lv4/icon_spoon", MyMessage(digObject, "Play", "Lv2WaGame"),
                                       {.markWhenCall = false, .waitForLevel = true});
    kit::Tool frameTool = kit::tapTool("JiaZiUI", slots[3], "lv4/icon_frame",
                                       MyMessage(frameGameObject, "Play", "JiaZiGameCtrl"),
                                       {.markWhenCall = false, .waitForLevel = true});

    // ---- The digging close-up: the spoon scrapes the flesh away.
    closeUp(digObject);
    auto* dig = digObject->addComponent<Lv2WaGame>();
    still(build::picture("Frame", digObject, "lv4/dig_closeup", {}, kCloseUpSize));
    GameObject* bigFlesh = build::picture("Flesh", digObject, "lv4/flesh_big", {0, -20}, {600, 400});
    bigFlesh->getComponent<ui::Image>()->raycastTarget = false;
    kit::rubArea(bigFlesh, {600, 400});
    auto* scrape = bigFlesh->addComponent<ImageChange>();
    scrape->width = 600;
    scrape->height = 400;
    scrape->Hide2Display = false;
    scrape->drawRange = 60;
    scrape->completionStandard = 0.9f;
    scrape->finishMessage = MyMessage(digObject, "Finish", "Lv2WaGame");
    bigFlesh->addComponent<ImageChangeCompletion>();
    // Where a finger goes to scrape the flesh row by row (the spoon's tip is
    // below the finger), on the flesh itself so that they are no elements
    // of the close-up.
    const std::pair<const char*, Vec2> ways[] = {{"DigTL", {-270, 236}}, {"DigTR", {270, 236}}, {"DigML", {-270, 136}},
                                                 {"DigMR", {270, 136}},  {"DigBL", {-270, 36}},  {"DigBR", {270, 36}},
                                                 {"DigLL", {-270, -64}}, {"DigLR", {270, -64}}};
    for (auto [name, at] : ways) build::node(name, bigFlesh, at, {10, 10});
    GameObject* spoonSlot = build::node("SpoonSlot", digObject, {330, -190}, kit::kToolSize);
    kit::Tool spoon = kit::rubTool("Spoon", spoonSlot, "lv4/spoon", {bigFlesh}, {0, -86}, MyMessage(),
                                   {.duration = 1.0f, .useTriggerValue = false, .sound = "shua", .markWhenFinish = false});
    spoon.root->transform().setSizeDelta({160, 320});
    spoon.sequence->AutoPlayFirst = true;
    spoon.sequence->ShakeWhenDisable2 = false;

    // ---- The frame close-up: the two halves into their outlines.
    closeUp(frameGameObject);
    auto* frameGame = frameGameObject->addComponent<JiaZiGameCtrl>();
    GameObject* frameCloseUp = still(build::picture("Frame", frameGameObject, "lv4/frame_closeup", {}, kCloseUpSize));
    kit::DropSet drop = kit::dropSet("Drop", frameGameObject, frameCloseUp,
                                     MyMessage(frameGameObject, "Finish", "JiaZiGameCtrl"));
    kit::dropSlot(drop, "FrameSlotL", "lv4/frame_outline_left", "lv4/frame_left", {-71, 53}, {150, 430});
    kit::dropSlot(drop, "FrameSlotR", "lv4/frame_outline_right", "lv4/frame_right", {71, 53}, {150, 430});
    kit::dropPiece(drop, "FrameLeft", "lv4/frame_left", {-330, -20}, {150, 430});
    kit::dropPiece(drop, "FrameRight", "lv4/frame_right", {330, -20}, {150, 430});
    frameGame->repeatedlyDragItemToChange = drop.drag;
    frameGame->viewDisplay = frameGameObject->getComponent<ViewDisplay>();

    // ---- The seat choice, where the strip stands (it is hidden by then).
    GameObject* seatsObject = build::node("Class2View", s.mainCanvas, {540, 0}, {360, 820});
    auto* seatsView = closeUp(seatsObject);
    GameObject* group = build::stretched("group_moveright", seatsObject);
    still(build::picture("PanelBG", group, "lv4/seat_panel", {}, {360, 820}));
    kit::StyleListLook card;
    card.card = "dressup/card";
    card.cardSize = {230, 184};
    card.iconScale = 0.85f;
    for (std::size_t k = 0; k < cushionStyles.size(); ++k) {
        const kit::StyleChoice icon{cushionStyles[k].name, "lv4/icon_" + cushionStyles[k].name};
        kit::styleCard(group, icon, {0, 250.0f - 210.0f * static_cast<float>(k)}, card,
                       MyMessage(liZiObject, "ChangeShaFa", "Lv2LiZiCtrl"));
    }
    GameObject* done = build::picture("FinishBtn", seatsObject, "common/btn_done", {0, -320}, {200, 110});
    auto* doneView = done->addComponent<ViewItemDisplay>();
    doneView->displayAnimType = DisplayAnimType::Scale;

    // ---- The dialogues, over everything of the scene
    const std::vector<kit::DialogueSpeaker> cast{{"start/spirit_wave_1", {-520, -250}, {360, 440}, 10}};
    PlotDialogueDisplayCreater* plot1 =
        kit::dialoguePanel("Plot1", s.mainCanvas, cast, {{0, "Lv4.Plot1.T1"}, {0, "Lv4.Plot1.T2"}});
    plot1->finMsg = MyMessage(logicObject, "Plot1Finish", "Lv2GameManager");
    PlotDialogueDisplayCreater* plotEnd =
        kit::dialoguePanel("PlotEnd", s.mainCanvas, cast, {{0, "Lv4.PlotEnd.T1"}, {0, "Lv4.PlotEnd.T2"}});

    // ---- The level
    logic->jingLing = spirit;
    logic->posOutScreen = out;
    logic->posInScreen = in;
    logic->jingLingInScreenPos = talk;
    logic->plot1 = plot1;
    logic->plotEnd = plotEnd;
    logic->mainCanvas = s.mainCanvas;
    logic->liZiCtrl = liZi;
    logic->UIView = strip;
    logic->Class2View = seatsView;
    logic->gouZiUI = hook.item;
    logic->ju1 = saw1.root;
    logic->ju2 = saw2.root;
    logic->shaoZi = spoonTool.root;
    logic->JiaZi = frameTool.root;
    logic->zuoDianParent = &cushions->gameObject();

    liZi->display = display;
    liZi->movePos = movePos;
    liZi->guoRou = flesh;
    liZi->gouSlot = gouSlot;
    liZi->gouPos = gouPos;
    liZi->bjScaleCtrl = zoom;
    liZi->bjScaleCtrl2 = settle;
    liZi->jingLing1 = spirit;
    liZi->juZi1 = saw1.item;
    liZi->juZi2 = saw2.item;
    liZi->juSlot = juSlot;
    liZi->juSlot1Outer = outer1;
    liZi->juMovePos = juMove;
    liZi->ciKe = open;
    liZi->xuXian1 = shellLine;
    liZi->xuXian2 = doorLine;
    liZi->liZi1 = dust1;
    liZi->liZi2 = dust2;
    liZi->liZi3 = dust3;
    liZi->juSlot2_1 = slot21;
    liZi->juSlot2_2 = slot22;
    liZi->juSlot2_3 = slot23;
    liZi->juSlot2_1Outer = outer21;
    liZi->juSlot2_2Outer = outer22;
    liZi->ke2 = ke2;
    liZi->keMovePos = keFall;
    liZi->jiaZi = frame;
    liZi->chagneDisplayManager = cushions;
    liZi->finishBtn = doneView;
    dig->viewDisplay = digObject->getComponent<ViewDisplay>();
}

}  // namespace fl
