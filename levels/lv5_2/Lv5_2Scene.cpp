// "Lv5_part2": by the river, the houses built so far appear one by one at
// the back, and the child decorates the new bamboo house in three rounds,
// railings, colour and ornaments, each closed with the finish button. The
// spirits fly in, thank the child, and the victory leads to the map, which
// then shows all five landmarks.
//
// Canvas_Main
//   BG                               the riverside, four pads at the back
//   World
//     Landmarks                      the houses built before, at 0.45 of the map's size
//       XiGua, MoGu, NanGua, LiZi    the map's landmarks with their displays (transparent
//                                    until revealed; dressed as stored)
//     House                          the bamboo house, in the map's coordinates (x 2.5)
//       Base                         the house before it is decorated
//       YanSeParent                  colours YanSe_Green, _Yellow, _Blue (walls and lower roof)
//       Posts                        the roof posts (fade in after the railings)
//       LanGanParent                 railings LanGan_Cross, _Straight, _Wave (three bays each)
//       RoofTrim                     the ridge pole (fades in after the colour)
//       ZhuangShiParent              ornaments ZhuangShi_Lantern, _Flowers, _Bell (both eaves)
//                                    every style inactive until picked, named as stored
//     Spirit1, Spirit2               the spirits, beyond the screen until the end
//     Pos / Spirit1In, Spirit2In     where they fly to
//   UIView                           the level's tool strip (no tools here; stays hidden)
//   ParticleManager
//   DressUp                          the dress-up controller (no category list, no zoom,
//                                    no finish of its own; pieces shown only when picked)
//     ItemList                       the item list (slides in from the right)
//       Viewport/Content/Item_<item> the nine item cards; only the open round's three show
//   FinishBtn                        the finish button of each round (pops up)
//   PlotEnd                          the closing dialogue (both spirits)
// Canvas_Top
//   ProgressBar, VictoryView (next: "Map"), Guide, MarkEffect, SettingsMenu
// Logic                              Lv5_2GameManager (starts the first round by itself)
//                                    and Lv5_2MapDisplay (the houses at the back)
// Music
#include "levels/lv5_2/Lv5_2Scene.h"

#include "dressup/controller/DressUpSystemCreate2.h"
#include "dressup/lists/DressUpEntries.h"
#include "dressup/lists/SampleScrollBase.h"
#include "dressup/lists/SampleScrollView2.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "levels/kit/Art.h"
#include "levels/kit/LevelScaffold.h"
#include "levels/kit/recipes/Recipes.h"
#include "levels/lv5_2/Lv5_2GameManager.h"
#include "levels/lv5_2/Lv5_2MapDisplay.h"
#include "runtime/ObjectLook.h"
#include "shell/map/DecorationCatalogue.h"
#include "shell/map/LandmarkBuild.h"
#include "shell/map/MapLandmarkDisplay.h"
#include "ui/dialogue/PlotDialogueDisplayCreater.h"
#include "ui/helpers/UiBuild.h"
#include "ui/tweens/UIMovePath.h"
#include "ui/views/ViewItemDisplay.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace fl {
namespace {

// The house is the map's bamboo house (its 320 x 300 box) drawn 2.5 times
// larger, so its styles sit exactly where the map puts them.
constexpr float kHouseScale = 2.5f;
constexpr Vec2 kHousePos{-170, -150};

// The houses built before stand on the pads at the back, at this share of
// their size on the map.
constexpr float kLandmarkScale = 0.45f;
struct BackHouse {
    Landmark landmark;
    const char* name;
    Vec2 pos;
};
constexpr std::array<BackHouse, 4> kBackHouses{{
    {Landmark::XiGua, "XiGua", {-630, 250}},
    {Landmark::MoGu, "MoGu", {-440, 260}},
    {Landmark::NanGua, "NanGua", {170, 260}},
    {Landmark::LiZi, "LiZi", {370, 250}},
}};

// The rounds: the dress-up type, the catalogue group, the parent on the house.
struct Round {
    const char* type;
    const char* group;
    const char* parent;
};
constexpr std::array<Round, 3> kRounds{{
    {Lv5_2GameManager::kLanGan, "LanGan", "LanGanParent"},
    {Lv5_2GameManager::kYanSe, "YanSe", "YanSeParent"},
    {Lv5_2GameManager::kZhuangShi, "ZhuangShi", "ZhuangShiParent"},
}};

constexpr Vec2 kListPos{585, 20};
constexpr Vec2 kListSize{270, 700};
constexpr Vec2 kCardSize{220, 190};
constexpr Vec2 kFinishPos{585, -430};
constexpr Vec2 kFinishSize{200, 110};

// The level's picture of an item in one of its places: the map's picture
// drawn again at the level's size ("map/deco/LanGan_Cross" -> "lv5_2/LanGan_Cross").
std::string levelSprite(const std::string& mapSprite) {
    constexpr std::string_view prefix = "map/deco/";
    return "lv5_2/" + (mapSprite.starts_with(prefix) ? mapSprite.substr(prefix.size()) : mapSprite);
}

// One style of the house: every place of its group, in a node round those
// places (so its sparkle bursts on it), inactive until the child picks it.
GameObject* houseStyle(GameObject* parent, const std::string& type, const DecorationGroup& group, int index,
                       DressUpSystemCreate2* dresser) {
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const DecorationPlace& p : group.places) {
        const Vec2 c = p.offset * kHouseScale, half = p.size * (kHouseScale / 2);
        lo = {std::min(lo.x, c.x - half.x), std::min(lo.y, c.y - half.y)};
        hi = {std::max(hi.x, c.x + half.x), std::max(hi.y, c.y + half.y)};
    }
    const Vec2 centre = (lo + hi) * 0.5f;
    const std::string& name = group.items[static_cast<std::size_t>(index)];
    GameObject* style = build::node(name, parent, centre, hi - lo);
    for (const DecorationPlace& p : group.places)
        kit::art(p.name, style, levelSprite(p.spriteOf(index)), p.offset * kHouseScale - centre, p.size * kHouseScale);
    AddDressUpEntity(style, dresser, type, name);
    style->setActive(false);
    return style;
}

struct House {
    GameObject* root = nullptr;
    GameObject* posts = nullptr;
    GameObject* roofTrim = nullptr;
    std::array<GameObject*, 3> parents{};  // railings, colours, ornaments (as kRounds)
};

// Drawn as the map draws it: base, colours, posts, railings, ridge pole, ornaments.
House buildHouse(GameObject* world, DressUpSystemCreate2* dresser) {
    const LandmarkDecorations& zhuZi = landmarkDecorations(Landmark::ZhuZi);
    const Vec2 size = zhuZi.baseSize * kHouseScale;
    House h;
    h.root = build::node("House", world, kHousePos, size);
    kit::art("Base", h.root, "lv5_2/house_base", {}, size);
    auto parentOf = [&](std::size_t round) {
        GameObject* p = build::node(kRounds[round].parent, h.root, {}, size);
        const DecorationGroup* group = zhuZi.group(kRounds[round].group);
        for (int i = 0; i < kItemsPerGroup; ++i) houseStyle(p, kRounds[round].type, *group, i, dresser);
        h.parents[round] = p;
    };
    parentOf(1);
    h.posts = kit::hidden(kit::art("Posts", h.root, "lv5_2/posts", {}, size));
    parentOf(0);
    h.roofTrim = kit::hidden(kit::art("RoofTrim", h.root, "lv5_2/roof_trim", {}, size));
    parentOf(2);
    return h;
}

// The item list: one card per item of every round; the controller shows the
// open round's cards only.
ViewItemDisplay* buildItemList(GameObject* dressUp, DressUpSystemCreate2* dresser) {
    GameObject* list = build::picture("ItemList", dressUp, "dressup/list_panel", kListPos, kListSize);
    GameObject* content = AddVerticalScrollArea(list, kListSize - Vec2{20, 40}, 14, {10, 10, 24, 24});
    auto* slide = list->addComponent<ViewItemDisplay>();
    slide->displayAnimType = DisplayAnimType::MoveRight;
    auto* items = list->addComponent<SampleScrollView2>();
    items->padding = 0;
    dresser->class2View = Handle<SampleScrollView2>(items);
    const LandmarkDecorations& zhuZi = landmarkDecorations(Landmark::ZhuZi);
    for (const Round& round : kRounds) {
        const DecorationGroup* group = zhuZi.group(round.group);
        for (const std::string& item : group->items) {
            GameObject* card = build::picture("Item_" + item, content, "dressup/card", {}, kCardSize);
            auto* layout = card->addComponent<ui::LayoutElement>();
            layout->preferredWidth = kCardSize.x;
            layout->preferredHeight = kCardSize.y;
            kit::art("Icon", card, "lv5_2/icon_" + item, {0, 4}, {200, 160});
            AddDressUpItemButton(card, dresser, round.type, item);
            card->setActive(false);
        }
    }
    return slide;
}

// A spirit waiting beyond the screen, and its way in.
UIMovePath* spiritIn(const std::string& name, GameObject* world, GameObject* pos, const std::string& sprite,
                     Vec2 from, Vec2 to) {
    GameObject* spirit = kit::spirit(name, world, sprite, from, 12);
    GameObject* target = build::node(name + "In", pos, to, {10, 10});
    auto* path = spirit->addComponent<UIMovePath>();
    path->posArray = {Handle<GameObject>(target)};
    path->timeArray = {1.5f};
    return path;
}

}  // namespace

void buildLv5Part2Scene(Scene&) {
    GameObject* logicObject = GameObject::create("Logic");
    auto* logic = logicObject->addComponent<Lv5_2GameManager>();
    auto* houses = logicObject->addComponent<Lv5_2MapDisplay>();

    kit::LevelScaffoldOptions options;
    options.background = "lv5_2/bg";
    options.above = {"lv5_2/sky_above", Color::hex(0x7ACBFA)};
    options.below = {"lv5_2/ground_below", Color::hex(0x8FD163)};
    options.strip.slots = 0;
    options.nextScene = "Map";
    options.gameStart = false;
    kit::LevelScaffold s = kit::buildLevelScaffold(options);

    // ---- The houses built before, at the back
    GameObject* landmarks = build::stretched("Landmarks", s.world);
    std::array<MapLandmarkDisplay*, 4> back{};
    for (std::size_t i = 0; i < kBackHouses.size(); ++i) {
        back[i] = buildLandmark(kBackHouses[i].landmark, kBackHouses[i].name, landmarks, kBackHouses[i].pos);
        back[i]->gameObject().transform().setLocalScale({kLandmarkScale, kLandmarkScale, 1});
    }
    houses->xiGuaDisplay = back[0];
    houses->moGuDisplay = back[1];
    houses->nanGuaDisplay = back[2];
    houses->liZiDisplay = back[3];

    // ---- The dress-up controller and the bamboo house it dresses (the
    // house is not under the controller: only the level shows its pieces)
    GameObject* dressUp = build::stretched("DressUp", s.mainCanvas);
    auto* dresser = dressUp->addComponent<DressUpSystemCreate2>();
    dresser->showDefaultsAtStart = false;
    dresser->isShowParticle = true;
    dresser->autoLoad = false;
    House house = buildHouse(s.world, dresser);
    ViewItemDisplay* itemList = buildItemList(dressUp, dresser);

    GameObject* pos = build::node("Pos", s.world, {}, {10, 10});
    UIMovePath* spirit1 = spiritIn("Spirit1", s.world, pos, "start/spirit_wave_1", {-1400, 120}, {-580, 60});
    UIMovePath* spirit2 = spiritIn("Spirit2", s.world, pos, "dialogue/spirit_pumpkin", {1400, 160}, {420, 60});

    GameObject* finish = build::picture("FinishBtn", s.mainCanvas, "common/btn_done", kFinishPos, kFinishSize);
    auto* finishView = finish->addComponent<ViewItemDisplay>();
    finishView->displayAnimType = DisplayAnimType::Scale;

    // ---- The closing dialogue, over everything of the scene
    const std::vector<kit::DialogueSpeaker> cast{{"start/spirit_wave_1", {-520, -250}, {360, 440}, 10},
                                                 {"dialogue/spirit_pumpkin", {520, -250}, {360, 440}, 10}};
    PlotDialogueDisplayCreater* plotEnd = kit::dialoguePanel(
        "PlotEnd", s.mainCanvas, cast, {{0, "Lv5_part2.PlotEnd.T1"}, {1, "Lv5_part2.PlotEnd.T2"}});

    // ---- The level
    logic->modelManager = dresser;
    logic->class2View = itemList;
    logic->finishBtn = finishView;
    logic->lanGanArray = {Handle<GameObject>(house.posts)};
    logic->YanSeArray = {Handle<GameObject>(house.roofTrim)};
    logic->plotEnd = plotEnd;
    logic->jingLing1MoveIn = spirit1;
    logic->jingLing2MoveIn = spirit2;
    logic->lanGanParent = house.parents[0];
    logic->yanSeParent = house.parents[1];
    logic->zhuangShiParent = house.parents[2];
}

}  // namespace fl
