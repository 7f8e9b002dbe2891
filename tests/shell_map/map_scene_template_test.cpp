// The map of numbered level buttons: one choice per visit, the zoom onto the
// chosen button, the player's marker, and the level scene two seconds later.
#include "map_test_support.h"

#include "engine/platform/prefs.h"
#include "engine/tween/control.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "shell/map/MapSceneTemplate.h"
#include "shell/loader/MySceneLoader.h"
#include "shell/map/ScaleController.h"
#include "ui/helpers/UiBuild.h"
#include "ui/views/ViewItemDisplay.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace fl;
using fltest::MapTest;

namespace {

// A map of three level buttons on a board that zooms, a mark under each
// button, the player's marker, and the point chosen buttons are brought to.
struct Board {
    // Handles to the objects of the board opened last; the scene builder refills them on each
    // opening, so a raw pointer taken from here must not be kept across open.
    Handle<MapSceneTemplate> map;
    Handle<GameObject> board, target, player;
    std::array<Handle<GameObject>, 3> buttons, marks;
    Handle<ViewItemDisplay> banner;
};

struct MapSceneTemplateTest : MapTest {
    Board b;
    MapSceneTemplateTest() {
        // The builder runs each time the scene is opened and captures the fixture, which therefore
        // has to outlive the registered scene's use.
        engine.registerScene("TemplateMap", [this](Scene&) {
            GameObject* canvas = build::rootCanvas("Canvas", 0);
            GameObject* board = build::node("Board", canvas, {}, {1920, 1080});
            b.board = board;
            // The zoom sits on the board, so buttons and marks move with it, while the target and
            // the waiting marker hang on the canvas and stay where they are.
            auto* zoom = board->addComponent<ScaleController>();
            b.target = build::node("Target", canvas, {0, -100}, {10, 10});
            const Vec2 places[] = {{-600, 200}, {0, 250}, {600, 150}};
            auto* map = GameObject::create("MapCtrl")->addComponent<MapSceneTemplate>();
            for (int i = 0; i < 3; ++i) {
                GameObject* button = build::picture("LevelBtn" + std::to_string(i), board, "ui/white", places[i], {160, 160});
                // Buttons and marks are added in the same pass, so index i means the same level in
                // both lists.
                map->buttons.emplace_back(button->addComponent<ui::Button>());
                GameObject* mark = build::picture("Mark" + std::to_string(i), board, "ui/white",
                                                  places[i] + Vec2{0, -220}, {80, 80});
                map->marks.emplace_back(mark);
                b.buttons[static_cast<std::size_t>(i)] = button;
                b.marks[static_cast<std::size_t>(i)] = mark;
            }
            GameObject* player = build::picture("Player", canvas, "ui/white", {-900, -500}, {60, 60});
            // Placed far off and at double size on purpose: finding the marker later at local zero
            // and scale one shows that the map put it there and reset it.
            player->transform().setLocalScale({2, 2, 1});
            b.player = player;
            GameObject* banner = build::picture("Banner", canvas, "ui/white", {0, 450}, {400, 80});
            b.banner = banner->addComponent<ViewItemDisplay>();
            map->targetTran = b.target.get();
            map->playerMark = player;
            map->scaleController = zoom;
            map->viewItemDisplays.emplace_back(b.banner);
            b.map = map;
        });
    }
    void openBoard() {
        open("TemplateMap");
        run(1.2f);  // the cover from the start has gone
    }
    GameObject* button(int i) const { return b.buttons[static_cast<std::size_t>(i)].get(); }
    GameObject* mark(int i) const { return b.marks[static_cast<std::size_t>(i)].get(); }
    bool loading() const {
        MySceneLoader* l = MySceneLoader::SceneLoaderInstance.get();
        return l && l->Loading;
    }
};

}  // namespace

TEST_F(MapSceneTemplateTest, ButtonsAndMarksAreNumberedAndTheViewsShown) {
    openBoard();
    for (int i = 0; i < 3; ++i) {
        // The map renames what it is given: "LevelBtn1" becomes "1". Lookups by the built names
        // fail after opening.
        EXPECT_EQ(button(i)->name(), std::to_string(i));
        EXPECT_EQ(mark(i)->name(), std::to_string(i));
        EXPECT_NE(mark(i)->getComponent<ui::Button>(), nullptr) << "a mark is tappable too";
    }
    EXPECT_TRUE(b.banner->isShowing());
    EXPECT_FALSE(b.map->LevelBtnIsClicked);
    EXPECT_EQ(b.map->levelName, "");
}

TEST_F(MapSceneTemplateTest, ATappedButtonIsChosenRememberedAndItsLevelLoadsTwoSecondsLater) {
    openBoard();
    tap(button(1));
    EXPECT_TRUE(b.map->LevelBtnIsClicked);
    // The stored number is the zero-based index, while the scene name counts from one: button 1
    // stores 1 and leads to "Level2".
    EXPECT_EQ(prefs().getInt("LastLevel", -1), 1);
    EXPECT_EQ(b.map->levelName, "Level2");
    EXPECT_EQ(timesPlayed("click_btn"), 1);
    // The runs end at 1.9 and 2.1 seconds, on either side of the two-second delay.
    run(1.9f);
    EXPECT_FALSE(loading());
    run(0.2f);
    EXPECT_TRUE(loading());
    settle();
    EXPECT_EQ(sceneName(), "Level2");
}

TEST_F(MapSceneTemplateTest, TwoQuickTapsStartOnlyOneLevel) {
    openBoard();
    tap(button(0));
    // Another button, a mark and the chosen button itself are tried in turn, since each could
    // start a second choice. The first tap must hold against all three.
    tap(button(2));
    tap(mark(1));
    tap(button(0));
    EXPECT_EQ(prefs().getInt("LastLevel", -1), 0);
    EXPECT_EQ(b.map->levelName, "Level1");
    EXPECT_EQ(timesPlayed("click_btn"), 1);
    EXPECT_EQ(b.player->parent(), mark(0));
    run(2.2f);
    settle();
    EXPECT_EQ(sceneName(), "Level1");
    // The counts in the log catch a second load that the final scene name would not show.
    EXPECT_EQ(log::count("scene \"Level1\" loaded"), 1u);
    EXPECT_FALSE(log::contains("scene \"Level3\" loaded"));
    EXPECT_FALSE(log::contains("scene \"Level2\" loaded"));
}

TEST_F(MapSceneTemplateTest, TheMarkerStandsOnTheMarkOfTheLastLevelClampedToTheMarks) {
    struct Case {
        int stored;  // 100: nothing stored
        int mark;
    };
    // With three marks the valid indices are 0 to 2: 3 and 57 become 2, and -4 becomes 0. A
    // missing key gives the first mark.
    for (const Case c : {Case{100, 0}, Case{1, 1}, Case{2, 2}, Case{3, 2}, Case{57, 2}, Case{-4, 0}}) {
        SCOPED_TRACE("LastLevel " + std::to_string(c.stored));
        prefs().removeAll();
        if (c.stored != 100) prefs().setInt("LastLevel", c.stored);
        // No time is run after opening, so the marker must already stand on its mark and not walk
        // there.
        open("TemplateMap");
        EXPECT_EQ(b.player->parent(), mark(c.mark));
        EXPECT_EQ(b.player->transform().localPosition(), Vec3(0, 0, 0));
        EXPECT_EQ(b.player->transform().localScale(), Vec3(1, 1, 1));
    }
}

TEST_F(MapSceneTemplateTest, TheChoiceZoomsTheButtonOntoTheTargetAndWalksTheMarkerThere) {
    prefs().setInt("LastLevel", 0);
    openBoard();
    tap(mark(2));  // a mark chooses its button
    // The marker changes its parent at once but keeps its place on screen, so its local position
    // starts near -1200 (from x -600 to x 600) and shrinks to zero. The limit of 1000 leaves room
    // for the frames the tap takes.
    EXPECT_EQ(b.player->parent(), mark(2));
    EXPECT_GT(std::abs(b.player->transform().localPosition().x), 1000.0f)
        << "the marker walks over from the first mark, 1200 units away";
    float peak = 0;
    // The largest scale is collected frame by frame because the swell is already over when the
    // loop ends.
    for (int i = 0; i < 48; ++i) {  // 0.8 s
        frame();
        peak = std::max(peak, button(2)->transform().localScale().x);
    }
    EXPECT_NEAR(peak, 1.2f, 0.01f) << "the button swells";
    EXPECT_NEAR(button(2)->transform().localScale().x, 1.0f, 0.001f) << "and settles";
    run(0.3f);
    // World positions are compared because the button lies under the zoomed board and the target
    // under the canvas; their local positions have no common frame.
    const Vec3 onButton = button(2)->transform().position();
    const Vec3 onTarget = b.target->transform().position();
    EXPECT_NEAR(onButton.x, onTarget.x, 0.01f);
    EXPECT_NEAR(onButton.y, onTarget.y, 0.01f);
    EXPECT_NEAR(b.player->transform().localPosition().x, 0, 0.001f);
    EXPECT_NEAR(b.player->transform().localPosition().y, 0, 0.001f);
    EXPECT_EQ(prefs().getInt("LastLevel", -1), 2);
    EXPECT_EQ(b.map->levelName, "Level3");
}

TEST_F(MapSceneTemplateTest, TheScrollViewStopsAndTheTapEffectShowsOnTheButton) {
    // A map with neither target, marker, marks nor zoom, which shows that a choice works with
    // these left unset.
    engine.registerScene("ScrollMap", [](Scene&) {
        GameObject* canvas = build::rootCanvas("Canvas", 0);
        GameObject* view = build::node("View", canvas, {}, {1920, 1080});
        auto* scroll = view->addComponent<ui::ScrollRect>();
        GameObject* content = build::node("Content", view, {}, {3000, 1080});
        scroll->content = content;
        GameObject* button = build::picture("LevelBtn", content, "ui/white", {}, {200, 200});
        auto* map = GameObject::create("MapCtrl")->addComponent<MapSceneTemplate>();
        map->buttons.emplace_back(button->addComponent<ui::Button>());
        map->scrollRect = scroll;
        map->EffectGO = "Particle/Star";
    });
    open("ScrollMap");
    run(1.2f);
    auto* scroll = engine.findFirst<ui::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // The button was built as "LevelBtn" and is found under its number after the map has started.
    tap(find("0"));
    EXPECT_FALSE(scroll->horizontal);
    EXPECT_FALSE(scroll->vertical);
    GameObject* button = find("0");
    ASSERT_GE(button->childCount(), 1) << "the tap effect is on the button";
    EXPECT_EQ(button->child(0)->transform().localPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(prefs().getInt("LastLevel", -1), 0) << "a map without a zoom still chooses";
}

TEST_F(MapSceneTemplateTest, ALevelWithoutAButtonIsIgnoredAndLeavesTheChoiceOpen) {
    openBoard();
    // Just outside both ends of the range 0 to 2. Neither call may set LevelBtnIsClicked, or the
    // valid choice below would be refused as a second one.
    b.map->LevelBtnClick(3);
    b.map->LevelBtnClick(-1);
    EXPECT_TRUE(log::contains("there is no level button 3"));
    EXPECT_FALSE(b.map->LevelBtnIsClicked);
    // The same method called by name with an argument; it must take the choice that the two calls
    // above left open.
    b.map->call("LevelBtnClick", 2);
    EXPECT_TRUE(b.map->LevelBtnIsClicked);
    EXPECT_EQ(b.map->levelName, "Level3");
}
