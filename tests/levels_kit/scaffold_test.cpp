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

#include "engine/ui/image.h"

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

namespace {

struct ScreenShape {
    const char* name;
    int width, height;
    bool tall;  // taller than the stage: room above and below it
};
const ScreenShape kScreenShapes[] = {
    {"4:3", 1280, 960, false}, {"16:9", 1920, 1080, false}, {"21:9", 2520, 1080, false},
    {"1:1", 1000, 1000, true}, {"9:16", 1080, 1920, true},  {"9:19.5", 1080, 2340, true},
};

// Top and bottom of an object, in UI units of the world.
std::pair<float, float> verticalSpan(const GameObject* o) {
    const float y = o->transform().position().y * 100, h = o->transform().rect().h;
    return {y + h / 2, y - h / 2};
}

}  // namespace

TEST_F(ScaffoldTest, APortraitWindowShowsTheLevelsSceneryJustAboveAndBelowTheStageAndALandscapeOneMakesNone) {
    for (const ScreenShape& shape : kScreenShapes) {
        SCOPED_TRACE(shape.name);
        screen().setSize(shape.width, shape.height);
        kit::LevelScaffold s;
        build([&] {
            s = kit::buildLevelScaffold({.background = "lv1/bg",
                                         .above = {"lv1/sky_above"},
                                         .below = {"lv1/ground_below", Color::hex(0x86CB5A)},
                                         .gameStart = false});
        });
        frame();
        GameObject* sky = s.background->findDeep("SkyAbove");
        GameObject* ground = s.background->findDeep("GroundBelow");
        GameObject* beyond = s.background->findDeep("GroundBelowBeyond");
        if (!shape.tall) {
            EXPECT_EQ(s.background->find("PortraitScenery"), nullptr) << "nothing is made on a landscape shape";
            EXPECT_EQ(sky, nullptr);
            EXPECT_EQ(ground, nullptr);
        } else {
            ASSERT_TRUE(sky && ground && beyond);
            EXPECT_TRUE(sky->activeInHierarchy());
            const float canvasTop = s.mainCanvas->transform().rect().h / 2;
            // The sky stands on the stage's top edge, the ground hangs from its bottom edge.
            EXPECT_NEAR(verticalSpan(sky).second, 540, 0.5f);
            EXPECT_GT(verticalSpan(sky).first, 700);
            EXPECT_NEAR(verticalSpan(ground).first, -540, 0.5f);
            // The ground's colour reaches past the screen's bottom edge; the sky
            // has no colour of its own past it (the background's top row goes on).
            EXPECT_LT(verticalSpan(beyond).second, -canvasTop);
            EXPECT_GE(verticalSpan(beyond).first, verticalSpan(ground).second);
            EXPECT_EQ(s.background->findDeep("SkyAboveBeyond"), nullptr);
            for (GameObject* o : {sky, ground, beyond})
                EXPECT_FALSE(o->getComponent<ui::Image>()->raycastTarget) << o->name() << " takes no touches";
            // Read no finer than the screen shows them: the stage's width fitted
            // to the screen's gives the pixels per unit, in quarter steps.
            const Sprite& picture = sky->getComponent<ui::Image>()->sprite;
            const float shown = std::min(1.0f, shape.width / 1920.0f);
            EXPECT_GE(picture.pixelsPerUnit / 100, shown - 0.01f);
            EXPECT_LE(picture.pixelsPerUnit / 100, shown + 0.25f);
            EXPECT_NEAR(sky->transform().rect().w, 1440, 0.5f) << "its size is its own, whatever the scale";
            // Drawn over the background's own edge strips, under the world and the strip.
            const auto& children = s.background->children();
            EXPECT_EQ(children.back()->name(), "PortraitScenery");
        }
        engine.destroy(s.mainCanvas);
        engine.destroy(s.topCanvas);
        frame();
    }
}

TEST_F(ScaffoldTest, TheSceneryIsMadeWhenTheWindowTurnsTallAndHiddenWhenItTurnsWide) {
    kit::LevelScaffold s;
    build([&] { s = kit::buildLevelScaffold({.background = "lv1/bg", .above = {"lv1/sky_above"}}); });
    frame();
    EXPECT_EQ(s.background->find("PortraitScenery"), nullptr);
    screen().setSize(1080, 1920);
    frame();
    GameObject* sky = s.background->findDeep("SkyAbove");
    ASSERT_NE(sky, nullptr);
    EXPECT_TRUE(sky->activeInHierarchy());
    EXPECT_EQ(s.background->findDeep("GroundBelow"), nullptr) << "a side with no picture stays empty";
    // A tap in the room above the stage is a tap on the background, as without the scenery.
    const auto hits = ui::raycastAll(ui::mainView().worldToScreen(sky->transform().position()));
    ASSERT_FALSE(hits.empty());
    EXPECT_NE(hits.front().gameObject, sky);
    screen().setSize(1920, 1080);
    frame();
    EXPECT_FALSE(sky->activeInHierarchy());
}

TEST_F(ScaffoldTest, ALevelWithoutSceneryHasNoneInAPortraitWindow) {
    screen().setSize(1080, 1920);
    kit::LevelScaffold s;
    build([&] { s = kit::buildLevelScaffold({.background = "lv1/bg"}); });
    frame();
    EXPECT_EQ(s.background->find("PortraitScenery"), nullptr);
}

}  // namespace fltest
