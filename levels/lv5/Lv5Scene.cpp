// The bamboo level's first scene ("Lv5"): two spirits fly into a misty
// bamboo grove and ask for bamboo for the last house. Glowing rings show
// where to chop three stalks; the child brings the axe to each ring (three
// chops, the crack deepening, the stalk falls and leaves a pile), taps the
// basket and drops the four cut pieces into it; the spirits come back, talk,
// and the game goes on to the bamboo house's decoration, "Lv5_part2".
//
// Canvas_Main
//   BG                           the bamboo grove (2520 wide)
//   World
//     Pos / InStart, InEnd       the spirits' way in
//           OutEnd               where they fly off to (beyond the top left)
//           BackStart, BackEnd   their way back at the end
//           AxeMiss, PieceMiss   beside the rings, beside the basket (play-through marks)
//     KanZhuZi                   the chopping stage (shown)
//       ZhuZi1..3                a stalk each (Lv5ZhuZiCanCtrl), at its stump's middle
//         Standing               the standing stalk (fades out once fallen)
//           Stump                the lower stalk, standing
//           Top / Art            the upper stalk, turning about the cut
//         Pile                   the cut bamboo left afterwards (alpha 0)
//         Cracks / Crack0..2     the crack deepening with each chop
//         Hint                   the glowing ring at the cut (alpha 0 until the rings show)
//         Hold                   where the axe is held while it chops
//         Chips                  splinters flying
//         Target1..3             the axe's point at the ring's middle
//     JianZhuZi                  the gathering stage (alpha 0, deaf until the basket is tapped)
//       Basket                   the basket on the ground
//         Back                   its inside and back rim
//         Slots / In1..4         the mouth, four places (one piece each) → Gather
//         Front                  its front, over the pieces standing in it
//       Gather                   RepeatedlyDragItemToChange + StepFinish → Logic."JianZhuZiGameOver"
//         Pieces / Piece1..4     the cut pieces lying on the ground
//     Spirits                    the two spirits the paths move
//       Spirit1 / Body, Spirit2 / Body   hovering
//     PathIn, PathOut, PathIn2   UIMovePath of Spirits (in, off, back)
//   UIView                       the tool strip (ViewDisplay: Panel, Slot1, Slot2; hidden)
//     Slot1 / JuUI               the axe: brought to a ring → that stalk's "AnimPlay";
//                                after the third → Logic."JuAllFinish" (live once the rings show)
//     Slot2 / LanZiUI            the basket: tap → Logic."JianZhuZiGameStart"
//   Plot1, Plot2                 the dialogues (finish set by the level)
// Canvas_Top                     ProgressBar and VictoryView (unused: the scene ends in
//                                "Lv5_part2"), Guide, MarkEffect, SettingsMenu
// Logic                          Lv5GameManager
// GameStart                      → Logic."Play" after 0.5 s
// Music                          "bgm_level"
#include "levels/lv5/Lv5Scene.h"

#include "engine/core/engine.h"
#include "engine/particles/particle_system.h"
#include "interaction/change/RepeatedlyDragItemToChange.h"
#include "interaction/drag/DragItem.h"
#include "levels/kit/Art.h"
#include "levels/kit/LevelScaffold.h"
#include "levels/kit/MyGameStart.h"
#include "levels/kit/SceneEmitter.h"
#include "levels/kit/recipes/Recipes.h"
#include "levels/lv5/Lv5GameManager.h"
#include "levels/lv5/Lv5ZhuZiCanCtrl.h"
#include "runtime/ObjectLook.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "ui/dialogue/PlotDialogueDisplayCreater.h"
#include "ui/helpers/MyUGUI.h"
#include "ui/helpers/UiBuild.h"
#include "ui/tweens/UIMovePath.h"

#include <string>
#include <vector>

namespace fl {

namespace lv5_grove {

using kit::art;
using kit::hidden;

// The stalks stand at these x; each stump's middle is at kStumpY, the cut
// (the ring, the turning point of the top) kCutAbove higher.
constexpr float kStalkX[3] = {-450, -50, 350};
constexpr float kStumpY = -290;
constexpr float kCutAbove = 60;
constexpr Vec2 kStumpSize{160, 200};
constexpr Vec2 kTopSize{320, 860};
constexpr Vec2 kPileSize{360, 200};
constexpr Vec2 kRingSize{180, 180};
// The axe held at the stalk's left, its edge against the cut.
constexpr Vec2 kHoldAt{-120, kCutAbove + 30};
// The axe is drawn larger while it chops.
constexpr float kHeldAxeScale = 1.7f;
// A chop, in seconds: three land while the axe is still at the stalk.
constexpr float kChopSeconds = 0.35f;

constexpr Vec2 kBasketPos{420, -318};  // clear of the strip above it
constexpr Vec2 kBasketSize{380, 320};
constexpr Vec2 kMouthPos{0, 40};
constexpr Vec2 kMouthSize{300, 150};

constexpr Vec2 kGroupIn{-600, 250};

struct GroveStalk {
    Lv5ZhuZiCanCtrl* ctrl = nullptr;
    GameObject* hint = nullptr;
    GameObject* target = nullptr;
};

GroveStalk stalk(int k, GameObject* stage) {
    GroveStalk c;
    GameObject* o = build::node("ZhuZi" + std::to_string(k + 1), stage, {kStalkX[k], kStumpY}, kStumpSize);
    c.ctrl = o->addComponent<Lv5ZhuZiCanCtrl>();
    GameObject* standing = build::node("Standing", o, {}, kStumpSize);
    GameObject* top = build::node("Top", standing, {0, kCutAbove}, {10, 10});
    art("Art", top, "lv5/stalk_top", {0, kTopSize.y / 2}, kTopSize);
    art("Stump", standing, "lv5/stalk_stump", {}, kStumpSize);
    GameObject* pile = hidden(art("Pile", o, "lv5/pile", {}, kPileSize));
    GameObject* cracks = build::node("Cracks", o, {}, kStumpSize);
    for (int i = 0; i < 3; ++i) art("Crack" + std::to_string(i), cracks, "lv5/crack" + std::to_string(i), {}, kStumpSize);
    c.hint = art("Hint", o, "lv5/hint_ring", {0, kCutAbove}, kRingSize);
    GameObject* hold = build::node("Hold", o, kHoldAt, {10, 10});
    hold->transform().setLocalScale({kHeldAxeScale, kHeldAxeScale, 1});
    ParticleSystem* chips =
        kit::sceneEmitter("Chips", o,
                          {.sprite = "lv5/fx_chip", .seconds = 1.0f, .perSecond = 24, .size = {26, 44},
                           .speed = {140, 300}, .spread = 90, .life = 0.8f},
                          {0, kCutAbove});
    c.target = build::node("Target" + std::to_string(k + 1), o, {0, kCutAbove}, {10, 10});

    c.ctrl->itemDisplayInOrder.displayTranParent = cracks;
    c.ctrl->itemDisplayInOrder.displayAnimType = DisplayAnimType::Fade;
    c.ctrl->rotateSlot = top;
    // The middle stalk falls to the right, the others to the left.
    c.ctrl->rotateAngle = {0, 0, k == 1 ? -100.0f : 100.0f};
    c.ctrl->tiShiQuan = c.hint;
    c.ctrl->zhuZiDui = pile;
    c.ctrl->before = standing;
    c.ctrl->itemSlot = hold;
    c.ctrl->particle = chips;
    c.ctrl->time = kChopSeconds;
    return c;
}

UIMovePath* path(const std::string& name, GameObject* world, GameObject* mover, GameObject* from, GameObject* to,
                 float seconds) {
    auto* p = build::node(name, world, {}, {10, 10})->addComponent<UIMovePath>();
    p->moveTran = mover;
    p->posArray = {Handle<GameObject>(from), Handle<GameObject>(to)};
    p->timeArray = {0, seconds};
    return p;
}

}  // namespace lv5_grove

using namespace lv5_grove;

void buildLv5Scene(Scene&) {
    kit::LevelScaffold s = kit::buildLevelScaffold(
        {.background = "lv5/bg",
         .above = {"lv5/sky_above", Color::hex(0xA3DBFA)},
         .below = {"lv5/ground_below", Color::hex(0x8FD163)},
         .strip = {.slots = 2, .kind = kit::StripKind::Elements}});
    GameObject* world = s.world;
    GameObject* logicObject = GameObject::create("Logic");
    auto* logic = logicObject->addComponent<Lv5GameManager>();
    s.gameStart->myMessage = MyMessage(logicObject, "Play");

    // ---- Places
    GameObject* pos = build::stretched("Pos", world);
    auto place = [&](const std::string& name, Vec2 p) { return build::node(name, pos, p, {10, 10}); };
    GameObject* inStart = place("InStart", {-1500, 250});  // beyond the widest screen
    GameObject* inEnd = place("InEnd", kGroupIn);
    GameObject* outEnd = place("OutEnd", {-1500, 760});
    GameObject* backStart = place("BackStart", {-1600, 300});
    GameObject* backEnd = place("BackEnd", {-20, 425});  // above the bubbles of the closing talk
    // Marks for the play-throughs: beside the rings, beside the basket.
    place("AxeMiss", {-250, -120});
    place("PieceMiss", {60, 120});

    // ---- The chopping stage
    GameObject* kan = build::stretched("KanZhuZi", world);
    MyUGUI::DisplayTran(kan, true);
    std::vector<GroveStalk> cuts;
    for (int k = 0; k < 3; ++k) cuts.push_back(stalk(k, kan));

    // ---- The gathering stage
    GameObject* jian = build::stretched("JianZhuZi", world);
    MyUGUI::DisplayTran(jian, false);
    GameObject* basket = build::node("Basket", jian, kBasketPos, kBasketSize);
    art("Back", basket, "lv5/basket_back", {}, kBasketSize);
    kit::DropSet gather = kit::dropSet("Gather", jian, basket, MyMessage(logicObject, "JianZhuZiGameOver"));
    art("Front", basket, "lv5/basket_front", {}, kBasketSize);
    struct Piece {
        const char* sprite;
        Vec2 size;
        Vec2 ground;    // where it lies
        float lying;    // its turn on the ground
        Vec2 inBasket;  // where it stands in the basket, from the mouth's middle
        float standing;
    };
    const Piece pieces[] = {
        {"lv5/bamboo_piece_1", {220, 80}, {-560, -350}, 8, {-95, 40}, 68},
        {"lv5/bamboo_piece_2", {160, 90}, {-300, -400}, -6, {-30, 55}, 82},
        {"lv5/bamboo_piece_1", {220, 80}, {-110, -340}, -10, {35, 50}, 96},
        {"lv5/bamboo_piece_2", {160, 90}, {140, -445}, 5, {100, 35}, 112},  // clear of the pebble
    };
    for (int i = 0; i < 4; ++i) {
        const Piece& p = pieces[i];
        GameObject* piece = kit::dropPiece(gather, "Piece" + std::to_string(i + 1), p.sprite, p.ground, p.size);
        piece->transform().setLocalEulerAngles({0, 0, p.lying});
        // Every place covers the whole mouth: a piece let go anywhere over
        // it takes the first free one, and stands up there.
        GameObject* slot = kit::dropSlot(gather, "In" + std::to_string(i + 1), "", p.sprite, kMouthPos, kMouthSize);
        if (GameObject* filled = slot->find("Filled")) {
            filled->transform().setSizeDelta(p.size);
            filled->transform().setAnchoredPosition(p.inBasket);
            filled->transform().setLocalEulerAngles({0, 0, p.standing});
        }
    }

    // ---- The spirits
    GameObject* spirits = build::node("Spirits", world, {-1500, 250}, {400, 260});
    kit::spirit("Spirit1", spirits, "start/spirit_wave_1", {-110, 0}, 12);
    kit::spirit("Spirit2", spirits, "dialogue/spirit_pumpkin", {110, -10}, 10);
    UIMovePath* pathIn = path("PathIn", world, spirits, inStart, inEnd, 2.5f);
    UIMovePath* pathOut = path("PathOut", world, spirits, inEnd, outEnd, 2.0f);
    UIMovePath* pathBack = path("PathIn2", world, spirits, backStart, backEnd, 2.0f);

    // ---- The tool strip
    const std::vector<GameObject*>& slots = s.strip.slots;
    std::vector<GameObject*> targets, stalks;
    for (const GroveStalk& c : cuts) {
        targets.push_back(c.target);
        stalks.push_back(&c.ctrl->gameObject());
    }
    kit::DragItemTool axe =
        kit::dragItemTool("JuUI", slots[0], "lv5/icon_axe", targets, MyMessage(nullptr, "AnimPlay"),
                          MyMessage(logicObject, "JuAllFinish"), {.markWhenCall = false, .receivers = stalks});
    axe.item->MarkWhenFinish = true;  // its tick once the last stalk is chopped and it is home
    kit::Tool lanZi = kit::tapTool("LanZiUI", slots[1], "lv5/icon_basket", MyMessage(logicObject, "JianZhuZiGameStart"),
                                   {.markWhenCall = false});

    // ---- The dialogues, over everything of the scene
    const std::vector<kit::DialogueSpeaker> cast{{"start/spirit_wave_1", {-520, -250}, {360, 440}, 10},
                                                 {"dialogue/spirit_pumpkin", {520, -250}, {400, 460}, 12}};
    PlotDialogueDisplayCreater* plot1 =
        kit::dialoguePanel("Plot1", s.mainCanvas, cast, {{1, "Lv5.Plot1.T1"}, {0, "Lv5.Plot1.T2"}});
    PlotDialogueDisplayCreater* plot2 =
        kit::dialoguePanel("Plot2", s.mainCanvas, cast, {{0, "Lv5.Plot2.T1"}, {1, "Lv5.Plot2.T2"}});

    // ---- The level
    logic->jingLingMoveIn = pathIn;
    logic->jingLingMoveIn2 = pathBack;
    logic->jingLingMoveOut = pathOut;
    logic->plot1 = plot1;
    logic->plot2 = plot2;
    logic->UIView = s.strip.view;
    logic->lanZiUI = lanZi.sequence;
    logic->juUI = axe.item;
    logic->kanZhuZi = kan;
    logic->jianZhuZi = jian;
    for (const GroveStalk& c : cuts) logic->tiShiQuanArray.emplace_back(c.hint);
    logic->jianZhuZiGame = gather.drag;
}

}  // namespace fl
