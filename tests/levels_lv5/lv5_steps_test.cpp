// The bamboo grove's controllers on a small rig of their objects, wired as
// the scene wires them (the axe a reusable drag tool reaching the three
// stalks' rings, the basket a tap tool waiting for the level, the gathering
// a drop set), driven through the finger and through their step names: the
// chain from the spirits' arrival to the change of scene, what is out of
// turn, and the endings that must come once.
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/platform/prefs.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "interaction/change/RepeatedlyDragItemToChange.h"
#include "interaction/drag/DragItem.h"
#include "interaction/triggers/ItemActionTrigger.h"
#include "levels/kit/recipes/Recipes.h"
#include "levels/lv5/Lv5GameManager.h"
#include "levels/lv5/Lv5ZhuZiCanCtrl.h"
#include "runtime/MyMessage.h"
#include "runtime/SceneChange.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "shell/progress/PlayerSaveData.h"
#include "shell/progress/SaveData.h"
#include "tests/support/finger.h"
#include "tests/support/game_test.h"
#include "tests/support/prefs_folder.h"
#include "ui/dialogue/PlotDialogueDisplayCreater.h"
#include "ui/helpers/MyUGUI.h"
#include "ui/tweens/UIMovePath.h"
#include "ui/views/ViewItemDisplay.h"

#include <cmath>
#include <string>
#include <vector>

namespace fltest {

using namespace fl;

// Builds the level's chopping and gathering out of plain objects and drives them, with timings and
// outcomes read from positions, alphas, sound counts and log lines. The fixture's constructor
// wires everything once through rig(), and a Stalk keeps one controller together with the objects
// it moves and fades, so a test can look at them directly. Control then passes from a sent step or
// a finger drag to the level or a stalk, and run() lets the tweens and delays play out. The steps
// depend on one another: the axe is live only after JingLingMoveOut, the basket after the third
// stalk, and JianZhuZiGameOver counts only once the gathering has begun.
struct Stalk {
    Lv5ZhuZiCanCtrl* ctrl = nullptr;
    GameObject* standing = nullptr;
    GameObject* top = nullptr;
    std::vector<GameObject*> cracks;
    GameObject* pile = nullptr;
    GameObject* hint = nullptr;
    GameObject* hold = nullptr;
    GameObject* target = nullptr;
};

struct Lv5Rig : GameTest, Finger<Lv5Rig> {
    // Stalks stand 400 units apart and their rings are 180 wide, which leaves a clear gap of 220
    // between neighbours. The test that misses on purpose drops the axe at x -250, the middle of
    // the first gap.
    static constexpr float kStalkX[3] = {-450, -50, 350};

    PrefsFolder prefsFolder;
    // Scene names asked for, in order. The loader set in the constructor only records them, so a
    // change of scene leaves the rig standing and can be counted.
    std::vector<std::string> loads;
    GameObject* root = nullptr;
    GameObject* logicObject = nullptr;
    Lv5GameManager* level = nullptr;
    GameObject* spirits = nullptr;
    GameObject* spiritsIn = nullptr;
    GameObject* spiritsOut = nullptr;
    GameObject* spiritsBack = nullptr;
    GameObject* strip = nullptr;
    GameObject* kan = nullptr;
    GameObject* jian = nullptr;
    std::vector<Stalk> stalks;
    kit::DragItemTool axe;
    kit::Tool basket;
    kit::DropSet gather;
    std::vector<GameObject*> pieces, slots;
    PlotDialogueDisplayCreater* plot1 = nullptr;
    PlotDialogueDisplayCreater* plot2 = nullptr;

    Lv5Rig() {
        physics2d::setQueriesHitTriggers(true);
        scene_change::setLoader([this](const std::string& name) { loads.push_back(name); });
        build([&] { rig(); });
        frame(2);
    }
    // The loader's lambda holds this fixture's address, so it must be taken out before the fixture
    // dies; a later change of scene would otherwise write into a destroyed vector.
    ~Lv5Rig() override { scene_change::setLoader({}); }

    // Two stops, with the time list running beside the position list: PathIn goes from x -1500 at
    // 0 s to x -600 at 2.5 s. The paths share the one spirits object, so a path started while
    // another is running works on the same transform.
    UIMovePath* path(const std::string& name, Vec2 from, Vec2 to, float seconds) {
        GameObject* o = element(name, root, {}, {10, 10});
        auto* p = o->addComponent<UIMovePath>();
        p->moveTran = spirits;
        p->posArray = {Handle<GameObject>(element(name + "A", root, from, {10, 10})),
                       Handle<GameObject>(element(name + "B", root, to, {10, 10}))};
        p->timeArray = {0, seconds};
        return p;
    }

    Stalk stalk(int k, GameObject* parent) {
        Stalk s;
        const float x = kStalkX[k];
        GameObject* o = element("ZhuZi" + std::to_string(k + 1), parent, {x, 0}, {200, 200});
        s.ctrl = o->addComponent<Lv5ZhuZiCanCtrl>();
        s.standing = element("Standing", o, {0, -290}, {160, 200});
        s.top = element("Top", s.standing, {0, 60}, {320, 860});
        GameObject* cracks = element("Cracks", o, {0, -290}, {160, 200});
        for (int i = 0; i < 3; ++i) s.cracks.push_back(element("Crack" + std::to_string(i), cracks, {}, {160, 200}));
        s.pile = element("Pile", o, {0, -290}, {360, 200});
        // The pile must begin invisible, or the later checks that it is visible would pass without
        // the controller having done anything.
        MyUGUI::FadeImmediate(s.pile, 0);
        s.hint = element("Hint", o, {0, -230}, {180, 180});
        s.hold = element("Hold", o, {-90, -200}, {10, 10});
        GameObject* chips = GameObject::createUI("Chips", o);
        chips->addComponent<ParticleSystem>();
        chips->setActive(false);
        // Lies at the same point as the ring, so a drag to the target's position ends at the
        // ring's centre.
        s.target = element("Target", o, {0, -230}, {10, 10});
        s.ctrl->itemDisplayInOrder.displayTranParent = cracks;
        s.ctrl->rotateSlot = s.top;
        // The middle stalk (index 1) falls to -100 degrees and its neighbours to 100, so a
        // controller that ignored the sign would be caught.
        s.ctrl->rotateAngle = {0, 0, k == 1 ? -100.0f : 100.0f};
        s.ctrl->tiShiQuan = s.hint;
        s.ctrl->zhuZiDui = s.pile;
        s.ctrl->before = s.standing;
        s.ctrl->itemSlot = s.hold;
        s.ctrl->particle = chips->getComponent<ParticleSystem>();
        s.ctrl->time = 0.35f;
        return s;
    }

    // The order matters: the stalks must exist before the axe is made, since the tool takes their
    // targets and controllers, and the level's fields come last because they point at everything
    // built above.
    void rig() {
        root = canvas("Canvas_Main");
        logicObject = GameObject::create("Logic");
        level = logicObject->addComponent<Lv5GameManager>();
        spirits = element("Spirits", root, {-1500, 250}, {200, 200});
        kan = element("KanZhuZi", root, {}, {1920, 1080});
        jian = element("JianZhuZi", root, {}, {1920, 1080});
        MyUGUI::DisplayTran(jian, false);
        for (int k = 0; k < 3; ++k) stalks.push_back(stalk(k, kan));

        strip = element("UIView", root, {620, 0}, {170, 820});
        strip->addComponent<ViewItemDisplay>()->HideAtStart = true;
        GameObject* slot1 = element("Slot1", strip, {0, 150}, {124, 124});
        GameObject* slot2 = element("Slot2", strip, {0, -150}, {124, 124});
        // Parallel lists: entry k of both belongs to stalk k. The AnimPlay message names no target
        // of its own because the stalk whose ring was reached is the one to receive it.
        std::vector<GameObject*> targets, receivers;
        for (const Stalk& s : stalks) {
            targets.push_back(s.target);
            receivers.push_back(&s.ctrl->gameObject());
        }
        axe = kit::dragItemTool("JuUI", slot1, "lv5/icon_axe", targets, MyMessage(nullptr, "AnimPlay"),
                                MyMessage(logicObject, "JuAllFinish"), {.markWhenCall = false, .receivers = receivers});
        // Together with markWhenCall = false this keeps the tick away while single stalks are
        // chopped; it belongs to the end of the whole job.
        axe.item->MarkWhenFinish = true;
        basket = kit::tapTool("LanZiUI", slot2, "lv5/icon_basket", MyMessage(logicObject, "JianZhuZiGameStart"),
                              {.markWhenCall = false});

        GameObject* basketArt = element("Basket", jian, {300, -300}, {380, 320});
        gather = kit::dropSet("Gather", jian, basketArt, MyMessage(logicObject, "JianZhuZiGameOver"));
        // Both pieces and both slots use the same art, and either piece fits either slot; the
        // gathering test crosses them on purpose.
        for (int i = 0; i < 2; ++i) {
            pieces.push_back(
                kit::dropPiece(gather, "Piece" + std::to_string(i + 1), "lv5/bamboo_piece_1", {-400.0f + 250 * i, -300}, {220, 80}));
            slots.push_back(kit::dropSlot(gather, "In" + std::to_string(i + 1), "lv5/bamboo_piece_1",
                                          "lv5/bamboo_piece_1", {-70.0f + 140 * i, 30}, {120, 80}));
        }

        const std::vector<kit::DialogueSpeaker> cast{{"start/spirit_wave_1", {-520, -250}, {360, 440}, 10},
                                                     {"dialogue/spirit_pumpkin", {520, -250}, {400, 460}, 12}};
        plot1 = kit::dialoguePanel("Plot1", root, cast, {{1, "Lv5.Plot1.T1"}, {0, "Lv5.Plot1.T2"}});
        plot2 = kit::dialoguePanel("Plot2", root, cast, {{0, "Lv5.Plot2.T1"}, {1, "Lv5.Plot2.T2"}});

        level->jingLingMoveIn = path("PathIn", {-1500, 250}, {-600, 250}, 2.5f);
        level->jingLingMoveOut = path("PathOut", {-600, 250}, {-1500, 700}, 2.5f);
        level->jingLingMoveIn2 = path("PathIn2", {-1200, 300}, {450, 250}, 2.5f);
        level->plot1 = plot1;
        level->plot2 = plot2;
        level->UIView = strip;
        level->lanZiUI = basket.sequence;
        level->juUI = axe.item;
        level->kanZhuZi = kan;
        level->jianZhuZi = jian;
        for (const Stalk& s : stalks) level->tiShiQuanArray.emplace_back(s.hint);
        level->jianZhuZiGame = gather.drag;
    }

    void send(const char* step) { MyMessage::SendMessageOneTime(logicObject, step); }
    // Counts log lines, not messages sent: a step that the level refuses leaves the number as it
    // was, which is how the tests tell a refused message from an accepted one.
    static int steps(const std::string& step) { return static_cast<int>(log::count("Lv5 step " + step)); }

    // One world unit is 100 UI units: (-200, 0) becomes world (-2, 0) before the camera maps it to
    // the screen. uiPos is the way back, from world 4.5 to 450, and because it reads the world
    // position it stays right when the axe changes parent.
    static Vec2 at(Vec2 ui) { return ui::mainView().worldToScreen({ui.x * 0.01f, ui.y * 0.01f, 0}); }
    static Vec2 uiPos(const GameObject* o) {
        const Vec3 w = o->transform().position();
        return {w.x * 100, w.y * 100};
    }
    // Returns right after the release, with no time run for what follows, so callers can check
    // what happens at the drop itself and must call run() for the rest.
    void dragAlong(Vec2 from, Vec2 to, int n = 16) {
        press(at(from));
        slide(at(from), at(to), n);
        release(at(to));
    }
    // The axe from its slot to stalk k's ring, let go there.
    void chopStalk(int k) { dragAlong(uiPos(axe.root), uiPos(stalks[static_cast<std::size_t>(k)].target)); }
    // As at the end of the opening talk: the axe is live and the rings are showing.
    void toChopping() {
        // The level takes this step without Play before it, which spares the tests the entrance
        // and the talk. One second covers the fading in of the rings; the spirits' 2.5 s flight is
        // still under way.
        send("JingLingMoveOut");
        run(1.0f);
    }
    bool stripShown() const { return strip->getComponent<ViewItemDisplay>()->isShowing(); }
    // Half alpha is the border, so a check in the middle of a fade could go either way; the tests
    // run past the fade first.
    static bool visible(const GameObject* o) { return alphaOf(o) > 0.5f; }
    // The turn about z, in -180 .. 180 degrees.
    static float angleZ(const GameObject* o) {
        // fmod keeps the sign, so both ends need folding: 260 becomes -100, and -190 becomes 170.
        // Without this a fall to -100 that is stored as 260 would not compare equal.
        const float z = std::fmod(o->transform().localEulerAngles().z, 360.0f);
        return z > 180 ? z - 360 : (z <= -180 ? z + 360 : z);
    }
};

// The looks at 4.3 s and 4.6 s enclose the moment the talk starts. Its finMsg is empty until the
// level starts it, so the filled message serves as the sign of the start, well before the first
// bubble can be seen.
TEST_F(Lv5Rig, TheSpiritsFlyInAndTheOpeningTalkComesFourAndAHalfSecondsLater) {
    EXPECT_LT(uiPos(spirits).x, -1400);
    send("Play");
    run(3.0f);
    EXPECT_NEAR(uiPos(spirits).x, -600, 1) << "the entrance ends in the grove";
    run(1.3f);
    EXPECT_FALSE(plot1->finMsg.TargetGO) << "not yet at 4.3 s";
    run(0.3f);
    EXPECT_EQ(plot1->finMsg.TargetGO.get(), logicObject);
    EXPECT_EQ(plot1->finMsg.MessageName, "JingLingMoveOut");
    run(2.5f);
    EXPECT_TRUE(visible(plot1->texts[0].get())) << "the first bubble";
    send("Play");
    EXPECT_EQ(steps("Play"), 1);
}

TEST_F(Lv5Rig, TheRingsStartHiddenAndShowWhenTheSpiritsLeave) {
    for (const Stalk& s : stalks) EXPECT_FALSE(visible(s.hint));
    EXPECT_FALSE(stripShown());
    send("Play");
    // Sent at once after Play, so the entrance to x -600 and the exit to x -1500 both want the
    // spirits; the check at 3.1 s shows that the exit has the last word.
    send("JingLingMoveOut");
    run(0.6f);
    for (const Stalk& s : stalks) EXPECT_TRUE(visible(s.hint)) << s.ctrl->gameObject().name();
    EXPECT_TRUE(stripShown());
    run(2.5f);
    EXPECT_LT(uiPos(spirits).x, -1400) << "the spirits have flown off";
}

TEST_F(Lv5Rig, TheAxeIsDeadUntilTheSpiritsLeaveThenTheChildCanPickItUp) {
    // Measured while the strip is hidden and used again for the second press, so the test also
    // relies on the strip appearing where it was laid out.
    const Vec2 home = uiPos(axe.root);
    press(at(home));
    slide(at(home), at({-200, 0}), 8);
    EXPECT_NEAR(uiPos(axe.root).x, home.x, 0.5f) << "the axe stays in its hidden strip";
    release(at({-200, 0}));
    run(0.5f);
    toChopping();
    press(at(home));
    slide(at(home), at({-200, 0}), 8);
    EXPECT_NEAR(uiPos(axe.root).x, -200, 2) << "live once the rings show";
    release(at({-200, 0}));
}

// Looks are taken at 0.25, 0.45, 1.1, 1.7, 3.2 and 3.8 s after the drop: axe in the hold, one
// chop, three chops with the axe leaving, ring gone but stalk not yet down, stalk down, pile in
// place of the stalk. Changing one run() shifts every later look.
TEST_F(Lv5Rig, AStalkChoppedCracksThreeTimesFallsAndLeavesItsPile) {
    toChopping();
    const Stalk& s = stalks[1];
    const int chopsBefore = soundCount("砍");
    chopStalk(1);
    EXPECT_EQ(axe.root->parent(), s.hold) << "the axe is taken into the stalk's hold";
    run(0.25f);
    EXPECT_NEAR(uiPos(axe.root).x, uiPos(s.hold).x, 1);
    run(0.2f);  // first chop lands 0.2 + 0.07 s in
    EXPECT_EQ(soundCount("砍") - chopsBefore, 1);
    run(0.65f);  // 1.1 s: every chop has landed, the axe is on its way home
    EXPECT_EQ(soundCount("砍") - chopsBefore, 3);
    EXPECT_EQ(axe.root->parent(), axe.item->oldParent.get()) << "the axe goes home after a second";
    EXPECT_EQ(soundCount("小成功"), 1);
    run(0.6f);
    // Three cracks for three chops, shown one at a time: each new one replaces the last, and the
    // third has no successor to hide it.
    EXPECT_FALSE(visible(s.cracks[0]));
    EXPECT_FALSE(visible(s.cracks[1]));
    EXPECT_TRUE(visible(s.cracks[2])) << "the last crack stays";
    EXPECT_FALSE(visible(s.hint)) << "the ring has gone";
    EXPECT_FALSE(s.ctrl->isDown());
    run(1.5f);
    EXPECT_NEAR(angleZ(s.top), -100, 0.5f) << "stalk 2 falls the other way";
    EXPECT_TRUE(s.ctrl->isDown());
    run(0.6f);
    EXPECT_FALSE(visible(s.standing));
    EXPECT_TRUE(visible(s.pile));
    EXPECT_NEAR(uiPos(axe.root).x, uiPos(axe.item->oldParent.get()).x, 0.5f);
    EXPECT_EQ(steps("JuAllFinish"), 0) << "two stalks still stand";
    for (int k : {0, 2}) EXPECT_TRUE(visible(stalks[static_cast<std::size_t>(k)].standing));
}

struct Lv5Orders : Lv5Rig, ::testing::WithParamInterface<std::vector<int>> {};

// The 1.4 s after each drop lets the axe get home before it is picked up again at its slot.
// Counted from the third drop, the basket is still waiting at 1.4 s and live at 2.2 s.
TEST_P(Lv5Orders, ThreeStalksInAnyOrderFinishTheAxeOnceAndThenTheBasketIsLive) {
    toChopping();
    const std::vector<int> order = GetParam();
    for (std::size_t n = 0; n < order.size(); ++n) {
        EXPECT_EQ(steps("JuAllFinish"), 0) << "before stalk " << n + 1 << " of the order";
        chopStalk(order[n]);
        run(1.4f);
    }
    EXPECT_EQ(steps("JuAllFinish"), 1);
    EXPECT_TRUE(level->isJuAllFinish);
    EXPECT_TRUE(axe.item->isFinish);
    EXPECT_FALSE(axe.item->isActive);
    EXPECT_FALSE(basket.sequence->isPlaying()) << "the basket waits two seconds";
    run(0.8f);
    EXPECT_TRUE(basket.sequence->isPlaying());
    EXPECT_EQ(soundCount("hecai"), 1);
    EXPECT_EQ(soundCount("砍"), 9);
    run(2.5f);
    for (const Stalk& s : stalks) {
        EXPECT_TRUE(s.ctrl->isDown()) << s.ctrl->gameObject().name();
        EXPECT_TRUE(visible(s.pile));
    }
    EXPECT_TRUE(axe.mark->activeSelf()) << "the axe's tick once it is home";
    // The 2.5 s that follow are longer than the wait before the first cheer, so a second one would
    // have been heard by the time of the count.
    send("JuAllFinish");
    run(2.5f);
    EXPECT_EQ(soundCount("hecai"), 1) << "no second cheer";
}
// Three of the six orders are enough for each stalk to come first, second and last once, so the
// finish cannot depend on which stalk ends the job.
INSTANTIATE_TEST_SUITE_P(Orders, Lv5Orders,
                         ::testing::Values(std::vector<int>{0, 1, 2}, std::vector<int>{2, 0, 1},
                                           std::vector<int>{1, 2, 0}));

TEST_F(Lv5Rig, TheAxeLetGoBesideTheRingsGoesHomeAndChopsNothing) {
    toChopping();
    const Vec2 home = uiPos(axe.root);
    dragAlong(home, {-250, -100});  // between stalks 1 and 2, well away from both rings
    run(0.5f);
    EXPECT_NEAR(uiPos(axe.root).x, home.x, 0.5f);
    EXPECT_EQ(soundCount("砍"), 0);
    for (const Stalk& s : stalks) EXPECT_FALSE(s.ctrl->isChopped());
    chopStalk(0);
    run(0.1f);
    // True 0.1 s after the drop, before the first chop lands at 0.27 s: a stalk counts as chopped
    // from the moment it takes the axe.
    EXPECT_TRUE(stalks[0].ctrl->isChopped()) << "and it still chops on the next try";
}

TEST_F(Lv5Rig, AnAxeBroughtAgainToAChoppedStalkGoesStraightHome) {
    toChopping();
    chopStalk(0);
    run(3.5f);
    // Read at 3.5 s, when the fall is over, so the exact comparison further down would show even a
    // slight new turn.
    const float angle = angleZ(stalks[0].top);
    // Only a scene gone wrong sends it: the axe's trigger forgets a reached ring.
    stalks[0].ctrl->AnimPlay(axe.root);
    run(0.5f);
    EXPECT_NEAR(uiPos(axe.root).x, uiPos(axe.item->oldParent.get()).x, 0.5f);
    EXPECT_FALSE(axe.item->isInAction);
    run(2.0f);
    EXPECT_EQ(soundCount("砍"), 3);
    EXPECT_FLOAT_EQ(angleZ(stalks[0].top), angle);
    stalks[0].ctrl->StandBy();
    run(0.6f);
    EXPECT_FALSE(visible(stalks[0].hint)) << "a chopped stalk's ring never comes back";
}

TEST_F(Lv5Rig, TheAxeTakesTheHoldsSizeWhileItChopsAndItsOwnAtHome) {
    stalks[0].hold->transform().setLocalScale({1.7f, 1.7f, 1});
    toChopping();
    chopStalk(0);
    run(0.3f);
    // Local scale is relative to the parent: 1.0 inside the hold shows as 1.7. An axe that had
    // kept its size on screen would read 1 / 1.7, about 0.59, here.
    EXPECT_NEAR(axe.root->transform().localScale().x, 1.0f, 0.01f) << "the hold's size (1.7) as its own";
    run(1.0f);
    EXPECT_EQ(axe.root->parent(), axe.item->oldParent.get());
    EXPECT_NEAR(axe.root->transform().localScale().x, 1.0f, 0.01f) << "home at its own size";
}

TEST_F(Lv5Rig, StandByShowsAStalksRing) {
    stalks[2].ctrl->StandBy();
    run(0.6f);
    EXPECT_TRUE(visible(stalks[2].hint));
    EXPECT_FALSE(visible(stalks[0].hint));
}

// With no top to turn there is no fall to wait for: this stalk is down by 1.4 s, while a complete
// one is still not down at 1.7 s. The null argument stands for a chop without an axe to hold or
// send home.
TEST_F(Lv5Rig, AStalkWithoutHoldOrTopStillChopsAndPiles) {
    Lv5ZhuZiCanCtrl* bare = stalks[0].ctrl;
    bare->itemSlot = {};
    bare->rotateSlot = {};
    bare->AnimPlay(nullptr);
    run(1.4f);
    EXPECT_EQ(soundCount("砍"), 3);
    EXPECT_TRUE(bare->isDown());
    run(0.6f);
    EXPECT_TRUE(visible(stalks[0].pile));
}

TEST_F(Lv5Rig, TheBasketTappedBeforeItsTimeShakesAndStartsNothing) {
    toChopping();
    tap(screenCenter(basket.root));
    run(0.5f);
    EXPECT_EQ(soundCount("错误音"), 1);
    EXPECT_FALSE(level->hasRun("JianZhuZiGameStart"));
    // Goes round the tool straight to the level, so the refusal must come from the level's own
    // check and not just from the waiting basket.
    send("JianZhuZiGameStart");  // a message out of turn changes nothing either
    run(0.2f);
    EXPECT_FALSE(level->hasRun("JianZhuZiGameStart"));
    EXPECT_TRUE(visible(kan));
    EXPECT_FALSE(slots[0]->getComponent<Collider2D>()->enabled());
}

TEST_F(Lv5Rig, TheBasketSwapsTheChoppingForTheGatheringOnceHoweverOftenItIsTapped) {
    toChopping();
    for (int k = 0; k < 3; ++k) {
        chopStalk(k);
        run(1.4f);
    }
    run(1.0f);
    // The last drop was 2.4 s ago, past the basket's wait. An ASSERT, because everything below
    // would fail for the wrong reason if the basket were not live.
    ASSERT_TRUE(basket.sequence->isPlaying());
    tap(screenCenter(basket.root));
    tap(screenCenter(basket.root));
    frame();
    EXPECT_EQ(steps("JianZhuZiGameStart"), 1);
    EXPECT_TRUE(basket.sequence->isFinish) << "the level pushed the basket on";
    EXPECT_FALSE(visible(kan));
    // Both layers fill the canvas, so fading alone would not do: the chopping layer must also stop
    // taking touches, and the gathering layer must start.
    EXPECT_FALSE(blocks(kan));
    EXPECT_TRUE(visible(jian));
    EXPECT_TRUE(blocks(jian));
    for (GameObject* s : slots) EXPECT_TRUE(s->getComponent<Collider2D>()->enabled()) << s->name();
    run(2.5f);
    EXPECT_TRUE(basket.mark->activeSelf()) << "the basket's tick";
}

TEST_F(Lv5Rig, ThePiecesInTheBasketBringTheSpiritsBackAndTheClosingTalk) {
    toChopping();
    for (int k = 0; k < 3; ++k) {
        chopStalk(k);
        run(1.4f);
    }
    run(1.0f);
    // The basket is live but untapped, so the gathering has not begun and the step is refused. The
    // refusal must not use it up, as the same step has to run after the last piece.
    send("JianZhuZiGameOver");
    EXPECT_EQ(steps("JianZhuZiGameOver"), 0) << "not before the gathering began";
    tap(screenCenter(basket.root));
    run(0.5f);
    dragAlong(uiPos(pieces[0]), uiPos(slots[1]));
    run(0.5f);
    EXPECT_EQ(steps("JianZhuZiGameOver"), 0);
    dragAlong(uiPos(pieces[1]), uiPos(slots[0]));
    run(0.1f);
    EXPECT_EQ(steps("JianZhuZiGameOver"), 1);
    EXPECT_FALSE(stripShown());
    run(0.5f);
    // Counted from the last drop, the talk has no bubble at 0.6 s, is started by 1.3 s and shows
    // its first bubble at 3.3 s, when the spirits have also ended their flight.
    EXPECT_FALSE(visible(plot2->texts[0].get()));
    run(0.7f);
    EXPECT_EQ(plot2->finMsg.MessageName, "ChangeScene");
    run(2.0f);
    EXPECT_TRUE(visible(plot2->texts[0].get()));
    EXPECT_NEAR(uiPos(spirits).x, 450, 1) << "the spirits are back";
    send("JianZhuZiGameOver");
    EXPECT_EQ(steps("JianZhuZiGameOver"), 1);
}

TEST_F(Lv5Rig, TheEndOfTheClosingTalkChangesToTheDecorationOnceAndStoresNothing) {
    // Accepted with no earlier step run, so only its having run already stops the second one. The
    // house and the progress are stored at the end of the decoration scene, hence both keys must
    // still be absent here.
    send("ChangeScene");
    send("ChangeScene");
    EXPECT_EQ(loads, (std::vector<std::string>{"Lv5_part2"}));
    EXPECT_FALSE(prefs().has(SaveData::zhuZiKey));
    EXPECT_FALSE(prefs().has(PlayerSaveData::PassedLevelKey));
}

}  // namespace fltest
