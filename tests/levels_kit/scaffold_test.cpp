// What every level scene carries: the two canvases and their pieces, the
// tool strip with its slots, the victory panel leading on, and the start
// message sent once, half a second in.
#include "interaction/guide/Guide.h"
#include "kit_fixture.h"
#include "levels/kit/LevelScaffold.h"
#include "levels/kit/MyGameStart.h"
#include "ui/buttons/ButtonPackage.h"
#include "ui/results/ProgressBar.h"
#include "ui/results/VictoryView.h"
#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"

namespace fltest {

using namespace fl;

struct ScaffoldTest : GameTest {
    GameObject* logic = nullptr;
    ScaffoldTest() { kitJournal().clear(); }
};

TEST_F(ScaffoldTest, ALevelCarriesItsCanvasesStripPanelsAndMenu) {
    kit::LevelScaffold s;
    build([&] { s = kit::buildLevelScaffold({.background = "lv1/bg", .nextScene = "Lv1_part2"}); });
    frame();
    ASSERT_NE(s.mainCanvas, nullptr);
    EXPECT_EQ(s.mainCanvas->name(), "Canvas_Main");
    EXPECT_EQ(s.topCanvas->name(), "Canvas_Top");
    EXPECT_EQ(s.mainCanvas->find("World"), s.world);
    EXPECT_NE(s.mainCanvas->find("BG"), nullptr);
    EXPECT_EQ(s.mainCanvas->find("UIView"), s.strip.view);
    ASSERT_EQ(s.strip.slots.size(), 5u);
    EXPECT_EQ(s.strip.slots[0]->name(), "Slot1");
    EXPECT_GT(s.strip.slots[0]->transform().position().y, s.strip.slots[4]->transform().position().y)
        << "slots run from top to bottom";
    for (GameObject* slot : s.strip.slots) {
        const float x = slot->transform().position().x * 100;
        EXPECT_LT(x + 62, 720.0f) << "every slot stays in the 4:3 middle";
    }
    auto* strip = s.strip.view->getComponent<ViewItemDisplay>();
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(strip->isShowing()) << "the level shows its strip";

    ASSERT_NE(s.victory, nullptr);
    EXPECT_EQ(s.victory->nextSceneName, "Lv1_part2");
    EXPECT_EQ(VictoryView::Instance.get(), s.victory);
    EXPECT_NE(s.progressBar, nullptr);
    EXPECT_FALSE(s.progressBar->isShowing);
    EXPECT_EQ(Guide::Instance(), s.guide);
    EXPECT_NE(s.topCanvas->find("MarkEffect"), nullptr);
    ASSERT_NE(s.settings, nullptr);
    auto* menu = s.settings->getComponent<ButtonPackage>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->mapBtn) << "a level's menu leads to the map as well as home";
    EXPECT_TRUE(menu->startBtn);
}

TEST_F(ScaffoldTest, AStripOfElementsCanStartShown) {
    kit::LevelScaffold s;
    build([&] {
        s = kit::buildLevelScaffold({.background = "lv1/bg",
                                     .strip = {.slots = 3, .kind = kit::StripKind::Elements, .hiddenAtStart = false},
                                     .gameStart = false});
    });
    run(1.0f);
    ASSERT_EQ(s.strip.slots.size(), 3u);
    auto* panel = s.strip.view->getComponent<ViewDisplay>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isShowing());
    EXPECT_EQ(s.gameStart, nullptr);
    EXPECT_NEAR(s.strip.view->transform().position().x * 100, kit::kStripPos.x, 1.0f)
        << "a strip of elements keeps its place on the right";
}

TEST_F(ScaffoldTest, GameStartSendsItsMessageOnceHalfASecondIn) {
    kit::LevelScaffold s;
    build([&] {
        s = kit::buildLevelScaffold({.background = "lv1/bg"});
        logic = GameObject::create("Logic");
        logic->addComponent<LevelEar>();
        s.gameStart->myMessage = MyMessage(logic, "Play");
    });
    frame();
    run(0.4f);
    EXPECT_TRUE(kitJournal().empty());
    run(0.2f);
    EXPECT_EQ(kitJournal(), (Journal{"Play"}));
    run(3.0f);
    EXPECT_EQ(kitJournal(), (Journal{"Play"}));
}

TEST_F(ScaffoldTest, ALevelMenuOpensItsLanguageRowWithRoomForTheCaptionAndBothPills) {
    kit::LevelScaffold s;
    build([&] { s = kit::buildLevelScaffold({.background = "lv1/bg"}); });
    frame();
    auto* menu = s.settings->getComponent<ButtonPackage>();
    ASSERT_NE(menu, nullptr);
    menu->ChangeDisplay(true, 0);
    // Left and right edges of an entry, in the menu's units.
    auto span = [&](const char* name) {
        GameObject* o = s.settings->find(name);
        EXPECT_NE(o, nullptr) << name;
        if (!o) return std::pair<float, float>{0, 0};
        const float x = o->transform().anchoredPosition().x, w = o->transform().rect().w;
        return std::pair<float, float>{x - w / 2, x + w / 2};
    };
    const auto gear = span("SettingBtn"), label = span("LanguageLabel");
    const auto chinese = span("LangChinese"), english = span("LangEnglish");
    EXPECT_LT(gear.second, label.first + 40) << "the caption starts beside the gear";
    EXPECT_GT(chinese.first, (label.first + label.second) / 2 + 110) << "room for the caption's word";
    EXPECT_LE(chinese.second, english.first) << "the two pills do not overlap";
    // The rows below keep their own, tighter spacing (five rows fit a landscape screen).
    EXPECT_FLOAT_EQ(s.settings->find("MusicBtn")->transform().anchoredPosition().y, -menu->space);
    EXPECT_LT(menu->space, 200.0f);
}

}  // namespace fltest
