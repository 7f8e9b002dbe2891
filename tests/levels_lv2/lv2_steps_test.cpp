// The mushroom level's controllers on a small rig of their objects (the
// mushroom's mud and leaves, tool sequences that wait, the shovel's slot,
// the pattern layers), driven through their step names as the scene's tools
// send them: the counts, the once-only endings and what a late message does.
#include "engine/core/engine.h"
#include "engine/particles/particle_system.h"
#include "interaction/image/MulImageChangeCreater.h"
#include "interaction/info/FillCounter.h"
#include "levels/kit/Steps.h"
#include "levels/lv2/Lv4GameManager.h"
#include "levels/lv2/Lv4YaoShuiAnim.h"
#include "levels/lv2/Lv4YaoShuiGameCtrl.h"
#include "runtime/GameRandom.h"
#include "runtime/MyMessage.h"
#include "runtime/steps/DelayOneTime.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "shell/progress/PlayerSaveData.h"
#include "shell/progress/SaveData.h"
#include "tests/support/finger.h"
#include "tests/support/game_test.h"
#include "tests/support/prefs_folder.h"
#include "tests/support/waiting_tool.h"
#include "ui/buttons/UIButtonChange.h"
#include "ui/helpers/MyUGUI.h"
#include "ui/views/ViewItemDisplay.h"

#include <string>
#include <vector>

namespace fltest {

using namespace fl;

// The pointers stay null until rig() builds the objects, so a test calls rig() before it sends a
// step or reads a member. The engine holds the objects themselves.
struct Lv2Rig : GameTest, Finger<Lv2Rig> {
    PrefsFolder prefsFolder;
    GameObject* root = nullptr;
    Lv4GameManager* level = nullptr;
    GameObject* mud = nullptr;
    std::vector<GameObject*> leaves;
    GameObject* slot = nullptr;
    GameObject* mushroom = nullptr;
    GameObject* up = nullptr;
    ParticleSystem* soil = nullptr;
    GameObject* finishBtn = nullptr;
    GameObject* patterns = nullptr;
    GameObject* brushSlot = nullptr;
    Lv4YaoShuiGameCtrl* potion = nullptr;
    GameObject* door = nullptr;

    // HideAtStart is set while the object is still being built, ahead of the frames rig() runs, so
    // the view begins hidden and a test can tell that a step brought it up.
    static ViewItemDisplay* hiddenView(GameObject* o) {
        auto* v = o->addComponent<ViewItemDisplay>();
        v->HideAtStart = true;
        return v;
    }

    // Builds the objects first and wires them to the controller afterwards, all inside one build()
    // call, then lets frames run. A leaf count of 0 is valid and leaves the parent empty.
    void rig(int leafCount) {
        build([&] {
            root = canvas("Canvas_Main");
            GameObject* logic = GameObject::create("Logic");
            level = logic->addComponent<Lv4GameManager>();
            mushroom = element("MoGu", root, {-80, -120}, {100, 100});
            slot = element("Slot", mushroom, {0, 0}, {100, 100});
            up = element("MoGuUp", root, {-80, -40}, {10, 10});
            mud = element("WuZi", slot, {0, 0}, {300, 200});
            // The washing test expects an alpha of 1 minus 0.1 for each sprinkle, so the mud has
            // to begin fully opaque.
            MyUGUI::FadeImmediate(mud, 1);
            GameObject* stages = element("Stages", slot, {0, 0}, {10, 10});
            for (int i = 0; i < 4; ++i) element("Stage" + std::to_string(i), stages, {0, 0}, {300, 300});
            level->zhanKaiOrder.displayTranParent = stages;
            level->zhanKaiOrder.duration = 2;
            // The door is the one entry in zhanKaiArray. The spray test expects it at alpha 0
            // before the unfolding and at 1 afterwards.
            door = element("Door", slot, {0, -254}, {100, 100});
            level->zhanKaiArray = {door};
            GameObject* leafParent = element("YeZis", root, {0, 0}, {10, 10});
            // Every leaf hangs at a local y of 100, the height that fallen() measures from.
            for (int i = 0; i < leafCount; ++i)
                leaves.push_back(element("Leaf" + std::to_string(i + 1), leafParent, {100.0f * i, 100}, {80, 60}));
            GameObject* soilObject = GameObject::createUI("ChanTu", root);
            soil = soilObject->addComponent<ParticleSystem>();
            // Switched off at the start, so an active and playing soil effect can be read as the
            // sign of a shake.
            soilObject->setActive(false);
            finishBtn = element("HuaFinishBtn", root, {700, -400}, {200, 110});
            hiddenView(finishBtn);
            GameObject* class2 = element("Class2View", root, {700, 0}, {300, 700});
            hiddenView(class2);
            // The brush slot sits under the pattern view but has a view of its own, which is why
            // the tests check the two separately.
            brushSlot = element("BrushSlot", class2, {0, -200}, {100, 100});
            hiddenView(brushSlot);
            GameObject* game = GameObject::createUI("HuaBiGame", root);
            auto* painting = game->addComponent<MulImageChangeCreater>();
            painting->imageSelectView = class2;
            painting->dragItemParent = brushSlot;
            patterns = element("HuaWenPack", slot, {0, 130}, {576, 384});
            // The build order makes HuaWen_Stars the last sibling. Tests that need another pattern
            // on top move it there themselves.
            for (const char* name : {"HuaWen_Dots", "HuaWen_Stripes", "HuaWen_Stars"})
                element(name, patterns, {0, 0}, {576, 384})->setActive(false);
            GameObject* pot = GameObject::createUI("YaoShuiGame", root);
            potion = pot->addComponent<Lv4YaoShuiGameCtrl>();
            hiddenView(pot);
            GameObject* bubbles = GameObject::createUI("Bubbles", pot);
            potion->particles.emplace_back(bubbles->addComponent<ParticleSystem>());
            potion->particlePos = element("PotMouth", pot, {0, 50}, {10, 10});
            GameObject* pack = GameObject::createUI("YaoShuiPack", root);
            auto* change = pack->addComponent<UIButtonChange>();
            UIInteractiveManager* bottle = waitingTool("YaoShuiUI", pack);
            UIInteractiveManager* brewed = waitingTool("YaoShuiNewUI", pack);
            hiddenView(&brewed->gameObject());
            // Index 0 is the bottle and index 1 the brewed potion. The brewed one already got its
            // view from hiddenView() just above, so it is fetched here instead of added a second
            // time.
            change->viewItems = {bottle->gameObject().addComponent<ViewItemDisplay>(),
                                 brewed->gameObject().getComponent<ViewItemDisplay>()};
            GameObject* spray = GameObject::createUI("Spray", root);
            auto* anim = spray->addComponent<Lv4YaoShuiAnim>();

            // From here on the controller's fields are pointed at the objects above. A new field
            // that a step uses has to be set here too, or that step runs without it.
            level->wuZi = mud;
            level->yeZiParent = leafParent;
            level->moGuTran = mushroom;
            level->moGuSlot = slot;
            level->moGuMovePos1 = up;
            level->chanTuParticle = soil;
            level->huaFinishBtn = finishBtn;
            level->class2View = class2;
            level->huaBiGame = painting;
            level->huaWenPack = patterns;
            level->huaSaUI = waitingTool("HuaSaUI", root);
            level->ChanZiUI = waitingTool("ChanZiUI", root);
            level->nieZiUI = waitingTool("NieZiUI", root);
            level->YaoShuiUI = bottle;
            level->YaoShuiNewUI = brewed;
            level->YaoShuiPack = change;
            level->yaoShuiGameCtrl = potion;
            level->yaoShuiDragAnim = anim;
        });
        frame(2);
        run(1.0f);  // the game clock well past the first half second
    }

    void send(const char* step) { MyMessage::SendMessageOneTime(&level->gameObject(), step); }
    // A leaf counts as fallen below a local y of -199, which is more than 299 units under its
    // starting height of 100. A leaf still on its way down is not counted, so callers let time
    // pass first. Each comparison adds 0 or 1.
    int fallen() const {
        int n = 0;
        for (GameObject* leaf : leaves) n += leaf->transform().localPosition().y < 100 - 299;
        return n;
    }
    // Counts the log lines for a step, which shows how often it really ran and not just that its
    // effect is there. Renaming a step or changing the log text breaks these counts.
    static int steps(const std::string& step) { return static_cast<int>(log::count("Lv2 step " + step)); }
};

TEST_F(Lv2Rig, TenSprinklesWashTheMushroomAndALeafFallsOnEachEvenSprinkleOnly) {
    rig(4);
    // Entry k - 1 belongs to sprinkle k. Leaves drop at sprinkles 2, 4, 6 and 8, so with four
    // leaves the tenth sprinkle has none left to drop.
    const int fallenAfter[] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 4};
    for (int k = 1; k <= 10; ++k) {
        send("HuaSaValueAdd");
        // The wait lets the fade and the fall finish, so the checks read settled values: after
        // sprinkle 3, for example, one leaf is down and the mud is at 0.7.
        run(1.2f);
        EXPECT_EQ(fallen(), fallenAfter[k - 1]) << "after sprinkle " << k;
        EXPECT_NEAR(alphaOf(mud), k < 10 ? 1.0f - 0.1f * k : 0.0f, 0.02f) << "after sprinkle " << k;
        EXPECT_EQ(steps("HuaSaFinish"), k == 10 ? 1 : 0) << "after sprinkle " << k;
    }
    for (GameObject* leaf : leaves) EXPECT_LT(alphaOf(leaf), 0.01f) << leaf->name() << " faded as it fell";
    EXPECT_TRUE(level->YaoShuiUI.get()->isPlaying()) << "the potion bottle opens";
    EXPECT_EQ(level->huaSaUI.get()->currentIndex, 0) << "the can was never played, PlayNext leaves it";
}

TEST_F(Lv2Rig, SprinklesAfterTheTenthChangeNothingAndTheWashingEndsOnce) {
    rig(4);
    // All fifteen messages go out with no frame between them, so the limit has to hold at the
    // moment a message is handled and cannot depend on an update in between.
    for (int k = 0; k < 15; ++k) send("HuaSaValueAdd");
    run(2.0f);
    EXPECT_EQ(steps("HuaSaFinish"), 1);
    EXPECT_TRUE(fill::reached(level->huaSaValue));
    // Ten steps of 0.1 in float add up to about 1.0000001, so an exact comparison with 1 would
    // fail. An eleventh step would give about 1.1, well over the 1.05 allowed here.
    EXPECT_LT(level->huaSaValue, 1.05f) << "no sprinkle counted past the tenth";
    EXPECT_EQ(soundCount("小成功"), 1);
}

// The parameter is the number of leaves under the mushroom.
struct Lv2FewLeaves : Lv2Rig, ::testing::WithParamInterface<int> {};

TEST_P(Lv2FewLeaves, AMushroomWithFewerLeavesStillWashesAndDropsTheLeavesItHas) {
    rig(GetParam());
    for (int k = 0; k < 10; ++k) {
        send("HuaSaValueAdd");
        // Sprinkles come faster here than in the test with four leaves, so falls may overlap. The
        // 1.5 s after the loop gives the last leaf time to pass the line that fallen() uses.
        run(0.2f);
    }
    run(1.5f);
    EXPECT_EQ(fallen(), GetParam());
    EXPECT_EQ(steps("HuaSaFinish"), 1);
}
// All three values lie below the four drops of a full washing. With 3 leaves, sprinkles 2, 4 and 6
// take them all and sprinkle 8 finds none; with 0, every drop finds an empty parent.
INSTANTIATE_TEST_SUITE_P(Leaves, Lv2FewLeaves, ::testing::Values(0, 2, 3));

TEST_F(Lv2Rig, TheWateringCanIsLiveOnceTheStripShows) {
    rig(4);
    EXPECT_FALSE(level->huaSaUI.get()->isPlaying());
    send("ShowUI");
    frame();
    EXPECT_TRUE(level->huaSaUI.get()->isPlaying());
    // A repeated ShowUI is not counted as a second step, so the strip is opened once.
    send("ShowUI");
    EXPECT_EQ(steps("ShowUI"), 1);
}

TEST_F(Lv2Rig, ShovelStrokesWithinHalfASecondAddProgressButShakeTheMushroomOnce) {
    rig(4);
    struct Stroke {
        float after;  // seconds after the stroke before
        bool shakes;
    };
    // The strokes fall at 0, 0.25, 0.5, 0.625, 1.125 and 1.1875 s. The half second is measured
    // from the last shake, not from the last stroke: 0.625 shakes although a stroke came 0.125 s
    // before. Exactly half a second is still too soon, as 1.125 shows. The times are binary
    // fractions, so the sums are exact and the limit is hit precisely.
    const Stroke strokes[] = {{0, true}, {0.25f, false}, {0.25f, false}, {0.125f, true}, {0.5f, false}, {0.0625f, true}};
    float expected = 0;
    for (const Stroke& s : strokes) {
        run(s.after);
        // Soil left playing by an earlier shake would look like a new one, so it is stopped and
        // switched off before each stroke.
        soil->stop();
        soil->gameObject().setActive(false);
        send("ChanZiValueAdd");
        expected += 0.1f;
        EXPECT_EQ(soil->gameObject().activeSelf() && soil->isPlaying(), s.shakes) << "stroke at +" << s.after;
        // Progress grows with every stroke, including those that do not shake the mushroom.
        EXPECT_NEAR(level->chanZiValue, expected, 1e-5f);
    }
}

TEST_F(Lv2Rig, TheTenthShovelStrokeLiftsTheMushroomOnceAndLateStrokesDoNothing) {
    rig(4);
    for (int k = 0; k < 10; ++k) {
        // At 0.6 s apart each stroke is past the half-second limit, so all ten shake the mushroom
        // as well as adding progress.
        send("ChanZiValueAdd");
        run(0.6f);
    }
    EXPECT_EQ(steps("ChanZiFinish"), 1);
    for (int k = 0; k < 5; ++k) send("ChanZiValueAdd");
    run(2.0f);
    EXPECT_EQ(steps("ChanZiFinish"), 1);
    EXPECT_EQ(steps("PlotEndPlay"), 1) << "one closing dialogue";
    EXPECT_EQ(soundCount("hecai"), 1);
    // World positions are compared, so the result does not depend on which parent the mushroom
    // hangs under after the lift.
    EXPECT_NEAR(mushroom->transform().position().x, up->transform().position().x, 1e-3f);
    EXPECT_NEAR(mushroom->transform().position().y, up->transform().position().y, 1e-3f);
}

struct PatternCase {
    std::vector<std::string> order;  // names moved last, in turn
    int passedBefore;
    std::string stored;
    int passedAfter;
};
// Each case brings its own layer order and earlier progress, and rig() is called with the same
// four leaves for all of them.
struct Lv2Stored : Lv2Rig, ::testing::WithParamInterface<PatternCase> {};

TEST_P(Lv2Stored, TheStoredPatternIsTheNewestLayerAndTheProgressNeverGoesDown) {
    const PatternCase& c = GetParam();
    rig(4);
    // Progress is cleared before the case's own number is set, so nothing saved earlier can decide
    // the result.
    PlayerSaveData::ClearPassedLevel();
    PlayerSaveData::SetPassedLevel(c.passedBefore);
    // Each move puts a layer on top of the others, so the last name in the list wins: Stripes,
    // Dots, Stars ends with Stars on top. The layers stay inactive here, which shows that sibling
    // order decides and not visibility.
    for (const std::string& name : c.order) engine.findByName(name, true)->transform().setAsLastSibling();
    send("Finish");
    // The second Finish must store nothing more, and the single HuaWenName line checked below
    // proves it.
    send("Finish");
    EXPECT_EQ(SaveData::LoadMoGu(), c.stored);
    EXPECT_EQ(SaveData::GetMoGuUpdateMark(), 1);
    EXPECT_EQ(PlayerSaveData::GetPassedLevel(), c.passedAfter);
    EXPECT_EQ(log::count("HuaWenName:" + c.stored), 1u);
}
// The first case moves Dots above Stars, which was built last, so build order alone cannot pass
// it. In the third case the stored progress of 3 is above this level's 1 and has to stay.
INSTANTIATE_TEST_SUITE_P(
    Patterns, Lv2Stored,
    ::testing::Values(PatternCase{{"HuaWen_Dots"}, 0, "HuaWen_Dots", 1},
                      PatternCase{{"HuaWen_Stripes", "HuaWen_Dots", "HuaWen_Stars"}, 0, "HuaWen_Stars", 1},
                      PatternCase{{"HuaWen_Stars", "HuaWen_Stripes"}, 3, "HuaWen_Stripes", 3}));

TEST_F(Lv2Rig, TheDoneButtonComesOnceAndItsPressPutsThePatternChoiceAndTheBrushAway) {
    rig(4);
    send("NieZiGameOver");
    run(4.0f);  // the painting starts 3.5 s after the tweezers' tick
    EXPECT_TRUE(level->class2View.get()->getComponent<ViewItemDisplay>()->isShowing());
    EXPECT_TRUE(brushSlot->getComponent<ViewItemDisplay>()->isShowing());
    // Stands in for a painted pattern: the layer is made visible and moved to the top before the
    // completion is reported.
    engine.findByName("HuaWen_Stars", true)->setActive(true);
    engine.findByName("HuaWen_Stars", true)->transform().setAsLastSibling();
    level->huaBiGame.get()->CompletionImage();
    run(1.0f);
    level->huaBiGame.get()->CompletionImage();  // a second pattern painted
    run(1.0f);
    // Each completion is its own step, so two are counted, while the done button is simply still
    // showing after the second.
    EXPECT_EQ(steps("HuaComplate"), 2);
    ViewItemDisplay* button = finishBtn->getComponent<ViewItemDisplay>();
    EXPECT_TRUE(button->isShowing());
    tap(finishBtn);
    run(0.2f);
    // The second tap lands 0.2 s after the first, and the step count of 1 below shows that it
    // starts nothing.
    tap(finishBtn);
    run(1.5f);
    EXPECT_EQ(steps("HuaFinishBtnClick"), 1);
    EXPECT_FALSE(button->isShowing()) << "the done button goes";
    EXPECT_FALSE(level->class2View.get()->getComponent<ViewItemDisplay>()->isShowing()) << "the pattern buttons go";
    EXPECT_FALSE(brushSlot->getComponent<ViewItemDisplay>()->isShowing()) << "the brush goes";
    EXPECT_TRUE(level->ChanZiUI.get()->isPlaying()) << "the shovel's turn";
    level->huaBiGame.get()->CompletionImage();  // a late completion
    run(1.0f);
    EXPECT_FALSE(button->isShowing()) << "no done button after the choice";
}

TEST_F(Lv2Rig, ThePotBubblesAtOnceThenEveryThreeToFiveSecondsUntilTheIngredientsAreIn) {
    // A fixed seed makes the random pauses repeat from run to run. The checks hold for any pause
    // between 3 and 5 s, so they do not rest on this seed.
    GameRandom::Seed(11);
    rig(4);
    send("YaoShuiGameStart");
    frame();
    EXPECT_EQ(soundCount("咕嘟咕嘟"), 1) << "the first bubble at once";
    run(2.9f);
    EXPECT_EQ(soundCount("咕嘟咕嘟"), 1);
    // About 5.1 s have passed since the first bubble. The second is due by 5 s at the latest and a
    // third no sooner than 6 s, so the count is exactly 2.
    run(2.2f);
    EXPECT_EQ(soundCount("咕嘟咕嘟"), 2);
    potion->Finish();
    // Finishing twice must still give one ending. The checks at 0.9 s and 1.1 s stand on either
    // side of the one-second delay.
    potion->Finish();
    run(0.9f);
    EXPECT_EQ(steps("YaoShuiGameOver"), 0) << "the brewed potion comes a second after";
    run(0.2f);
    EXPECT_EQ(steps("YaoShuiGameOver"), 1);
    EXPECT_FALSE(potion->particles[0].get()->gameObject().activeSelf()) << "the bubbling stops";
    const int bubbles = soundCount("咕嘟咕嘟");
    // Ten seconds is twice the longest pause, so a bubble timer left running would be heard.
    run(10.0f);
    EXPECT_EQ(soundCount("咕嘟咕嘟"), bubbles);
    EXPECT_EQ(soundCount("小成功"), 1);
    EXPECT_TRUE(level->YaoShuiNewUI.get()->isPlaying()) << "the brewed potion is live";
}

TEST_F(Lv2Rig, TheSprayPuffsThreeTimesHalfASecondApartAndTheUnfoldingEndsOnce) {
    rig(4);
    EXPECT_FLOAT_EQ(alphaOf(door), 0.0f) << "hidden until the mushroom unfolds";
    send("YaoShuiUseStart");
    frame();
    EXPECT_EQ(soundCount("喷雾"), 1);
    // Puffs come at 0, 0.5 and 1 s. The frame run before this one puts the clock just past each of
    // them.
    run(0.5f);
    EXPECT_EQ(soundCount("喷雾"), 2);
    run(0.5f);
    EXPECT_EQ(soundCount("喷雾"), 3);
    send("ZhanKai");  // asked again: still one ending
    // Longer than the 2 s given to the unfolding in rig(), so a second ending or a fourth puff
    // would have time to appear.
    run(3.0f);
    EXPECT_EQ(soundCount("喷雾"), 3);
    EXPECT_EQ(log::count("Lv4YaoShuiAnim"), 1u);
    EXPECT_EQ(steps("ZhanKaiFinish"), 1);
    EXPECT_EQ(steps("YaoShuiUseFinish"), 1);
    EXPECT_TRUE(level->nieZiUI.get()->isPlaying()) << "the tweezers' turn";
    EXPECT_FLOAT_EQ(alphaOf(door), 1.0f) << "the door shows";
}

}  // namespace fltest
