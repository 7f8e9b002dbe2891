// The mushroom level ("Lv2"): in a shady forest clearing a muddy, closed
// mushroom lies under four fallen leaves. The first spirit flies in and
// talks; the child washes the mud off with the watering can (the leaves slide
// off as it gets cleaner), taps the empty bottle and drags three ingredients
// into the bubbling pot, drags the brewed potion onto the cap so the mushroom
// unfolds into a house (door, windows and steps), carries the four bugs that
// come onto it into the jar with the tweezers, picks a pattern and paints it
// on the cap with the brush, presses done, digs the mushroom free with the
// shovel, and the spirit ropes it and pulls it home. The victory leads to the
// map, which shows the mushroom house with the pattern painted.
//
// Canvas_Main
//   BG                           the forest clearing (2520 wide)
//   World
//     Pos / JStart, JEnd         the opening spirit's way in (and back out)
//           JIn, JOut            the closing spirit's places
//           MoGuUp, MoGuUp2      where the dug mushroom lifts to (the second is held only)
//           MoGuOut              where it is pulled away to
//           SprayTarget          the brewed potion's target over the cap
//           HuaParticlePos       where the painting cheers
//     MoGu                       the mushroom (moves when lifted and pulled away)
//       Slot                     what shakes while digging
//         Stages / Stage0..3     the unfolding, closed bud to open cap
//         Reveal / Door, WindowL, WindowR, Steps   shown when it has unfolded (alpha 0)
//         HuaWen / HuaWenPack    the pattern layers HuaWen_Dots, _Stripes, _Stars (inactive;
//                                  the chosen one moves last); each a paint layer with its
//                                  pattern "Art" coming through as it is painted
//         WuZi                   the mud
//         DirtArea               the watering can's rub area
//       ShengZiInMoGu            the rope tied round the stem (alpha 0)
//     YeZis / Leaf_1..4          the leaves on the bud
//     SoilArea                   the soil mound: the shovel's rub area
//       ChanTu                   soil thrown up by the shovel
//     Spray / Mist               the spray's mist (Lv4YaoShuiAnim)
//     NieZiGame                  hidden until the tweezers' turn (ViewItemDisplay)
//       Bug1..4                  the bugs on the cap (one each to carry), crawling
//       Jar / JarBug1..4, JarFront   the jar filling up
//     YaoShuiGame                the pot panel (Lv4YaoShuiGameCtrl, ViewItemDisplay)
//       Pot, PotMouth, Bubbles1, Bubbles2
//       Brew / Pieces / Dew, Flower, Berry; Pot/Slots / In1..3 → YaoShuiGame."Finish"
//     JingLingStart / Body       the opening spirit (the watermelon level's first spirit)
//     JingLing                   the closing spirit (alpha 0)
//     ShengZiDrag                the flying rope (alpha 0)
//     HuaBiGame                  the pattern painting (MulImageChangeCreater)
//   UIView                       the tool strip (hidden)
//     Slot1 / HuaSaUI            watering can: rub the mud → Logic."HuaSaValueAdd" (live once the strip shows)
//     Slot2 / YaoShuiPack        the bottle's two faces (UIButtonChange)
//               YaoShuiUI        tap → Logic."YaoShuiGameStart"
//               YaoShuiNewUI     drag onto the cap → Logic."YaoShuiUseStart"
//     Slot3 / NieZiUI            the tweezers' turn: shows the bugs and the jar; the tick
//             NieZiRest / NieZiHand   press and carry: bug → jar (4) → Logic."NieZiGameOver";
//                                     HeldBug shows the bug held (HeldBugLook)
//     Slot4 / ChanZiUI           shovel: rub the soil → Logic."ChanZiValueAdd"
//   Class2View                   the pattern choice (hidden): Btn_Dots, Btn_Stripes, Btn_Stars,
//     BrushSlot / Brush          the brush painting the chosen layer
//   HuaFinishBtn                 done (hidden until a pattern is painted)
//   PlotStart, PlotEnd           the dialogues (finish set by the level)
// Canvas_Top                     ProgressBar (washing, digging), VictoryView (→ "Map"),
//                                Guide, MarkEffect, SettingsMenu
// Logic                          Lv4GameManager
// GameStart                      → Logic."Play" after 0.5 s
// Music                          "bgm_level"
#include "levels/lv2/Lv2Scene.h"

#include "engine/core/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/layers.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "interaction/carry/ItemCarryHand.h"
#include "interaction/carry/ItemDrag2InventoryType2.h"
#include "interaction/carry/ItemInventory.h"
#include "interaction/drag/UIDragFSM.h"
#include "interaction/image/ImageChange2.h"
#include "interaction/image/MulImageChangeCreater.h"
#include "interaction/triggers/TriggerActivation.h"
#include "levels/kit/Art.h"
#include "levels/kit/LevelScaffold.h"
#include "levels/kit/MyGameStart.h"
#include "levels/kit/SceneEmitter.h"
#include "levels/kit/Steps.h"
#include "levels/kit/StyleList.h"
#include "levels/kit/recipes/Recipes.h"
#include "levels/lv1/Lv1JingLing1Ctrl.h"
#include "levels/lv2/HeldBugLook.h"
#include "levels/lv2/HuaWenReveal.h"
#include "levels/lv2/Lv4GameManager.h"
#include "levels/lv2/Lv4YaoShuiAnim.h"
#include "levels/lv2/Lv4YaoShuiGameCtrl.h"
#include "levels/tools/ChongMove.h"
#include "levels/tools/NieZiCtrl.h"
#include "runtime/ObjectLook.h"
#include "runtime/steps/DelayOneTime.h"
#include "runtime/steps/SendMessageOneTime.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "shell/map/DecorationCatalogue.h"
#include "ui/buttons/UIButtonChange.h"
#include "ui/dialogue/PlotDialogueDisplayCreater.h"
#include "ui/helpers/UiBuild.h"
#include "ui/tweens/UIMoveAnim.h"
#include "ui/tweens/UIMovePath.h"
#include "ui/views/ViewItemDisplay.h"

#include <string>
#include <tuple>
#include <vector>

namespace fl {

namespace {

constexpr Vec2 kMushroomPos{-80, -60};
constexpr Vec2 kMushroomSize{576, 720};
constexpr Vec2 kCapPos{-80, 150};
constexpr int kPotLayer = 9;

using kit::hidden;
using kit::still;

ViewItemDisplay* view(GameObject* o, DisplayAnimType kind, bool hiddenAtStart = true) {
    auto* v = o->addComponent<ViewItemDisplay>();
    v->displayAnimType = kind;
    v->HideAtStart = hiddenAtStart;
    return v;
}

// A spirit: the moving object with its picture on a bobbing child "Body".
// Something that shows when the mushroom unfolds: a node at its burst point
// holding its picture in the mushroom's frame.
GameObject* reveal(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 burst) {
    GameObject* at = build::node(name, parent, burst, {120, 120});
    still(build::picture("Art", at, sprite, Vec2{} - burst, kMushroomSize));
    return at;
}

}  // namespace

void buildLv2Scene(Scene&) {
    kit::LevelScaffold s = kit::buildLevelScaffold({.background = "lv2/bg",
                                                      .above = {"lv2/sky_above", Color::hex(0x5DB46A)},
                                                      .below = {"lv2/ground_below", Color::hex(0x74BE5A)},
                                                      .strip = {.slots = 4}});
    GameObject* world = s.world;
    GameObject* logicObject = GameObject::create("Logic");
    auto* logic = logicObject->addComponent<Lv4GameManager>();
    s.gameStart->myMessage = MyMessage(logicObject, "Play");

    // ---- Places
    GameObject* pos = build::stretched("Pos", world);
    auto place = [&](const std::string& name, Vec2 p, Vec2 size = {10, 10}) { return build::node(name, pos, p, size); };
    GameObject* jStart = place("JStart", {-1400, 300});  // beyond the widest screen
    GameObject* jEnd = place("JEnd", {-560, 220});
    GameObject* jIn = place("JIn", {-520, 120});
    GameObject* jOut = place("JOut", {-1250, 120});
    GameObject* up = place("MoGuUp", {-80, 20});
    GameObject* up2 = place("MoGuUp2", {-80, 60});
    GameObject* out = place("MoGuOut", {1500, 20});
    GameObject* sprayTarget = place("SprayTarget", kCapPos, {300, 300});
    GameObject* huaParticlePos = place("HuaParticlePos", kCapPos);
    // Ways across the cap and the soil (the guide's and the play-throughs' marks).
    place("CapL", {-280, 130});
    place("CapR", {120, 130});
    place("PaintLow", {120, 30});
    place("SoilL", {-260, -430});
    place("SoilR", {100, -430});

    // ---- The mushroom
    GameObject* mushroom = build::node("MoGu", world, kMushroomPos, kMushroomSize);
    GameObject* slot = build::node("Slot", mushroom, {}, kMushroomSize);
    GameObject* stages = build::node("Stages", slot, {}, kMushroomSize);
    for (int i = 0; i < 4; ++i)
        still(build::picture("Stage" + std::to_string(i), stages, "lv2/mushroom_stage" + std::to_string(i), {},
                             kMushroomSize));
    GameObject* reveals = build::node("Reveal", slot, {}, kMushroomSize);
    std::vector<Handle<GameObject>> unfolded;
    for (auto [name, sprite, burst] : {std::tuple{"Door", "lv2/reveal_door", Vec2{0, -254}},
                                       std::tuple{"WindowL", "lv2/reveal_window_1", Vec2{-91, -173}},
                                       std::tuple{"WindowR", "lv2/reveal_window_2", Vec2{91, -173}},
                                       std::tuple{"Steps", "lv2/reveal_steps", Vec2{0, -326}}})
        unfolded.emplace_back(reveal(name, reveals, sprite, burst));

    // The pattern layers: painting a layer brings its pattern through.
    GameObject* huaWen = build::node("HuaWen", slot, {}, kMushroomSize);
    GameObject* huaWenPack = build::node("HuaWenPack", huaWen, {0, 130}, {576, 384});
    std::vector<Handle<ImageChange2>> layers;
    // One layer for each pattern as the map's catalogue names and draws it.
    for (const kit::StyleChoice& pattern : kit::catalogueStyles(Landmark::MoGu, "HuaWen")) {
        // The layer senses the brush over the dome of the cap (its box is the
        // part that counts); the pattern picture covers the whole cap.
        GameObject* layer = build::node(pattern.name, huaWenPack, {0, 20}, {440, 240});
        layer->addComponent<ui::Image>()->color = Color{1, 1, 1, 0};  // the paint itself is unseen
        auto* paint = layer->addComponent<ImageChange2>();
        paint->width = 110;
        paint->height = 60;
        paint->pixelScale = 0.25f;
        paint->drawRange = 20;
        paint->completionStandard = 0.8f;
        paint->Hide2Display = true;
        kit::rubArea(layer, {440, 240});
        auto* art = still(build::picture("Art", layer, pattern.sprite, {0, -20}, {576, 384}))
                        ->addComponent<HuaWenReveal>();
        art->layer = paint;
        layer->setActive(false);
        layers.emplace_back(paint);
    }
    GameObject* mud = still(build::picture("WuZi", slot, "lv2/mud", {}, kMushroomSize));
    GameObject* dirtArea = build::node("DirtArea", slot, {0, 40}, {520, 420});
    kit::rubArea(dirtArea, {520, 420});
    GameObject* ropeTied = hidden(still(build::picture("ShengZiInMoGu", mushroom, "lv2/rope_tied", {}, kMushroomSize)));

    // ---- The leaves on the bud (four: one for each second sprinkle)
    GameObject* leaves = build::stretched("YeZis", world);
    const Vec2 leafAt[] = {{-100, 150}, {100, 70}, {-90, -60}, {110, -140}};
    for (int i = 0; i < 4; ++i)
        still(build::picture("Leaf_" + std::to_string(i + 1), leaves, "lv2/leaf_" + std::to_string(i + 1),
                             kMushroomPos + leafAt[i], {160, 120}));

    // ---- The soil mound, in front of the mushroom's foot
    GameObject* soil = still(build::picture("SoilArea", world, "lv2/soil", {-80, -430}, {600, 160}));
    kit::rubArea(soil, {600, 160});
    ParticleSystem* chanTu = kit::sceneEmitter(
        "ChanTu", soil, {.sprite = "lv2/fx_soil", .seconds = 0.4f, .perSecond = 30, .size = {30, 56},
                         .speed = {160, 320}, .spread = 260, .life = 0.9f},
        {0, 30});

    // ---- The spray over the cap
    GameObject* sprayObject = build::node("Spray", world, kCapPos, {300, 300});
    auto* spray = sprayObject->addComponent<Lv4YaoShuiAnim>();
    spray->particle = kit::sceneEmitter("Mist", sprayObject, {.sprite = "lv2/fx_mist", .seconds = 1.6f, .perSecond = 20,
                                                               .size = {60, 120}, .speed = {20, 80}, .spread = 320,
                                                               .life = 1.6f});

    // ---- The bugs and the jar (the tweezers' turn brings them)
    GameObject* bugGame = build::stretched("NieZiGame", world);
    view(bugGame, DisplayAnimType::Fade);
    std::vector<Handle<GameObject>> bugs;
    const Vec2 bugAt[] = {{-200, 200}, {60, 250}, {-40, 90}, {170, 120}};
    const char* bugSprite[] = {"lv2/bug_beetle", "lv2/bug_ladybird", "lv2/bug_caterpillar", "lv2/bug_ant"};
    for (int i = 0; i < 4; ++i) {
        GameObject* bug = build::node("Bug" + std::to_string(i + 1), bugGame, kMushroomPos + bugAt[i], {110, 90});
        GameObject* shadow = still(build::picture("Shadow", bug, "lv2/bug_shadow", {0, -26}, {80, 24}));
        GameObject* body = still(build::picture("Body", bug, bugSprite[i], {}, {80, 60}));
        auto* crawl = bug->addComponent<ChongMove>();
        crawl->OffsetX = 30;
        crawl->OffsetY = 20;
        crawl->shadow = shadow;
        auto* one = bug->addComponent<ItemInventory>();
        one->itemCountMax = 1;
        one->itemCount = 1;
        one->displayArray.emplace_back(body);
        kit::rubArea(bug, {110, 90});
        bugs.emplace_back(bug);
    }
    GameObject* jar = still(build::picture("Jar", bugGame, "lv2/jar", {-620, -330}, {180, 220}));
    auto* jarInv = jar->addComponent<ItemInventory>();
    jarInv->itemCountMax = 4;
    for (int i = 0; i < 4; ++i)
        jarInv->displayArray.emplace_back(still(build::picture(
            "JarBug" + std::to_string(i + 1), jar, bugSprite[i], {-36.0f + 24 * i, -40.0f + 22 * (i % 2)}, {56, 42})));
    still(build::picture("JarFront", jar, "lv2/jar_front", {}, {180, 220}));
    kit::rubArea(jar, {180, 220});

    // ---- The potion panel
    GameObject* potGame = build::node("YaoShuiGame", world, {-60, 0}, {900, 600});
    view(potGame, DisplayAnimType::Scale);
    auto* potion = potGame->addComponent<Lv4YaoShuiGameCtrl>();
    GameObject* pot = still(build::picture("Pot", potGame, "lv2/pot", {}, {900, 600}));
    GameObject* mouth = build::node("PotMouth", potGame, {0, 50}, {10, 10});
    potion->particlePos = mouth;
    for (const char* name : {"Bubbles1", "Bubbles2"}) {
        ParticleSystem* bubbles = kit::sceneEmitter(
            name, potGame, {.sprite = "lv2/fx_bubble", .seconds = 2.0f, .loop = true, .perSecond = 5,
                            .size = {20, 46}, .speed = {40, 90}, .spread = 220, .life = 1.8f},
            {name[7] == '1' ? -60.0f : 60.0f, 60});
        bubbles->gameObject().setActive(false);
        potion->particles.emplace_back(bubbles);
    }
    kit::DropSet brew = kit::dropSet("Brew", potGame, pot, MyMessage(potGame, "Finish"));
    const std::tuple<const char*, const char*, Vec2> ingredients[] = {
        {"Dew", "lv2/ingredient_dew", {-310, 130}},
        {"Flower", "lv2/ingredient_flower", {-310, -130}},
        {"Berry", "lv2/ingredient_berry", {310, 0}}};
    // The pot's places lie over the mushroom's rub area: they have a layer of
    // their own, and an ingredient let go looks only there.
    for (int i = 0; i < 3; ++i) {
        auto [name, sprite, at] = ingredients[i];
        GameObject* piece = kit::dropPiece(brew, name, sprite, at, {120, 120});
        piece->getComponent<UIDragFSM>()->castLayerMask = physics2d::layerBit(kPotLayer);
        kit::dropSlot(brew, "In" + std::to_string(i + 1), "lv2/pot_slot", sprite, {-110.0f + 110 * i, 60}, {110, 80})
            ->layer = kPotLayer;
    }

    // ---- The spirits and the ropes
    GameObject* opening = kit::spirit("JingLingStart", world, "start/spirit_wave_1", {-560, 220}, 12);
    auto* path = opening->addComponent<UIMovePath>();
    path->posArray = {Handle<GameObject>(jEnd)};
    path->timeArray = {3.0f};
    auto* openingCtrl = opening->addComponent<Lv1JingLing1Ctrl>();  // no harp, hammer or trace here
    openingCtrl->startPos = jStart;
    openingCtrl->endPos = jEnd;
    GameObject* closing = hidden(kit::spirit("JingLing", world, "start/spirit_wave_1", {-1250, 120}, 12));
    GameObject* ropeFly = hidden(still(build::picture("ShengZiDrag", world, "lv2/rope_fly", {-520, 120}, {300, 120})));

    // ---- The painting
    GameObject* paintingObject = build::node("HuaBiGame", world, {}, {10, 10});
    auto* painting = paintingObject->addComponent<MulImageChangeCreater>();

    // ---- The tool strip
    const std::vector<GameObject*>& slots = s.strip.slots;
    kit::Tool can = kit::rubTool("HuaSaUI", slots[0], "lv2/icon_can", {dirtArea}, {44, -30}, MyMessage(),
                                 {.inTrigger = MyMessage(logicObject, "HuaSaValueAdd"), .duration = 3.0f,
                                  .useTriggerValue = false, .sound = "shua"});
    GameObject* packObject = build::node("YaoShuiPack", slots[1], {}, kit::kToolSize);
    auto* pack = packObject->addComponent<UIButtonChange>();
    kit::Tool bottle = kit::tapTool("YaoShuiUI", packObject, "lv2/icon_bottle_empty",
                                    MyMessage(logicObject, "YaoShuiGameStart"), {.markWhenCall = false});
    kit::Tool brewed = kit::dragTool("YaoShuiNewUI", packObject, "lv2/icon_bottle_full", sprayTarget,
                                     MyMessage(logicObject, "YaoShuiUseStart"), {.markWhenFinish = false});
    pack->viewItems = {view(bottle.root, DisplayAnimType::Scale, false), view(brewed.root, DisplayAnimType::Scale)};
    brewed.root->transform().setAsFirstSibling();  // under the empty bottle until it takes its place

    // The tweezers: their turn brings the bugs; pressed, they follow the
    // finger, pinch a bug they touch and let it go over the jar.
    kit::Tool tweezers = kit::toolRoot("NieZiUI", slots[2], "lv2/icon_tweezers");
    tweezers.root->getComponent<ui::Image>()->color = Color{1, 1, 1, 0};
    tweezers.sequence->MarkWhenCall = true;
    tweezers.sequence->ShakeWhenDisable2 = false;
    kit::step<SendMessageOneTime>("s1", tweezers.root)->myMessage = MyMessage(bugGame, "Show", "ViewItemDisplay");
    kit::step<DelayOneTime>("s2", tweezers.root)->delayTime = 9999;
    GameObject* rest = build::node("NieZiRest", slots[2], {0, -62}, {10, 10});
    GameObject* hand = build::node("NieZiHand", rest, {}, {60, 40});
    // The hand's origin is at the tips, where it picks; the press is taken there.
    GameObject* grip = build::node("Grip", hand, {0, 20}, {100, 160});
    grip->addComponent<ui::Image>()->color = Color{1, 1, 1, 0};
    auto* pinch = hand->addComponent<NieZiCtrl>();
    for (auto [name, sprite, right] : {std::tuple{"ArmR", "lv2/tweezers_arm_r", true},
                                       std::tuple{"ArmL", "lv2/tweezers_arm_l", false}}) {
        // The arms turn about their hinge; their tips meet at the hand's origin.
        GameObject* pivot = build::node(name, hand, {0, 116}, {10, 10});
        still(build::picture(std::string(name) + "Art", pivot, sprite, {0, -58}, {55, 143}));
        (right ? pinch->n0 : pinch->n1) = pivot;
    }
    GameObject* held = still(build::picture("HeldBug", hand, "lv2/bug_ladybird", {0, -6}, {48, 36}));
    hand->addComponent<ItemCarryHand>()->DisplayGoods = held;
    auto* heldLook = hand->addComponent<HeldBugLook>();
    heldLook->held = held->getComponent<ui::Image>();
    heldLook->jar = jarInv;
    auto* carrying = bugGame->addComponent<ItemDrag2InventoryType2>();
    carrying->StartInvs = bugs;
    carrying->EndInvs = {Handle<GameObject>(jar)};
    carrying->Hand = hand;
    carrying->finishMessage = MyMessage(logicObject, "NieZiGameOver");
    carrying->EditorInit();

    kit::Tool shovel = kit::rubTool("ChanZiUI", slots[3], "lv2/icon_shovel", {soil}, {0, -48}, MyMessage(),
                                    {.inTrigger = MyMessage(logicObject, "ChanZiValueAdd"), .duration = 5.0f,
                                     .useTriggerValue = true, .sound = "shua"});

    // ---- The pattern choice, the brush and the done button
    GameObject* class2 = still(build::picture("Class2View", s.mainCanvas, "dressup/list_panel", {590, 40}, {240, 760}));
    view(class2, DisplayAnimType::MoveRight);
    std::vector<Handle<GameObject>> buttons;
    const char* buttonName[] = {"Btn_Dots", "Btn_Stripes", "Btn_Stars"};
    const char* buttonSprite[] = {"lv2/btn_dots", "lv2/btn_stripes", "lv2/btn_stars"};
    for (int i = 0; i < 3; ++i)
        buttons.emplace_back(build::picture(buttonName[i], class2, buttonSprite[i], {0, 250.0f - 165 * i}, {150, 150}));
    GameObject* brushSlot = build::node("BrushSlot", class2, {0, -250}, kit::kToolSize);
    view(brushSlot, DisplayAnimType::Scale);
    std::vector<GameObject*> layerObjects;
    for (const Handle<ImageChange2>& l : layers) layerObjects.push_back(&l.get()->gameObject());
    kit::Tool brush = kit::rubTool("Brush", brushSlot, "lv2/brush", layerObjects, {-30, -33}, MyMessage(),
                                   {.duration = 1.0f, .useTriggerValue = false, .sound = "shua"});
    brush.sequence->AutoPlayFirst = true;
    brush.sequence->ShakeWhenDisable2 = false;
    GameObject* done = build::picture("HuaFinishBtn", s.mainCanvas, "common/btn_done", {300, -400}, {200, 110});
    view(done, DisplayAnimType::Scale);
    painting->imageSelectArray = buttons;
    painting->imageDisplayArray = layers;
    painting->imageSelectView = class2;
    painting->dragItemParent = brushSlot;

    // ---- The dialogues, over everything of the scene
    const std::vector<kit::DialogueSpeaker> cast{{"start/spirit_wave_1", {-520, -250}, {360, 440}, 10}};
    PlotDialogueDisplayCreater* plotStart =
        kit::dialoguePanel("PlotStart", s.mainCanvas, cast, {{0, "Lv2.PlotStart.T1"}, {0, "Lv2.PlotStart.T2"}});
    PlotDialogueDisplayCreater* plotEnd =
        kit::dialoguePanel("PlotEnd", s.mainCanvas, cast, {{0, "Lv2.PlotEnd.T1"}, {0, "Lv2.PlotEnd.T2"}});

    // ---- The level
    logic->wuZi = mud;
    logic->yeZiParent = leaves;
    logic->zhanKaiOrder.displayTranParent = stages;
    logic->zhanKaiOrder.displayAnimType = DisplayAnimType::Fade;
    logic->zhanKaiOrder.duration = 2;
    logic->zhanKaiOrder.AutoShowFirstItem = true;
    logic->zhanKaiArray = unfolded;
    logic->moGuTran = mushroom;
    logic->moGuSlot = slot;
    logic->moGuMovePos1 = up;
    logic->moGuMovePos2 = up2;
    logic->moGuOutPos = out;
    logic->yaoShuiGameCtrl = potion;
    logic->uiView = s.strip.view;
    logic->jingLingPlotStart = opening;
    logic->plotStart = plotStart;
    logic->plotEnd = plotEnd;
    logic->huaSaUI = can.sequence;
    logic->YaoShuiUI = bottle.sequence;
    logic->YaoShuiNewUI = brewed.sequence;
    logic->nieZiUI = tweezers.sequence;
    logic->ChanZiUI = shovel.sequence;
    logic->YaoShuiPack = pack;
    logic->yaoShuiDragAnim = spray;
    logic->huaFinishBtn = done;
    logic->huaParticlePos = huaParticlePos;
    logic->huaBiGame = painting;
    logic->class2View = class2;
    logic->shengZiDrag = ropeFly;
    logic->shengZiInMoGu = ropeTied;
    logic->jingLing = closing;
    logic->jingLingInPos = jIn;
    logic->jingLingOutPos = jOut;
    logic->huaWen = huaWen;
    logic->huaWenPack = huaWenPack;
    logic->chanTuParticle = chanTu;
}

}  // namespace fl
