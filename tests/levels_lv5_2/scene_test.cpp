// The scene "Lv5_part2" as built: the house's styles and the list's cards
// named as the map reads them, the pieces outside the dress-up controller's
// tree and hidden until picked, the controller without a category list, a
// zoom or a finish button of its own, and the houses at the back being the
// map's landmarks.
#include "dressup/controller/DressUpEntityCtrl.h"
#include "dressup/data/DressUpDataItem.h"
#include "shell/map/DecorationCatalogue.h"
#include "shell/map/MapLandmarkDisplay.h"
#include "tests/levels_lv5_2/bamboo_fixture.h"

#include <map>

namespace fltest {
namespace {

using fl::GameObject;

// The scene as a first visit would find it (nothing stored for the bamboo house).
struct Lv5Part2SceneTest : BambooHouseTest {
    Lv5Part2SceneTest() { enter(-1); }
};

TEST_F(Lv5Part2SceneTest, TheStylesAndCardsAreNamedAsTheMapShowsThemAndHiddenUntilPicked) {
    const fl::LandmarkDecorations& zhuZi = fl::landmarkDecorations(fl::Landmark::ZhuZi);
    const std::map<std::string, std::pair<GameObject*, std::string>> parents = {
        {"LanGan", {level->lanGanParent.get(), "langan"}},
        {"YanSe", {level->yanSeParent.get(), "yanse"}},
        {"ZhuangShi", {level->zhuangShiParent.get(), "zhuangshi"}},
    };
    ASSERT_EQ(zhuZi.groups.size(), parents.size());
    for (const fl::DecorationGroup& group : zhuZi.groups) {
        const auto& [parent, type] = parents.at(group.name);
        ASSERT_NE(parent, nullptr) << group.name;
        ASSERT_EQ(parent->children().size(), group.items.size()) << group.name;
        for (std::size_t i = 0; i < group.items.size(); ++i) {
            GameObject* style = parent->children()[i];
            EXPECT_EQ(style->name(), group.items[i]);
            EXPECT_FALSE(style->activeSelf()) << style->name();
            auto* record = style->getComponent<fl::DressUpDataItem>();
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(record->typeName, type);
            EXPECT_EQ(record->itemName, group.items[i]);
            // Every place the map draws the item in is on the house.
            EXPECT_EQ(style->children().size(), group.places.size()) << style->name();
            GameObject* item = find("Canvas_Main")->find("DressUp/ItemList/Viewport/Content/Item_" + group.items[i]);
            ASSERT_NE(item, nullptr) << group.items[i];
            EXPECT_EQ(item->getComponent<fl::DressUpDataItem>()->typeName, type);
        }
        EXPECT_EQ(fl::Lv5_2GameManager::GetActiveTranName(parent), "") << group.name;
    }
}

TEST_F(Lv5Part2SceneTest, TheControllerWorksAloneOnPiecesOutsideItsTree) {
    fl::DressUpSystemCreate2* dresser = level->modelManager.get();
    ASSERT_NE(dresser, nullptr);
    EXPECT_EQ(dresser->entityDataList.size(), 9u);
    EXPECT_EQ(dresser->class2DataList.size(), 9u);
    for (const auto& e : dresser->entityDataList) {
        for (const GameObject* up = &e->gameObject(); up; up = up->parent())
            EXPECT_NE(up, &dresser->gameObject()) << e->itemName;
        EXPECT_NE(e->gameObject().getComponent<fl::DressUpEntityCtrl>(), nullptr);
    }
    EXPECT_FALSE(dresser->finishBtn);
    EXPECT_FALSE(dresser->classAllHideBtn);
    EXPECT_FALSE(dresser->Class1View);
    EXPECT_FALSE(dresser->autoLoad);
}

TEST_F(Lv5Part2SceneTest, TheHousesAtTheBackAreTheMapsLandmarks) {
    GameObject* back = find("Canvas_Main")->find("World/Landmarks");
    ASSERT_NE(back, nullptr);
    std::vector<std::string> names;
    for (GameObject* h : back->children()) {
        names.push_back(h->name());
        EXPECT_NE(h->getComponent<fl::MapLandmarkDisplay>(), nullptr) << h->name();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"XiGua", "MoGu", "NanGua", "LiZi"}));
}

}  // namespace
}  // namespace fltest
