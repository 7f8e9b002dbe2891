// The watermelon level's first scene, built as the game builds it, with its
// steps driven through their names and the finger: the edges a child (or a
// late message) can reach.
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/screen.h"
#include "engine/ui/button.h"
#include "interaction/marks/MarkDisplayEffect.h"
#include "levels/lv1/Lv1FinishPlot.h"
#include "levels/lv1/Lv1GameManager.h"
#include "levels/lv1/Lv1JingLing1Ctrl.h"
#include "levels/lv1/Lv1Scene.h"
#include "levels/lv1/Lv1ShengZiGame.h"
#include "runtime/MyMessage.h"
#include "runtime/SceneChange.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "tests/support/finger.h"
#include "tests/support/game_test.h"
#include "tests/support/prefs_folder.h"
#include "ui/results/VictoryView.h"
#include "ui/views/ViewItemDisplay.h"

#include <string>
#include <vector>

namespace fltest {

using namespace fl;

// Loads the whole scene through the engine for each test. A request for another scene is not
// carried out: the loader only notes the name in loads, so a test can check what was asked for and
// how often.
struct Lv1Test : GameTest, Finger<Lv1Test> {
    PrefsFolder prefsFolder;
    std::vector<std::string> loads;

    Lv1Test() {
        screen().setSize(1280, 720);
        // The lambda keeps a pointer to this fixture, which is why the destructor has to take it
        // out again.
        scene_change::setLoader([this](const std::string& name) { loads.push_back(name); });
        engine.registerScene("Lv1", buildLv1Scene);
        engine.loadScene("Lv1");
        // The tests begin on a scene that has already run two frames, not on one that was just
        // built.
        frame(2);
    }
    // The loader is set outside the fixture and outlives it, so an empty one replaces the lambda
    // before loads is gone.
    ~Lv1Test() override { scene_change::setLoader({}); }

    Lv1GameManager* level() const { return engine.findFirst<Lv1GameManager>(true); }
    GameObject* find(const std::string& name) const { return engine.findByName(name, true); }
    template <typename T>
    T* on(const std::string& name) const {
        // A missing object and a missing component both give null, so callers check the result
        // before they rely on it.
        GameObject* o = find(name);
        return o ? o->getComponent<T>() : nullptr;
    }
    // The number of log lines for one step. This is how the tests see that a step ran once, so the
    // wording of the log line is part of what they depend on.
    static int steps(const std::string& step) { return static_cast<int>(log::count("Lv1 step " + step)); }
};

// The sounds are due at 0, 1 and 2 s, the tick at 3 s and the scissors at 3.5 s. Each check stands
// one frame before or after such a moment, so a shift of a few frames fails.
TEST_F(Lv1Test, TheHarpSoundsThreeTimesASecondApartAndTheScissorsOpenThreeAndAHalfSecondsAfterTheTrace) {
    UIInteractiveManager* scissors = on<UIInteractiveManager>("JianDaoUI");
    ASSERT_NE(scissors, nullptr);
    level()->ShuQinBtnClick();
    frame();  // frames are 1/16 s: 0.0625 s
    EXPECT_EQ(soundCount("琴"), 1);
    run(1.0f);  // 1.0625 s
    EXPECT_EQ(soundCount("琴"), 2);
    run(1.0f);  // 2.0625 s
    EXPECT_EQ(soundCount("琴"), 3);
    run(0.875f);  // 2.9375 s
    EXPECT_EQ(MarkDisplayEffect::Instance()->flying(), 0);
    run(0.125f);  // 3.0625 s: the harp's tick flies from the first spirit
    EXPECT_GT(MarkDisplayEffect::Instance()->flying(), 0);
    EXPECT_FALSE(scissors->isPlaying());
    run(0.375f);  // 3.4375 s
    EXPECT_FALSE(scissors->isPlaying());
    run(0.125f);  // 3.5625 s
    EXPECT_TRUE(scissors->isPlaying()) << "the scissors' turn";
    // Three more seconds show that the harp stops after its third sound.
    run(3.0f);
    EXPECT_EQ(soundCount("琴"), 3);
}

TEST_F(Lv1Test, TheLeftKnotReportedTwiceShowsTheRightHookOnce) {
    Lv1ShengZiGame* ropes = on<Lv1ShengZiGame>("ShengZiGame");
    ViewItemDisplay* rightHook = on<ViewItemDisplay>("RightGou");
    ASSERT_NE(ropes, nullptr);
    ASSERT_NE(rightHook, nullptr);
    // The index is compared with its value before the messages, so the test does not depend on
    // where the display starts. A second show would move it past before + 1.
    const int before = rightHook->currentIndex;
    MyMessage::SendMessageOneTime(&ropes->gameObject(), "ShowLeftJie");
    // The second report comes 0.3 s after the first, and the long run below leaves time for a
    // repeated show to appear.
    run(0.3f);
    MyMessage::SendMessageOneTime(&ropes->gameObject(), "ShowLeftJie");
    run(3.0f);
    EXPECT_TRUE(rightHook->isShowing());
    EXPECT_EQ(rightHook->currentIndex, before + 1) << "one show of the right hook";
}

TEST_F(Lv1Test, ASecondFinishOfTheRopeGameDoesNothing) {
    Lv1ShengZiGame* ropes = on<Lv1ShengZiGame>("ShengZiGame");
    ropes->Finish();
    run(0.5f);
    // The repeat comes half a second later, in another frame, so the guard has to last beyond the
    // frame of the first call.
    ropes->Finish();
    run(3.0f);
    EXPECT_EQ(steps("ShengZiGameOver"), 1);
    EXPECT_TRUE(on<UIInteractiveManager>("GunZiUI")->isPlaying()) << "the stick's turn";
}

TEST_F(Lv1Test, TheVictoryNextButtonLoadsTheSecondPartAndNothingElseOnce) {
    run(0.5f);  // the level has taken over the next button
    level()->Finish();
    level()->Finish();  // a late second ending
    // The button is tapped after the victory has had four seconds to come up.
    run(4.0f);
    EXPECT_EQ(soundCount(VictoryView::kSound), 1) << "one victory";
    VictoryView* view = VictoryView::Instance.get();
    ASSERT_NE(view, nullptr);
    ui::Button* next = view->nextBtn.get();
    ASSERT_NE(next, nullptr);
    tap(&next->gameObject());
    run(0.5f);
    tap(&next->gameObject());
    run(0.5f);
    // The whole list is compared: a second load from the second tap, or a load of any other scene,
    // would make it differ.
    EXPECT_EQ(loads, (std::vector<std::string>{"Lv1_part2"}));
}

TEST_F(Lv1Test, TheFinaleCarriesTheMelonToItsPlaceWhereverThePlotStands) {
    Lv1FinishPlot* finale = on<Lv1FinishPlot>("FinishPlot");
    GameObject* melon = find("XiGua");
    GameObject* out = find("MelonOut");
    ASSERT_TRUE(finale && melon && out);
    // The plot set off the melon's centre: the melon still lands on its mark.
    finale->transform().setPosition(finale->transform().position() + Vec3{1.5f, 0.8f, 0});
    // The plot has been shifted by (1.5, 0.8), so a melon moved by a fixed offset from the plot
    // would miss by far more than the 0.01 allowed.
    finale->Play();
    run(0.5f);
    finale->Play();  // once
    run(11.0f);
    // Both positions are read after the run, in world space, so the parents of the two objects do
    // not matter.
    const Vec3 at = melon->transform().position();
    const Vec3 want = out->transform().position();
    EXPECT_NEAR(at.x, want.x, 0.01f);
    EXPECT_NEAR(at.y, want.y, 0.01f);
    EXPECT_EQ(steps("Finish"), 1);
}

TEST_F(Lv1Test, ATapOnTheHarpToolAdvancesItOnceAndItsTickComesWithTheLevel) {
    UIInteractiveManager* harp = on<UIInteractiveManager>("ShuQinUI");
    level()->ShowUI();  // the strip comes in; the harp tool waits there from the start
    run(1.5f);
    EXPECT_TRUE(harp->isPlaying());
    tap(&harp->gameObject());
    run(0.5f);
    EXPECT_EQ(steps("ShowShuQin"), 1);
    EXPECT_TRUE(harp->isFinish);
    EXPECT_EQ(soundCount("光魔法"), 1);
    // The mark is looked up below the harp tool, not by name in the whole scene, so it is this
    // tool's own.
    GameObject* mark = find("ShuQinUI")->find("Mark");
    EXPECT_FALSE(mark->activeInHierarchy()) << "the harp's tick waits for the level";
    // The tool is already finished here, so the second tap must leave the step count at one.
    tap(&harp->gameObject());
    run(0.5f);
    EXPECT_EQ(steps("ShowShuQin"), 1);
}

// Starts from GameTest and not from Lv1Test, because the full scene would supply the parts that
// this spirit has to do without.
struct SpiritWithoutHarpTraceTest : GameTest {};

TEST_F(SpiritWithoutHarpTraceTest, ASpiritWithoutATraceStartsAndConjuresWithoutFailing) {
    Lv1JingLing1Ctrl* spirit = nullptr;
    GameObject* harp = nullptr;
    build([&] {
        GameObject* root = canvas();
        harp = element("ShuQin", root, {0, 0}, {200, 200});
        GameObject* from = element("From", root, {-900, 0}, {10, 10});
        GameObject* s = element("JingLing1", root, {0, 0}, {100, 100});
        spirit = s->addComponent<Lv1JingLing1Ctrl>();
        // Just the harp and the start position are set; the spirit's other fields keep their
        // defaults.
        spirit->shuQin = harp;
        spirit->startPos = from;
    });
    frame();
    EXPECT_LT(alphaOf(harp), 0.01f);
    // The start object lies at -900 on the canvas, which is -9 in world units: 100 canvas units
    // make one world unit.
    EXPECT_NEAR(spirit->transform().position().x, -9.0f, 0.01f) << "waits at its start";
    // Both calls come in the same frame, with no trace between them, and the harp must still be
    // fully opaque 2.5 s later.
    spirit->ShowShuQin();
    spirit->ShowShuQinBtn();
    run(2.5f);
    EXPECT_GT(alphaOf(harp), 0.99f);
    int errors = 0;
    // Adds one for each line logged at error level, as the comparison yields 0 or 1.
    for (const log::Line& l : log::lines()) errors += l.level == log::Level::Error;
    EXPECT_EQ(errors, 0);
}

}  // namespace fltest
