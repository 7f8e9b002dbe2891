// The bamboo house's second scene as the child plays it (real taps on the
// scene as built): the houses built before appear one by one, dressed as
// stored; three rounds (railings, colour, ornaments) each closed with the
// finish button; what is stored; and a clumsy child's double presses and
// changes out of turn.
#include "dressup/controller/DressUpSystemCreate2.h"
#include "dressup/data/DressUpDataItem.h"
#include "effects/ParticleTemplates.h"
#include "engine/core/game_object.h"
#include "engine/platform/prefs.h"
#include "levels/lv5_2/Lv5_2GameManager.h"
#include "levels/lv5_2/Lv5_2MapDisplay.h"
#include "levels/lv5_2/Lv5_2Scene.h"
#include "shell/map/DecorationCatalogue.h"
#include "shell/progress/PlayerSaveData.h"
#include "shell/progress/SaveData.h"
#include "sound/MyPlaySound.h"
#include "tests/levels_lv5_2/bamboo_fixture.h"
#include "tests/support/finger.h"
#include "tests/support/game_test.h"
#include "tests/support/prefs_folder.h"
#include "ui/results/VictoryView.h"
#include "ui/results/VictoryViewTemplate.h"
#include "ui/views/ViewItemDisplay.h"

#include <string>
#include <vector>

namespace fltest {
namespace {

using fl::GameObject;

TEST_F(BambooHouseTest, TheHousesBuiltSoFarAppearOneByOneDressedAsStored) {
    struct Case {
        int progress;
        Names revealed;
    };
    const std::vector<Case> cases = {
        {-1, {}},
        {0, {"XiGua"}},
        {1, {"XiGua", "MoGu"}},
        {3, {"XiGua", "MoGu", "NanGua", "LiZi"}},
        {4, {"XiGua", "MoGu", "NanGua", "LiZi"}},
    };
    for (const Case& c : cases) {
        enter(c.progress);
        run(0.1f);
        GameObject* back = find("Canvas_Main")->find("World/Landmarks");
        for (GameObject* h : back->children()) EXPECT_EQ(shown(h), 0.0f) << c.progress << " " << h->name();
        // One after another: each is on its way before the next begins
        // (looked at half-way between two reveals).
        for (std::size_t i = 0; i < c.revealed.size(); ++i) {
            run(i == 0 ? fl::Lv5_2MapDisplay::kFirstReveal + fl::Lv5_2MapDisplay::kRevealGap / 2 - 0.1f
                       : fl::Lv5_2MapDisplay::kRevealGap);
            EXPECT_GT(shown(back->find(c.revealed[i])), 0.0f) << c.progress << " " << c.revealed[i];
            if (i + 1 < c.revealed.size()) {
                EXPECT_EQ(shown(back->find(c.revealed[i + 1])), 0.0f) << c.progress << " " << c.revealed[i + 1];
            }
        }
        run(2.0f);
        Names visible;
        for (GameObject* h : back->children())
            if (shown(h) > 0.99f) visible.push_back(h->name());
        EXPECT_EQ(visible, c.revealed) << c.progress;
    }
    // Dressed with what each level stored.
    GameObject* back = find("Canvas_Main")->find("World/Landmarks");
    EXPECT_TRUE(back->find("XiGua/MenChuang_front/MenChuang_Arch")->activeSelf());
    EXPECT_FALSE(back->find("XiGua/MenChuang_front/MenChuang_Round")->activeSelf());
    EXPECT_TRUE(back->find("XiGua/YanTong_roof/YanTong_Leaf")->activeSelf());
    EXPECT_TRUE(back->find("MoGu/HuaWen_cap/HuaWen_Stars")->activeSelf());
    EXPECT_TRUE(back->find("NanGua/CheLun_frontWheel/CheLun_Candy")->activeSelf());
    EXPECT_TRUE(back->find("LiZi/ZuoDian_porch/ZuoDian_Cloud")->activeSelf());
}

TEST_F(BambooHouseTest, ThreeRoundsStoreTheChosenRailingColourAndOrnamentAndPassTheLevel) {
    enter(3);
    // Nothing is on the house before the child picks it.
    for (const char* parent : {"LanGanParent", "YanSeParent", "ZhuangShiParent"})
        EXPECT_TRUE(shownIn(parent).empty()) << parent;
    run(1);
    EXPECT_EQ(offered(), (Names{"Item_LanGan_Cross", "Item_LanGan_Straight", "Item_LanGan_Wave"}));
    EXPECT_FALSE(finishShowing());

    pick("LanGan_Cross");
    pick("LanGan_Wave");  // changed its mind
    EXPECT_EQ(shownIn("LanGanParent"), Names{"LanGan_Wave"});
    EXPECT_TRUE(finishShowing());
    EXPECT_EQ(shown(house("Posts")), 0.0f);
    tap(finishBtn());
    run(fl::Lv5_2GameManager::kPiecesFade + 0.1f);
    EXPECT_FLOAT_EQ(shown(house("Posts")), 1.0f);
    EXPECT_EQ(soundCount(name(fl::SoundName::Cheer)), 1);
    run(1.5f);
    EXPECT_EQ(offered(), (Names{"Item_YanSe_Green", "Item_YanSe_Yellow", "Item_YanSe_Blue"}));
    EXPECT_FALSE(finishShowing());

    pick("YanSe_Yellow");
    EXPECT_TRUE(finishShowing());
    finishRound();
    EXPECT_FLOAT_EQ(shown(house("RoofTrim")), 1.0f);
    EXPECT_EQ(offered(), (Names{"Item_ZhuangShi_Lantern", "Item_ZhuangShi_Flowers", "Item_ZhuangShi_Bell"}));

    pick("ZhuangShi_Flowers");
    EXPECT_EQ(fl::PlayerSaveData::GetPassedLevel(), 3);
    tap(finishBtn());
    // Stored before the closing dialogue: leaving during it keeps the house.
    EXPECT_EQ(fl::prefs().getString(fl::SaveData::zhuZiKey), "LanGan_Wave,YanSe_Yellow,ZhuangShi_Flowers");
    EXPECT_EQ(fl::SaveData::GetZhuZiUpdateMark(), 1);
    EXPECT_EQ(fl::PlayerSaveData::GetPassedLevel(), 4);
    // The names are the map's: the map shows exactly this choice.
    const fl::LandmarkDecorations& zhuZi = fl::landmarkDecorations(fl::Landmark::ZhuZi);
    const Names stored = fl::SaveData::LoadZhuZi();
    ASSERT_EQ(stored.size(), zhuZi.groups.size());
    for (std::size_t g = 0; g < stored.size(); ++g) EXPECT_TRUE(zhuZi.groups[g].has(stored[g])) << stored[g];

    EXPECT_EQ(soundCount(fl::VictoryView::kSound), 0);
    talkThrough();
    EXPECT_EQ(soundCount(fl::VictoryView::kSound), 1);
    EXPECT_EQ(fl::VictoryView::Instance->nextSceneName, "Map");
}

TEST_F(BambooHouseTest, AReplayNeverLowersTheProgressAndStoresTheNewChoice) {
    fl::SaveData::SaveZhuZi("LanGan_Cross", "YanSe_Green", "ZhuangShi_Lantern");
    enter(4);
    run(1);
    pick("LanGan_Straight");
    finishRound();
    pick("YanSe_Blue");
    finishRound();
    pick("ZhuangShi_Bell");
    tap(finishBtn());
    EXPECT_EQ(fl::PlayerSaveData::GetPassedLevel(), 4);
    EXPECT_EQ(fl::prefs().getString(fl::SaveData::zhuZiKey), "LanGan_Straight,YanSe_Blue,ZhuangShi_Bell");
}

// Each round's finish button ends its round on its first press only: one
// cheer a round, one save, one closing dialogue, one victory.
TEST_F(BambooHouseTest, TheFinishButtonEndsItsRoundOnTheFirstPressOnly) {
    enter(3);
    run(1);
    pick("LanGan_Cross");
    tap(finishBtn());
    tap(finishBtn());  // while it shrinks away
    run(0.2f);
    tap(finishBtn());
    run(3.5f);
    EXPECT_EQ(soundCount(name(fl::SoundName::Cheer)), 1);
    // The second round is open once: its list is the colours and the button
    // waits for a colour.
    EXPECT_EQ(offered(), (Names{"Item_YanSe_Green", "Item_YanSe_Yellow", "Item_YanSe_Blue"}));
    EXPECT_FALSE(finishShowing());

    pick("YanSe_Green");
    tap(finishBtn());
    tap(finishBtn());
    run(3.5f);
    EXPECT_EQ(soundCount(name(fl::SoundName::Cheer)), 2);

    pick("ZhuangShi_Lantern");
    tap(finishBtn());
    fl::SaveData::SetZhuZiUpdateMark(0);  // as if the map had read it
    fl::prefs().setString(fl::SaveData::zhuZiKey, "stale");
    tap(finishBtn());
    level->DressUpGameOver();
    level->Save();
    EXPECT_EQ(fl::prefs().getString(fl::SaveData::zhuZiKey), "stale");
    EXPECT_EQ(fl::SaveData::GetZhuZiUpdateMark(), 0);

    talkThrough();
    level->ScreenShotStart();
    run(2);
    EXPECT_EQ(soundCount(fl::VictoryView::kSound), 1);
    EXPECT_EQ(fl::log::count("Lv5_2GameManager: DressUpGameOver has already run"), 2u);
}

// A change of another type than the open round's (a late tap on the list of
// the round before) neither brings the finish button nor ends the round, so
// no type is ever stored unchosen.
TEST_F(BambooHouseTest, AChangeOfAnotherTypeDoesNotCountForTheOpenRound) {
    enter(3);
    run(1);
    auto change = [&](const std::string& type, const std::string& item) {
        fl::DressUpDataItem record(type, item);
        level->modelManager->ChangeItem(&record);
        run(0.3f);
    };
    change("yanse", "YanSe_Blue");
    EXPECT_FALSE(finishShowing());
    pick("LanGan_Cross");
    finishRound();
    change("langan", "LanGan_Wave");  // the railing list still leaving
    EXPECT_FALSE(finishShowing());
    change("zhuangshi", "ZhuangShi_Bell");
    EXPECT_FALSE(finishShowing());
    EXPECT_FALSE(level->hasRun("ShowZhuangShiView"));
    pick("YanSe_Yellow");
    EXPECT_TRUE(finishShowing());
}

// The controller has no zoom and no category list in this scene: opening
// each round still works, and the open round again changes nothing.
TEST_F(BambooHouseTest, WithoutAZoomEveryRoundStillOpens) {
    enter(3);
    EXPECT_FALSE(level->modelManager->scaleController1);
    EXPECT_FALSE(level->modelManager->scaleController2);
    for (const char* type : {"zhuangshi", "yanse", "langan"}) {
        level->ChangeType(type);
        run(0.6f);
        EXPECT_EQ(level->modelManager->currentTypeName, type);
        ASSERT_EQ(offered().size(), 3u) << type;
        for (const std::string& name : offered()) EXPECT_EQ(card(name.substr(5))->getComponent<fl::DressUpDataItem>()->typeName, type);
    }
    level->ChangeType("langan");
    EXPECT_EQ(offered().size(), 3u);
}

// Out of turn, the end of the level with nothing chosen stores nothing: no
// railing, colour or ornament is ever stored as "" or as the first of its kind.
TEST_F(BambooHouseTest, NothingIsStoredWhileATypeWasNeverChosen) {
    enter(3);
    run(1);
    pick("LanGan_Straight");
    level->DressUpGameOver();
    EXPECT_EQ(fl::prefs().getString(fl::SaveData::zhuZiKey), "");
    EXPECT_EQ(fl::SaveData::GetZhuZiUpdateMark(), 0);
    EXPECT_EQ(fl::PlayerSaveData::GetPassedLevel(), 3);
    EXPECT_TRUE(fl::log::contains("the bamboo house is not stored"));
}

// In the ornament round every change bursts and chimes; the button is bound once.
TEST_F(BambooHouseTest, EveryOrnamentChangeCelebratesButTheButtonIsBoundOnce) {
    enter(3);
    run(1);
    pick("LanGan_Cross");
    finishRound();
    pick("YanSe_Green");
    finishRound();
    const int chimes = soundCount(name(fl::SoundName::SmallSuccess));
    for (const char* item : {"ZhuangShi_Lantern", "ZhuangShi_Bell", "ZhuangShi_Flowers"}) pick(item);
    EXPECT_GE(soundCount(name(fl::SoundName::SmallSuccess)) - chimes, 3);
    EXPECT_EQ(shownIn("ZhuangShiParent"), Names{"ZhuangShi_Flowers"});
    tap(finishBtn());
    EXPECT_EQ(fl::prefs().getString(fl::SaveData::zhuZiKey), "LanGan_Cross,YanSe_Green,ZhuangShi_Flowers");
    EXPECT_EQ(fl::log::count("Lv5_2GameManager: DressUpGameOver"), 1u);
}

}  // namespace
}  // namespace fltest
