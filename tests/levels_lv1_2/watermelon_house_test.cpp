// The watermelon house's second scene: what its controller stores at the
// end, the tube machine's time line, the saw's working animation, and every
// step running once.
#include "engine/core/game_object.h"
#include "engine/platform/prefs.h"
#include "interaction/change/ChangeDisplayManager.h"
#include "levels/lv1_2/GuanZiCtrl.h"
#include "levels/lv1_2/Lv1_2JuAnim.h"
#include "levels/lv1_2/Lv1_2XiGuaCtrl.h"
#include "runtime/ObjectLook.h"
#include "runtime/steps/DelayOneTime.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "shell/progress/PlayerSaveData.h"
#include "shell/progress/SaveData.h"
#include "tests/support/game_test.h"
#include "tests/support/prefs_folder.h"
#include "ui/buttons/UIButtonChange.h"
#include "ui/results/VictoryView.h"
#include "ui/results/VictoryViewTemplate.h"
#include "ui/tweens/UIMoveAnim.h"
#include "ui/tweens/UIMovePath.h"
#include "ui/views/ViewItemDisplay.h"

namespace fltest {

// Counts the messages it is sent.
class HouseStepListener : public fl::Component {
    FL_COMPONENT(HouseStepListener, fl::Component)
public:
    // Kept as a count and not a flag, so that a message sent twice shows.
    int machineDone = 0;
    void GuanZiFinish() { ++machineDone; }
};
// Messages find their method by this text, so it has to match the name given to finMsg in the
// machine's test.
FL_REGISTER_COMPONENT(HouseStepListener) { t.op("GuanZiFinish", &HouseStepListener::GuanZiFinish); }

namespace {

using fl::GameObject;
using fl::Lv1_2XiGuaCtrl;

// Gives each test an empty canvas, on which it builds just the parts it needs. The controller, the
// tube machine and the saw can so be tested without the scene around them.
struct WatermelonHouseTest : GameTest {
    PrefsFolder folder;
    GameObject* ui = nullptr;

    WatermelonHouseTest() { build([&] { ui = canvas(); }); }

    // A parent with the three styles of a group, each with its fade group at `alphas[i]`.
    static GameObject* styles(GameObject* parent, const std::string& name, const std::vector<std::string>& names,
                              const std::vector<float>& alphas) {
        // names and alphas run in parallel, and alphas needs at least as many entries as names.
        // The order of the children matters, since the first shown one wins.
        GameObject* p = element(name, parent, {}, {300, 300});
        for (std::size_t i = 0; i < names.size(); ++i) {
            GameObject* child = element(names[i], p, {}, {300, 300});
            fl::look::setAlpha(child, alphas[i]);
        }
        return p;
    }

    // A controller whose only parts are the two style parents and a victory view.
    Lv1_2XiGuaCtrl* finishOnly(std::vector<float> doors, std::vector<float> chimneys) {
        // The numbers are opacities in the order of the names below: doors {0, 1, 0} shows
        // MenChuang_Arch, chimneys {0, 0, 1} shows YanTong_Leaf.
        Lv1_2XiGuaCtrl* ctrl = nullptr;
        build([&] {
            fl::VictoryViewTemplate::Build(nullptr);
            GameObject* logic = GameObject::create("Logic");
            ctrl = logic->addComponent<Lv1_2XiGuaCtrl>();
            ctrl->menChuang = styles(ui, "MenChuang", {"MenChuang_Round", "MenChuang_Arch", "MenChuang_Flower"}, doors);
            ctrl->yanTong = styles(ui, "YanTong", {"YanTong_Brick", "YanTong_Tin", "YanTong_Leaf"}, chimneys);
        });
        // One frame lets the new controller start before a test calls Finish on it.
        frame();
        return ctrl;
    }
};

TEST_F(WatermelonHouseTest, TheActiveStyleIsTheFirstActiveChildMoreThanHalfOpaque) {
    // One row for three children called A, B and C. A negative alpha is no opacity: it means that
    // the child gets no fade group.
    struct Case {
        const char* what;
        std::vector<float> alphas;
        std::vector<bool> active;
        std::string expected;
    };
    // The limit is strict: with 0.5 and 0.51 the first child is passed over and B is chosen. Being
    // inactive also rules a child out, even at alpha 1, so {1, 0, 1} with A switched off gives C.
    const std::vector<Case> cases = {
        {"none shown", {0, 0, 0}, {true, true, true}, ""},
        {"the second shown", {0, 1, 0}, {true, true, true}, "B"},
        {"half is not enough", {0.5f, 0.51f, 0}, {true, true, true}, "B"},
        {"the first of two shown", {0, 1, 1}, {true, true, true}, "B"},
        {"an inactive child is skipped", {1, 0, 1}, {false, true, true}, "C"},
        {"a child without a fade group counts as shown", {-1, 1, 1}, {true, true, true}, "A"},
    };
    for (const Case& c : cases) {
        GameObject* parent = nullptr;
        build([&] {
            parent = element("Styles", ui, {}, {100, 100});
            const char* names[] = {"A", "B", "C"};
            for (int i = 0; i < 3; ++i) {
                GameObject* child = element(names[i], parent, {}, {100, 100});
                // Skipped for -1, because setting any alpha would give the child the fade group
                // that this case has to lack.
                if (c.alphas[i] >= 0) fl::look::setAlpha(child, c.alphas[i]);
                child->setActive(c.active[i]);
            }
        });
        EXPECT_EQ(Lv1_2XiGuaCtrl::GetActiveTranName(parent), c.expected) << c.what;
        // The parent goes before the next row, and the frame lets the removal take effect, so the
        // rows do not pile up on the canvas.
        engine.destroy(parent);
        frame();
    }
    // A missing parent is answered like one with nothing shown.
    EXPECT_EQ(Lv1_2XiGuaCtrl::GetActiveTranName(nullptr), "");
}

TEST_F(WatermelonHouseTest, FinishStoresTheShownStylesPassesTheLevelAndShowsTheVictoryOnce) {
    Lv1_2XiGuaCtrl* ctrl = finishOnly({0, 1, 0}, {0, 0, 1});
    ASSERT_NE(fl::VictoryView::Instance.get(), nullptr);
    // -1 means that no level is passed yet; after the finish the value is 0, as levels count from
    // zero.
    EXPECT_EQ(fl::PlayerSaveData::GetPassedLevel(), -1);
    ctrl->Finish();
    // The door comes first, then the chimney, joined by a comma without a space.
    EXPECT_EQ(fl::prefs().getString(fl::SaveData::xiGuaKey), "MenChuang_Arch,YanTong_Leaf");
    EXPECT_EQ(fl::SaveData::GetXiGuaUpdateMark(), 1);
    EXPECT_EQ(fl::PlayerSaveData::GetPassedLevel(), 0);
    run(1);
    EXPECT_EQ(soundCount(fl::VictoryView::kSound), 1);

    // The map has read the mark; a second finish (a late message, a second
    // tap) stores nothing and shows no second victory.
    fl::SaveData::SetXiGuaUpdateMark(0);
    // Now MenChuang_Round is the first door shown, so a second save would write another value.
    // Without this change the text would stay the same even if Finish stored it again.
    fl::look::setAlpha(ctrl->menChuang->children()[0], 1);
    ctrl->Finish();
    // The repeat is tried both as a direct call and as a message, since either can reach the
    // controller.
    engine.sendMessage(&ctrl->gameObject(), "Finish");
    run(1);
    EXPECT_EQ(fl::SaveData::GetXiGuaUpdateMark(), 0);
    EXPECT_EQ(fl::prefs().getString(fl::SaveData::xiGuaKey), "MenChuang_Arch,YanTong_Leaf");
    EXPECT_EQ(soundCount(fl::VictoryView::kSound), 1);
}

TEST_F(WatermelonHouseTest, WithNoDoorShownTheStoredValueStartsWithAComma) {
    // The second door is at 0.4, below the half that counts as shown, so the door's name is empty.
    Lv1_2XiGuaCtrl* ctrl = finishOnly({0, 0.4f, 0}, {0, 1, 0});
    ctrl->Finish();
    EXPECT_EQ(fl::prefs().getString(fl::SaveData::xiGuaKey), ",YanTong_Tin");
    // Loading keeps the empty first entry, so the chimney stays at index 1 and is not taken for
    // the door.
    EXPECT_EQ(fl::SaveData::LoadXiGua(), (std::vector<std::string>{"", "YanTong_Tin"}));
}

TEST_F(WatermelonHouseTest, AReplayKeepsTheHigherProgressAndOverwritesTheDecoration) {
    // Progress starts at 4, above the 0 that this level would store; the finish may raise the
    // value but not lower it.
    fl::PlayerSaveData::SetPassedLevel(4);
    fl::SaveData::SaveXiGua("MenChuang_Round", "YanTong_Brick");
    Lv1_2XiGuaCtrl* ctrl = finishOnly({0, 0, 1}, {0, 1, 0});
    ctrl->Finish();
    EXPECT_EQ(fl::PlayerSaveData::GetPassedLevel(), 4);
    // The decoration follows the other rule: the latest choice replaces both stored names.
    EXPECT_EQ(fl::prefs().getString(fl::SaveData::xiGuaKey), "MenChuang_Flower,YanTong_Tin");
}

TEST_F(WatermelonHouseTest, TheSceneStartHidesTheCutMarksAndOpensTheLeftBoard) {
    Lv1_2XiGuaCtrl* ctrl = nullptr;
    fl::UIInteractiveManager* leftBoard = nullptr;
    fl::UIButtonChange* boards = nullptr;
    std::vector<GameObject*> marks;
    build([&] {
        GameObject* logic = GameObject::create("Logic");
        ctrl = logic->addComponent<Lv1_2XiGuaCtrl>();
        for (const char* n : {"LeftDi", "RightDi", "CenterDi", "LeftDing", "RightDing", "CenterDing"})
            marks.push_back(element(n, ui, {}, {40, 40}));
        // The indexes follow the order of the names in the loop above, the three Di first and then
        // the three Ding.
        ctrl->leftDi = marks[0];
        ctrl->rightDi = marks[1];
        ctrl->CenterDi = marks[2];
        ctrl->leftDing = marks[3];
        ctrl->rightDing = marks[4];
        ctrl->centerDing = marks[5];
        GameObject* outline = element("XianZuo", ui, {}, {260, 90});
        // The outline starts hidden, so its full opacity half a second later must come from the
        // controller.
        fl::look::setAlpha(outline, 0);
        ctrl->xianZuo = outline;
        GameObject* tool = element("MuUI1", ui, {}, {130, 130});
        leftBoard = tool->addComponent<fl::UIInteractiveManager>();
        // With the automatic start off, the tool's first step runs because the controller starts
        // it, which is what the test is about.
        leftBoard->AutoPlayFirst = false;
        // A single step of 100 s keeps the tool at index 0 and unfinished for the whole test.
        fl::GameObject::createUI("Wait", tool)->addComponent<fl::DelayOneTime>()->delayTime = 100;
        ctrl->muUI1 = leftBoard;
        GameObject* pack = element("MuUIPack", ui, {}, {130, 130});
        boards = pack->addComponent<fl::UIButtonChange>();
        for (const char* n : {"Board1", "Board2"})
            boards->viewItems.emplace_back(element(n, pack, {}, {130, 130})->addComponent<fl::ViewItemDisplay>());
        ctrl->muUIPack = boards;
    });
    frame();
    for (GameObject* m : marks) {
        EXPECT_EQ(alphaOf(m), 0.0f) << m->name();
        // Transparent marks must also let the finger through, or they would catch touches meant
        // for what lies beneath.
        EXPECT_FALSE(blocks(m)) << m->name();
    }
    EXPECT_TRUE(ctrl->hasRun("MuTouGameStart"));
    EXPECT_FALSE(leftBoard->isFinish);
    EXPECT_EQ(leftBoard->currentIndex, 0);
    run(0.5f);
    EXPECT_FLOAT_EQ(alphaOf(ctrl->xianZuo.get()), 1.0f);

    // The left board placed twice (a late message) switches the tool once.
    ctrl->ShowZuoMu();
    engine.sendMessage(&ctrl->gameObject(), "ShowZuoMu");
    // The direct call and the message together move the index to 1, one switch in all.
    EXPECT_EQ(boards->index, 1);
}

TEST_F(WatermelonHouseTest, TheMachineDeliversFourChunksAndFinishesOnItsOwnTimeLine) {
    fl::GuanZiCtrl* machine = nullptr;
    HouseStepListener* level = nullptr;
    GameObject* chunk = nullptr;
    build([&] {
        GameObject* view = element("View", ui, {}, {800, 600});
        auto* display = view->addComponent<fl::ViewItemDisplay>();
        chunk = element("Chunk", view, {}, {60, 60});
        // The machine gets a chunk, two end points 600 canvas units apart and a listener; its
        // times are left at their defaults, which the checks below rely on.
        machine = element("GuanZi", ui, {}, {10, 10})->addComponent<fl::GuanZiCtrl>();
        machine->guanZiView = display;
        machine->guanZiItem = chunk;
        machine->guanZiItemStartPos = element("From", view, {-300, 0}, {10, 10});
        machine->guanZiItemEndPos = element("To", view, {300, 0}, {10, 10});
        level = GameObject::create("Level")->addComponent<HouseStepListener>();
        machine->finMsg = fl::MyMessage(&level->gameObject(), "GuanZiFinish");
    });
    frame();
    machine->Run();
    frame();
    EXPECT_EQ(soundCount("机器开"), 1);
    EXPECT_EQ(soundCount("吸管"), 1);
    EXPECT_EQ(soundCount("冰箱运行"), 1);
    // Each chunk starts small at the tube's mouth, grows, and glides evenly into the jar.
    const float from = machine->guanZiItemStartPos->transform().position().x;
    const float to = machine->guanZiItemEndPos->transform().position().x;
    EXPECT_NEAR(chunk->transform().position().x, from, 1e-3f);
    EXPECT_LT(chunk->transform().localScale().x, 1.0f);
    // Three frames of 1/16 s bring the time to 0.25 s, when the chunk has reached its full size.
    run(0.1875f);
    EXPECT_FLOAT_EQ(chunk->transform().localScale().x, 1.0f);
    run(0.625f);  // 0.875 s after the start: half way along the tube
    // The glide lasts from 0.25 s to 1.5 s, so 0.875 s is its middle. Even motion puts the chunk
    // midway between the two ends, and 0.2 allows for less than one frame of travel.
    EXPECT_NEAR(chunk->transform().position().x, (from + to) / 2, 0.2f);
    run(0.5625f);  // 1.4375 s
    EXPECT_GT(chunk->transform().position().x, to - 0.6f);  // a frame short of the jar
    EXPECT_EQ(soundCount("吸管"), 1);
    // The child traces again, the level asks again: nothing changes the time line.
    machine->Run();
    engine.sendMessage(&machine->gameObject(), "Run");
    // A new chunk starts every 1.5 s, each with its own sound: the checks at 1.5625, 3.0625 and
    // 4.5625 s come one frame after the second, third and fourth.
    run(0.125f);  // 1.5625 s
    EXPECT_EQ(soundCount("吸管"), 2);
    run(1.5f);
    EXPECT_EQ(soundCount("吸管"), 3);
    run(1.5f);
    EXPECT_EQ(soundCount("吸管"), 4);
    EXPECT_EQ(soundCount("机器开"), 1);
    // 6.5 s after the trace the machine is done; its message follows a second later.
    run(1.875f);  // 6.4375 s
    EXPECT_FALSE(machine->isFinished);
    // This frame takes the time from 6.4375 s to 6.5 s exactly.
    frame();
    EXPECT_TRUE(machine->isFinished);
    EXPECT_EQ(level->machineDone, 0);
    run(1.0f);
    EXPECT_EQ(level->machineDone, 1);
    // Ten quiet seconds show that no fifth chunk and no second message follow.
    run(10);
    EXPECT_EQ(soundCount("吸管"), 4);
    EXPECT_EQ(machine->deliveries, 4);
    EXPECT_EQ(level->machineDone, 1);
}

TEST_F(WatermelonHouseTest, TheSawRunsRoundTheOpeningAndItsBladeComesBack) {
    GameObject* saw = nullptr;
    GameObject* blade = nullptr;
    std::vector<GameObject*> points;
    build([&] {
        saw = element("Saw", ui, {}, {200, 100});
        blade = element("display", saw, {}, {200, 100});
        auto* wobble = blade->addComponent<fl::UIMoveAnim>();
        // The blade must rest until the saw's animation starts it, so its own automatic start is
        // off.
        wobble->AutoStart = false;
        wobble->OffsetX = 15;
        wobble->OffsetY = 0;
        // Equal bounds leave a single possible duration for the wobble.
        wobble->timeMin = wobble->timeMax = 0.12f;
        auto* path = saw->addComponent<fl::UIMovePath>();
        for (int i = 0; i < 4; ++i) points.push_back(element("W" + std::to_string(i + 1), ui, {100.0f * i, 50}, {10, 10}));
        for (GameObject* p : points) path->posArray.emplace_back(p);
        // One time for each waypoint: 0 for the first, then three stretches of 0.5 s, 1.5 s for
        // the whole way.
        path->timeArray = {0, 0.5f, 0.5f, 0.5f};
        auto* anim = saw->addComponent<fl::Lv1_2JuAnim>();
        anim->uIMovePath = path;
        anim->uiMoveAnim = wobble;
        anim->display = blade;
    });
    frame();
    engine.sendMessage(saw, "AnimPlay", fl::Value(fl::Handle<GameObject>(saw)));
    // A quarter of a second after the message the saw is still silent and the blade still at rest;
    // sound and wobble set in before 0.75 s.
    run(0.25f);
    EXPECT_EQ(soundCount("锯"), 0);
    EXPECT_NEAR(blade->transform().localPosition().x, 0, 1e-3f);
    run(0.5f);
    EXPECT_EQ(soundCount("锯"), 1);
    // The blade swings to both sides, so the distance is checked without its sign.
    EXPECT_GT(std::abs(blade->transform().localPosition().x), 0.01f);
    run(1.0f);
    // At the last waypoint the path says AnimStop: the blade stops and comes back.
    EXPECT_NEAR(saw->transform().position().x, points[3]->transform().position().x, 1e-3f);
    // The return takes a moment, so the blade is given 0.3 s to reach its rest position.
    run(0.3f);
    EXPECT_NEAR(blade->transform().localPosition().x, 0, 1e-3f);
    // One more second, many times the 0.12 s of a swing, shows that the wobble has ended and was
    // not just passing through zero.
    run(1.0f);
    EXPECT_NEAR(blade->transform().localPosition().x, 0, 1e-3f);
}

}  // namespace
}  // namespace fltest
