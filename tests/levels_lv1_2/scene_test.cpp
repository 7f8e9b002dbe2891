// The scene "Lv1_part2" as built: what the child can reach at the start,
// the saws that no step starts, the styles named as the map reads them, and
// the marks of a sawn opening cleared.
#include "effects/ParticleTemplates.h"
#include "engine/core/game_object.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/FollowMouse.h"
#include "levels/lv1_2/Lv1_2Scene.h"
#include "levels/lv1_2/Lv1_2XiGuaCtrl.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "shell/map/DecorationCatalogue.h"
#include "tests/support/game_test.h"
#include "tests/support/prefs_folder.h"
#include "ui/results/VictoryViewTemplate.h"

namespace fltest {
namespace {

using fl::GameObject;

// Builds the second part as a registered scene. The particle and victory templates are registered
// first, so they are in place when the scene is built and runs its first two frames.
struct Lv1Part2SceneTest : GameTest {
    PrefsFolder folder;

    Lv1Part2SceneTest() {
        fl::registerParticleTemplates(engine);
        fl::VictoryViewTemplate::Register(engine);
        engine.registerScene("Lv1_part2", fl::buildLv1Part2Scene);
        engine.loadScene("Lv1_part2");
        frame(2);
    }
    // Takes the name of a root or a path below one, tries the roots in order and returns the first
    // match. The root's own name is not part of such a path.
    GameObject* find(const std::string& path) const {
        for (GameObject* root : engine.activeScene()->roots())
            if (GameObject* o = root->name() == path ? root : root->find(path)) return o;
        return nullptr;
    }
    // A null object counts as alpha 0, so a check for more than 0.9 also proves that the object is
    // there.
    static float shown(const GameObject* o) { return o ? fl::ui::effectiveAlpha(*o) : 0.0f; }
};

TEST_F(Lv1Part2SceneTest, TheStripAndTheLeftBoardCanBeReachedAtOnce) {
    GameObject* strip = find("UIView");
    ASSERT_NE(strip, nullptr);
    EXPECT_GT(shown(strip->find("Slot1/MuUIPack/MuUI1")), 0.9f);
    auto* board = strip->find("Slot1/MuUIPack/MuUI1")->getComponent<fl::UIInteractiveManager>();
    ASSERT_TRUE(board->isPlaying());
    // A first step of the type FollowMouse means that the board can be dragged straight away, with
    // no other step before it.
    EXPECT_NE(dynamic_cast<fl::FollowMouse*>(board->CurrentStep()), nullptr);
    EXPECT_EQ(shown(strip->find("Slot1/MuUIPack/MuUI2")), 0.0f);
}

TEST_F(Lv1Part2SceneTest, TheSecondAndThirdSawsAreUsableWhenShownAndTheFirstWaitsForTheLevel) {
    GameObject* saws = find("UIView")->find("Slot3/JuUIPack");
    ASSERT_NE(saws, nullptr);
    // Indexed from zero while the saws are named from one: usable[0] is JuUI1, the saw that waits.
    const bool usable[] = {false, true, true};
    for (int i = 0; i < 3; ++i) {
        GameObject* saw = saws->find("JuUI" + std::to_string(i + 1));
        ASSERT_NE(saw, nullptr);
        EXPECT_EQ(saw->getComponent<fl::DragItem>()->isActive, usable[i]) << saw->name();
    }
}

// The expected names are read from the catalogue and not written out, so renaming a style there
// without renaming the scene's object fails here.
TEST_F(Lv1Part2SceneTest, TheStylesAreNamedAsTheMapShowsThemAndStartTransparent) {
    const fl::LandmarkDecorations& xiGua = fl::landmarkDecorations(fl::Landmark::XiGua);
    ASSERT_EQ(xiGua.groups.size(), 2u);
    for (const fl::DecorationGroup& group : xiGua.groups) {
        // The group's name is itself the name of the parent object under World/House.
        GameObject* styles = find("Canvas_Main")->find("World/House/" + group.name);
        ASSERT_NE(styles, nullptr) << group.name;
        // Checked before the loop, which indexes the children by the catalogue's item count.
        ASSERT_EQ(styles->children().size(), group.items.size()) << group.name;
        for (std::size_t i = 0; i < group.items.size(); ++i) {
            // The order counts too: child i must be item i of the group.
            EXPECT_EQ(styles->children()[i]->name(), group.items[i]);
            EXPECT_EQ(alphaOf(styles->children()[i]), 0.0f);
        }
        // With every style at alpha 0 none is active, so the name is empty until the child has
        // chosen one.
        EXPECT_EQ(fl::Lv1_2XiGuaCtrl::GetActiveTranName(styles), "") << group.name;
    }
}

TEST_F(Lv1Part2SceneTest, ASawnOpeningLosesItsMarksAndShowsItsHole) {
    auto* ctrl = find("Logic")->getComponent<fl::Lv1_2XiGuaCtrl>();
    // Starting the step brings up the marks; the hole must still be fully hidden at this point.
    ctrl->RightJuStart();
    GameObject* marks = find("Canvas_Main")->find("World/House/RightMarks");
    GameObject* hole = find("Canvas_Main")->find("World/House/HoleRight");
    EXPECT_GT(shown(marks->find("RightDi")), 0.9f);
    EXPECT_EQ(shown(hole), 0.0f);
    // Playing the cut driver stands in for the child's sawing. Its end has to lead to
    // RightJuFinish, which is checked first, as the marks and the hole depend on that step having
    // run.
    engine.sendMessage(find("Canvas_Main")->find("World/CutDriverR"), "Play");
    run(3);
    EXPECT_TRUE(ctrl->hasRun("RightJuFinish"));
    EXPECT_EQ(shown(marks->find("RightDi")), 0.0f);
    EXPECT_EQ(shown(marks->find("RightDing")), 0.0f);
    EXPECT_GT(shown(hole), 0.5f);
}

}  // namespace
}  // namespace fltest
