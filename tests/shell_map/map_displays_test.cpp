// The landmark displays dress their landmark from the stored choices, and
// only from a value with the right number of elements.
#include "map_test_support.h"

#include "engine/platform/prefs.h"
#include "engine/ui/canvas_group.h"
#include "shell/map/DecorationCatalogue.h"
#include "shell/map/MapLiZiDisplay.h"
#include "shell/map/MapMoGuDisplay.h"
#include "shell/map/MapNanGuaDisplay.h"
#include "shell/map/MapXiGuaDisplay.h"
#include "shell/map/MapZhuZiDisplay.h"
#include "ui/helpers/MyUGUI.h"

#include <functional>
#include <map>

using namespace fl;
using fltest::MapTest;

namespace {

// A group of three items as a scene builds it: the first one showing.
GameObject* group(const std::string& name, GameObject* parent, const std::vector<std::string>& items) {
    GameObject* g = GameObject::createUI(name, parent);
    // Item 0 starts active, so a group that no display touched still reads as its first item,
    // which differs from a group whose items are all hidden.
    for (std::size_t i = 0; i < items.size(); ++i) GameObject::createUI(items[i], g)->setActive(i == 0);
    return g;
}

// The names of the active children of a group.
std::string shown(const Handle<GameObject>& g) {
    // Joining with "+" makes two items showing at once visible in a failure, and "-" stands for a
    // group with nothing active.
    std::string out;
    for (GameObject* c : g->children())
        if (c->activeSelf()) out += (out.empty() ? "" : "+") + c->name();
    return out.empty() ? "-" : out;
}

// What a test needs from a built landmark: the display through its base class, and its groups as
// handles, so that one destroyed later is not left as a dangling pointer.
struct Built {
    MapLandmarkDisplay* display = nullptr;
    std::vector<Handle<GameObject>> groups;  // in the order the display fills them
};

// Builds a landmark with every group of its display, each holding the
// catalogue's items of the group it stands for.
Built builtLandmark(const std::string& kind) {
    Engine::BuildScope scope;
    GameObject* root = GameObject::createUI(kind);
    // Finds a catalogue group through one of its items and copies the whole item list. The name
    // given must belong to a catalogue group, because the pointer found is used directly.
    auto items = [](const char* landmarkGroup) {
        const DecorationGroup* g = groupOfItem(landmarkGroup);
        return std::vector<std::string>(g->items.begin(), g->items.end());
    };
    Built l;
    // The order of the add calls is the order of l.groups, and the expected lists in the cases are
    // compared by index. Moving a call means reordering those lists too.
    auto add = [&](const std::string& name, const char* anItem) {
        GameObject* g = group(name, root, items(anItem));
        l.groups.emplace_back(g);
        return g;
    };
    if (kind == "xigua") {
        auto* d = root->addComponent<MapXiGuaDisplay>();
        d->menChuangPack = add("menChuang", "MenChuang_Round");
        d->yanTongPack = add("yanTong", "YanTong_Brick");
        l.display = d;
    } else if (kind == "mogu") {
        auto* d = root->addComponent<MapMoGuDisplay>();
        d->huaWenPack = add("huaWen", "HuaWen_Dots");
        l.display = d;
    } else if (kind == "nangua") {
        auto* d = root->addComponent<MapNanGuaDisplay>();
        d->cheJiaPack = add("cheJia", "CheJia_Gold");
        // The second place gets the same items as the first, because one stored element dresses
        // both.
        d->cheJiaPack2 = add("cheJia2", "CheJia_Gold");
        d->menChuangPack = add("menChuang", "CheChuang_Round");
        d->cheLunPack = add("cheLun", "CheLun_Spoke");
        d->cheLunPack2 = add("cheLun2", "CheLun_Spoke");
        l.display = d;
    } else if (kind == "lizi") {
        auto* d = root->addComponent<MapLiZiDisplay>();
        d->zuoDianPack = add("zuoDian", "ZuoDian_Red");
        // Any kind not named above is built as the bamboo house, so a misspelt kind does not fail
        // here but gives seven groups.
        l.display = d;
    } else {
        auto* d = root->addComponent<MapZhuZiDisplay>();
        d->lanGanPack = add("lanGan", "LanGan_Cross");
        d->lanGanPack2 = add("lanGan2", "LanGan_Cross");
        d->lanGanPack3 = add("lanGan3", "LanGan_Cross");
        // The elements of a braced list are evaluated from left to right, so the wall is recorded
        // before the roof, and below the left eave before the right one.
        d->yanSePackArray = {add("wall", "YanSe_Green"), add("roof", "YanSe_Green")};
        d->zhuangShiPackArray = {add("leftEave", "ZhuangShi_Lantern"), add("rightEave", "ZhuangShi_Lantern")};
        l.display = d;
    }
    return l;
}

struct MapDisplaysTest : MapTest {};

}  // namespace

TEST_F(MapDisplaysTest, EachDisplayUsesItsStoredValueOnlyWithTheRightElementCount) {
    struct Case {
        const char* landmark;
        const char* key;
        const char* stored;  // nullptr: nothing stored
        std::vector<std::string> groups;  // what each group shows afterwards
    };
    // The first items of the two watermelon groups. Seeing them after a frame means the stored
    // value was not applied.
    const std::string W = "MenChuang_Round", C = "YanTong_Brick";  // as built
    // The number of elements is checked, not their names. "MenChuang_Arch,NoSuchChimney" has two
    // elements and is used: the first group shows the arch, the second finds no match and hides
    // everything, giving "-". With "Extra" as a third element the value is ignored and both groups
    // stay as built.
    const Case cases[] = {
        // Watermelon: exactly two elements.
        {"xigua", "xiGuaKey", "MenChuang_Arch,YanTong_Leaf", {"MenChuang_Arch", "YanTong_Leaf"}},
        {"xigua", "xiGuaKey", nullptr, {W, C}},
        {"xigua", "xiGuaKey", "MenChuang_Arch", {W, C}},
        {"xigua", "xiGuaKey", "MenChuang_Arch,YanTong_Leaf,Extra", {W, C}},
        {"xigua", "xiGuaKey", "MenChuang_Arch,NoSuchChimney", {"MenChuang_Arch", "-"}},
        // Pumpkin: exactly three; the frame and the wheel in both of their places.
        {"nangua", "nanGuaKey", "CheJia_Vine,CheChuang_Star,CheLun_Candy",
         {"CheJia_Vine", "CheJia_Vine", "CheChuang_Star", "CheLun_Candy", "CheLun_Candy"}},
        {"nangua", "nanGuaKey", "CheJia_Vine,CheChuang_Star",
         {"CheJia_Gold", "CheJia_Gold", "CheChuang_Round", "CheLun_Spoke", "CheLun_Spoke"}},
        {"nangua", "nanGuaKey", "", {"CheJia_Gold", "CheJia_Gold", "CheChuang_Round", "CheLun_Spoke", "CheLun_Spoke"}},
        // Bamboo: exactly three; the railing in three bays, colour and ornament in every group of their lists.
        {"zhuzi", "zhuZiKey", "LanGan_Wave,YanSe_Blue,ZhuangShi_Bell",
         {"LanGan_Wave", "LanGan_Wave", "LanGan_Wave", "YanSe_Blue", "YanSe_Blue", "ZhuangShi_Bell", "ZhuangShi_Bell"}},
        {"zhuzi", "zhuZiKey", "LanGan_Wave,YanSe_Blue",
         {"LanGan_Cross", "LanGan_Cross", "LanGan_Cross", "YanSe_Green", "YanSe_Green", "ZhuangShi_Lantern",
          "ZhuangShi_Lantern"}},
        {"zhuzi", "zhuZiKey", "LanGan_Wave,YanSe_Blue,ZhuangShi_Bell,Extra",
         {"LanGan_Cross", "LanGan_Cross", "LanGan_Cross", "YanSe_Green", "YanSe_Green", "ZhuangShi_Lantern",
          "ZhuangShi_Lantern"}},
        // Mushroom and chestnut: the value as it is, so nothing stored shows none.
        {"mogu", "moGuKey", "HuaWen_Stars", {"HuaWen_Stars"}},
        {"mogu", "moGuKey", nullptr, {"-"}},
        {"mogu", "moGuKey", "HuaWen_Stars,HuaWen_Dots", {"-"}},
        {"lizi", "liZiKey", "ZuoDian_Cloud", {"ZuoDian_Cloud"}},
        {"lizi", "liZiKey", "Somewhere", {"-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.landmark) + " with " + (c.stored ? "\"" + std::string(c.stored) + "\"" : "nothing"));
        prefs().removeAll();
        // Stored before the landmark is built, because the display reads its value while starting
        // up in the frame that follows. A null case leaves the key absent, which differs from the
        // stored empty string of one pumpkin case.
        if (c.stored) prefs().setString(c.key, c.stored);
        Built l = builtLandmark(c.landmark);
        frame();
        // Stops the test on a mismatch, since the loop below indexes both lists with the same g.
        ASSERT_EQ(l.groups.size(), c.groups.size());
        for (std::size_t g = 0; g < c.groups.size(); ++g) EXPECT_EQ(shown(l.groups[g]), c.groups[g]) << "group " << g;
        // The whole tree goes, from its root, and a frame lets the removal take effect, so the
        // next case does not run beside an old landmark.
        destroy(l.display->gameObject().transform().root());
        frame();
    }
}

TEST_F(MapDisplaysTest, ShowImmediateAndTheRevealMakeTheLandmarkOpaque) {
    Built l = builtLandmark("lizi");
    // Starting from alpha 0 makes sure that the 1 read below was set by ShowImmediate and was not
    // there from the start.
    MyUGUI::FadeImmediate(&l.display->gameObject(), 0);
    frame();
    l.display->ShowImmediate();
    EXPECT_FLOAT_EQ(ui::groupAlpha(l.display->gameObject()), 1.0f);

    MyUGUI::FadeImmediate(&l.display->gameObject(), 0);
    l.display->call("Show");
    // Just past the fade of a second and a half, so both the full alpha and the closing sound can
    // be checked.
    run(1.55f);
    EXPECT_FLOAT_EQ(ui::groupAlpha(l.display->gameObject()), 1.0f);
    // A count of one also shows that ShowImmediate above played neither sound; they belong to the
    // reveal.
    EXPECT_EQ(timesPlayed("光魔法"), 1);
    EXPECT_EQ(timesPlayed("小成功"), 1);
}

TEST_F(MapDisplaysTest, AMissingGroupIsReportedAndTheOthersAreStillDressed) {
    prefs().setString("nanGuaKey", "CheJia_Vine,CheChuang_Star,CheLun_Candy");
    Built l = builtLandmark("nangua");
    // The cast holds because builtLandmark attaches a MapNanGuaDisplay for "nangua".
    auto* d = static_cast<MapNanGuaDisplay*>(l.display);
    // Destroyed before the first frame, so the display meets the gap when it dresses its groups.
    destroy(d->cheJiaPack2.get());
    frame();
    EXPECT_TRUE(log::contains("a decoration group is not set"));
    // The two groups checked lie on both sides of the gap: cheJiaPack is filled before the missing
    // one and cheLunPack2 is the last, so dressing neither stops at the gap nor undoes what came
    // before.
    EXPECT_EQ(shown(d->cheJiaPack), "CheJia_Vine");
    EXPECT_EQ(shown(d->cheLunPack2), "CheLun_Candy");
}
