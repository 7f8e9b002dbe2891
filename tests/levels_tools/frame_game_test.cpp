// The chestnut level's frame game: shown and woken by Play, finished when
// its last place is filled, telling the level once.
#include "tests/levels_tools/tools_fixture.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "interaction/carry/ItemFinish.h"
#include "interaction/carry/StepFinish.h"
#include "interaction/change/RepeatedlyDragItemToChange.h"
#include "interaction/triggers/TriggerActivation.h"
#include "interaction/triggers/TriggerQuery.h"
#include "levels/tools/JiaZiGameCtrl.h"
#include "ui/views/ViewDisplay.h"

#include <gtest/gtest.h>

namespace fltest {

// Stands for the chestnut level's manager: it counts the frames placed.
class FrameLevel : public fl::Component {
    FL_COMPONENT(FrameLevel, fl::Component)
    int placed = 0;
};

// Gives the manager an answer to the message by name; the value sent with it is ignored and each
// arrival counts as one.
FL_REGISTER_COMPONENT(FrameLevel) {
    t.op("JiaZiGameOver", std::function<void(FrameLevel&, const fl::Value&)>(
                              [](FrameLevel& l, const fl::Value&) { ++l.placed; }));
}

namespace {

using namespace fl;

// The panel, its drag game and the controller, shared by the tests below. The pointers are null
// and `places` is empty until make() has run, and `manager` stays null when the scene is made
// without a level.
struct FrameGameTest : ToolsTest {
    JiaZiGameCtrl* ctrl = nullptr;
    ViewDisplay* view = nullptr;
    GameObject* parts = nullptr;
    GameObject* game = nullptr;  // the panel's one element
    std::vector<GameObject*> places;
    FrameLevel* manager = nullptr;

    // Call it once, first thing in a test. Without a level nothing in the scene answers
    // JiaZiGameOver, which is the case the second test needs.
    void make(bool withLevel) {
        build([&] {
            if (withLevel) manager = level->addComponent<FrameLevel>();
            GameObject* panel = element("FrameGame", root, {}, {1200, 800});
            GameObject* group = element("group_fade", panel, {}, {1200, 800});
            game = element("Game", group, {}, {1200, 800});
            parts = element("Parts", game, {0, -300}, {600, 150});
            // Starts deaf to the finger, so that the first test can tell that the parts became
            // draggable through Play.
            parts->addComponent<ui::CanvasGroup>()->blocksRaycasts = false;
            for (int i = 0; i < 2; ++i) element("Part" + std::to_string(i), parts, {i * 200.0f - 100, 0}, {120, 120});
            GameObject* area = element("Places", game, {0, 100}, {600, 300});
            for (int i = 0; i < 2; ++i) {
                places.push_back(element("Place" + std::to_string(i), area, {i * 300.0f - 150, 0}, {150, 150}));
                places.back()->addComponent<ItemFinish>();
                TriggerActivation::EditorInit(places.back());
            }
            auto* drag = game->addComponent<RepeatedlyDragItemToChange>();
            drag->DragItemParent = parts;
            drag->TargetParent = area;
            view = panel->addComponent<ViewDisplay>();
            // Neither the drag game nor the view is handed to the controller; the first test
            // checks that it has found both by itself after the first frame.
            ctrl = panel->addComponent<JiaZiGameCtrl>();
            // The watcher beside the game watches the game's places.
            game->addComponent<StepFinish>()->finishMessage = MyMessage(panel, "Finish", "JiaZiGameCtrl");
        });
        frame();
    }
    // Fills a place by firing its trigger directly, with no dragging. The watcher then sees the
    // place done and, after the last one, sends Finish to the controller. `i` must be 0 or 1.
    void place(int i) { places[static_cast<size_t>(i)]->getComponent<TriggerActivation>()->Activation(root); }
};

TEST_F(FrameGameTest, PlayShowsTheGameAndTheLastPlaceEndsItOnce) {
    make(true);
    EXPECT_EQ(alphaOf(game), 0);
    ASSERT_NE(ctrl->repeatedlyDragItemToChange.get(), nullptr);
    EXPECT_EQ(ctrl->viewDisplay.get(), view);
    Engine::instance().sendMessage(&ctrl->gameObject(), "Play");
    run(1.5f);
    EXPECT_TRUE(view->isShowing());
    EXPECT_NEAR(alphaOf(game), 1, 1e-3);
    EXPECT_TRUE(parts->getComponent<ui::CanvasGroup>()->blocksRaycasts);
    for (GameObject* p : places) EXPECT_TRUE(triggers::inPlay(p)) << p->name();
    place(0);
    run(0.5f);
    // One of two places is filled, so the game must go on and stay visible.
    EXPECT_EQ(manager->placed, 0);
    EXPECT_TRUE(view->isShowing());
    place(1);
    // No frame runs after the last place, so trigger, watcher, controller and level all answer
    // within the one call.
    EXPECT_EQ(manager->placed, 1);
    EXPECT_EQ(soundCount("hecai"), 1);
    run(1.5f);
    EXPECT_FALSE(view->isShowing());
    // A late second Finish must not reach the level, or one game would count as two frames placed.
    ctrl->Finish();
    EXPECT_EQ(manager->placed, 1);
}

// A missing listener is logged and must not keep the panel on screen, so the hiding can't depend
// on the message being answered.
TEST_F(FrameGameTest, WithoutALevelToTellItSaysSoAndStillHides) {
    make(false);
    ctrl->Play();
    run(1.5f);
    place(0);
    place(1);
    EXPECT_TRUE(log::contains("nothing in the scene answers JiaZiGameOver"));
    run(1.5f);
    EXPECT_FALSE(view->isShowing());
}

// The guard that lets a game end once is lifted by Play: two rounds give 2, where a guard that
// stayed set would give 1. Finish is called directly, so the places play no part here.
TEST_F(FrameGameTest, PlayedAgainItCanEndAgain) {
    make(true);
    ctrl->Play();
    ctrl->Finish();
    ctrl->Play();
    ctrl->Finish();
    EXPECT_EQ(manager->placed, 2);
}

}  // namespace
}  // namespace fltest
