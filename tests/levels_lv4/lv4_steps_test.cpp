// The chestnut level's controllers on a rig of their objects (the chestnut
// with its slots and carriers, the tools of the strip, the seat choice, the
// digging close-up, a real closing dialogue and victory view), driven by the
// messages the scene's tools send and by the finger on the done button: the
// timings of the tools, the once-only endings and which cushion is stored.
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "interaction/change/ChangeDisplayManager.h"
#include "interaction/drag/DragItem.h"
#include "interaction/info/GameObjectInfo.h"
#include "levels/kit/Steps.h"
#include "levels/kit/recipes/Recipes.h"
#include "levels/lv4/Lv2GameManager.h"
#include "levels/lv4/Lv2LiZiCtrl.h"
#include "levels/lv4/Lv2WaGame.h"
#include "levels/tools/CutOpen.h"
#include "runtime/MyMessage.h"
#include "runtime/ObjectLook.h"
#include "runtime/steps/DelayOneTime.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "shell/map/ScaleController.h"
#include "shell/progress/PlayerSaveData.h"
#include "shell/progress/SaveData.h"
#include "tests/support/finger.h"
#include "tests/support/game_test.h"
#include "tests/support/prefs_folder.h"
#include "tests/support/waiting_tool.h"
#include "ui/dialogue/PlotDialogueDisplayCreater.h"
#include "ui/results/VictoryView.h"
#include "ui/results/VictoryViewTemplate.h"
#include "ui/tweens/UIMoveAnim.h"
#include "ui/tweens/UIMovePath.h"
#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"

#include <cmath>
#include <string>
#include <vector>

namespace fltest {

using namespace fl;

// The constructor builds one canvas, hands its objects to the level manager and the chestnut's
// controller and lets a second pass, so tests begin from a settled scene. A test then pushes the
// rig in one of three ways: a message to the manager through send(), a direct call on a
// controller, or a tap on the done button or the dialogue. Results are read from outside, as log
// lines, sound counts, parents, alphas and positions. The log texts and the times used in the
// tests are therefore part of what the controllers must keep.
struct Lv4Rig : GameTest, Finger<Lv4Rig> {
    PrefsFolder prefsFolder;
    GameObject* root = nullptr;
    Lv2GameManager* level = nullptr;
    Lv2LiZiCtrl* chestnut = nullptr;
    Lv2WaGame* dig = nullptr;
    GameObject* display = nullptr;
    GameObject* movePos = nullptr;
    GameObject* spirit = nullptr;
    GameObject* hook = nullptr;
    GameObject* saw1 = nullptr;
    GameObject* saw2 = nullptr;
    GameObject* strip = nullptr;
    GameObject* seats = nullptr;
    GameObject* finishBtn = nullptr;
    // Filled from top to bottom as red, leaf, cloud. The numbers in SeatCase::picks are indexes
    // into this list.
    std::vector<GameObject*> seatButtons;
    GameObject* shellRight = nullptr;
    GameObject* piece = nullptr;
    GameObject* pieceFall = nullptr;
    GameObject* bg = nullptr;
    UIInteractiveManager* spoon = nullptr;
    UIInteractiveManager* frameTool = nullptr;
    PlotDialogueDisplayCreater* plotEnd = nullptr;

    static GameObject* saw(const std::string& name, GameObject* slot) {
        GameObject* s = element(name, slot, {0, 0}, {120, 70});
        s->addComponent<DragItem>();
        return s;
    }
    // A slot that can shake a saw 15 units sideways. AutoStart is off so it rests until started,
    // and the equal minimum and maximum leave the time no spread around 0.12 s.
    static GameObject* sawSlot(const std::string& name, GameObject* parent, Vec2 pos) {
        GameObject* slot = element(name, parent, pos, {10, 10});
        auto* wobble = slot->addComponent<UIMoveAnim>();
        wobble->AutoStart = false;
        wobble->OffsetX = 15;
        wobble->OffsetY = 0;
        wobble->timeMin = wobble->timeMax = 0.12f;
        return slot;
    }
    // Sawdust starts switched off, so a test that finds the object active knows the saw's sequence
    // turned it on.
    static ParticleSystem* sawdust(const std::string& name, GameObject* parent) {
        GameObject* o = GameObject::createUI(name, parent);
        auto* ps = o->addComponent<ParticleSystem>();
        o->setActive(false);
        return ps;
    }

    Lv4Rig() {
        build([&] {
            VictoryViewTemplate::Build(nullptr);
            root = canvas("Canvas_Main");
            bg = element("BG", root, {0, 0}, {2520, 1080});
            auto* zoom = bg->addComponent<ScaleController>();
            zoom->zoomScale = {1.25f, 1.25f, 1};
            zoom->durationTime = 4;
            // The second scaler sits on the same object as the first, so a lookup by type could
            // not tell them apart. Both pointers are kept and handed to the chestnut separately
            // further down.
            auto* settle = bg->addComponent<ScaleController>();
            settle->zoomScale = {1.1f, 1.1f, 1};
            GameObject* out = element("Out", root, {-1200, 200}, {10, 10});
            GameObject* in = element("In", root, {-300, 150}, {10, 10});
            GameObject* talk = element("Talk", root, {-450, 150}, {10, 10});
            spirit = element("JingLing", root, {0, 0}, {160, 200});
            auto* path = spirit->addComponent<UIMovePath>();
            path->posArray = {Handle<GameObject>(in)};
            // The flight lasts 2 s. The first test looks for the spirit at the end of it after 2.2
            // s, so a longer time here needs a longer wait there.
            path->timeArray = {2.0f};
            movePos = element("MovePos", root, {0, -120}, {10, 10});
            GameObject* liZi = GameObject::createUI("LiZi", root);
            chestnut = liZi->addComponent<Lv2LiZiCtrl>();
            // Placed well away from MovePos, so that the pull has a distance to cover and a test
            // can catch the chestnut halfway.
            display = element("Display", liZi, {-380, -220}, {682, 616});
            GameObject* gouSlot = element("GouSlot", display, {205, 194}, {10, 10});
            GameObject* gouPos = element("GouPos", display, {320, 220}, {10, 10});
            GameObject* outer1 = element("JuSlot1Outer", display, {-15, 79}, {10, 10});
            GameObject* juSlot = sawSlot("JuSlot", outer1, {0, 0});
            GameObject* juMove = element("JuMove", display, {-15, -242}, {10, 10});
            GameObject* shell = GameObject::createUI("CiKe", display);
            GameObject* left = element("Left", shell, {-100, 0}, {200, 400});
            shellRight = element("Right", shell, {100, 0}, {200, 400});
            auto* open = shell->addComponent<CutOpen>();
            open->left = left;
            open->right = shellRight;
            GameObject* x1 = element("XuXian1", display, {-15, -80}, {20, 320});
            GameObject* x2 = element("XuXian2", display, {-97, -130}, {120, 160});
            GameObject* top = element("ArchTop", display, {-97, -55}, {10, 10});
            GameObject* rightFoot = element("RightFoot", display, {-46, -207}, {10, 10});
            // The outer object carries the travel and the slot inside it the shake. Each motion
            // has its own transform, so the two add up instead of overwriting each other.
            GameObject* outer21 = element("JuSlot2_1Outer", display, {-147, -185}, {10, 10});
            outer21->addComponent<UIMovePath>()->posArray = {Handle<GameObject>(top)};
            outer21->getComponent<UIMovePath>()->timeArray = {4.0f};
            GameObject* slot21 = sawSlot("JuSlot2_1", outer21, {0, 0});
            // The way down begins at (-97, -55), the very point where the way up ends and where
            // JuSlot2_3 lies. The saw can change slots at the top without a jump only while these
            // three positions agree.
            GameObject* outer22 = element("JuSlot2_2Outer", display, {-97, -55}, {10, 10});
            outer22->addComponent<UIMovePath>()->posArray = {Handle<GameObject>(rightFoot)};
            outer22->getComponent<UIMovePath>()->timeArray = {4.0f};
            GameObject* slot22 = sawSlot("JuSlot2_2", outer22, {0, 0});
            GameObject* slot23 = element("JuSlot2_3", display, {-97, -55}, {10, 10});
            piece = element("Ke2", display, {-97, -130}, {120, 160});
            pieceFall = element("KeFall", display, {-97, -420}, {10, 10});
            GameObject* flesh = element("GuoRou", display, {-97, -130}, {120, 160});
            GameObject* frame = element("JiaZi", display, {0, 0}, {682, 616});
            GameObject* cushions = element("ZuoDian", display, {134, -101}, {220, 176});
            // These names are repeated as the seat buttons' valueName, which is how a button
            // points to its cushion, so both lists must change together. Alpha 0 means no cushion
            // shows before a pick.
            for (const char* name : {"ZuoDian_Red", "ZuoDian_Leaf", "ZuoDian_Cloud"})
                look::setAlpha(element(name, cushions, {0, 0}, {220, 176}), 0);
            auto* changer = cushions->addComponent<ChangeDisplayManager>();
            changer->content = cushions;

            strip = element("UIView", root, {620, 0}, {170, 820});
            auto* stripView = strip->addComponent<ViewDisplay>();
            stripView->UseStartPos = false;
            GameObject* slot1 = element("Slot1", strip, {0, 200}, {124, 124});
            GameObject* slot2 = element("Slot2", strip, {0, 70}, {124, 124});
            GameObject* slot3 = element("Slot3", strip, {0, -60}, {124, 124});
            GameObject* slot4 = element("Slot4", strip, {0, -190}, {124, 124});
            hook = element("GouZiUI", slot1, {0, 0}, {112, 112});
            auto* hookItem = hook->addComponent<DragItem>();
            hookItem->MarkWhenCall = true;
            element("Mark", hook, {40, -40}, {60, 60});
            saw1 = saw("Ju1", slot2);
            saw2 = saw("Ju2", slot2);
            // Both saws lie on the same spot of Slot2. The second is made invisible and deaf to
            // the finger so that it does not cover the first; Ju2Ready later swaps them.
            look::setAlpha(saw2, 0);
            look::setTouchable(saw2, false);
            // The spoon and the frame are plain waiting tools here. The tests only ask whether
            // their turn has come, through isPlaying(), and report the end of their games
            // themselves.
            spoon = waitingTool("ShaoZi", slot3);
            frameTool = waitingTool("JiaZiTool", slot4);

            seats = element("Class2View", root, {540, 0}, {360, 820});
            auto* seatView = seats->addComponent<ViewDisplay>();
            seatView->UseStartPos = false;
            GameObject* group = GameObject::createUI("group_seats", seats);
            const char* names[] = {"ZuoDian_Red", "ZuoDian_Leaf", "ZuoDian_Cloud"};
            for (int k = 0; k < 3; ++k) {
                // The buttons stand at y 240, 0 and -240. At 160 units high they leave gaps of 80,
                // so no card overlaps another.
                GameObject* b = element("Seat_" + std::to_string(k), group, {0, 240.0f - 240 * k}, {200, 160});
                b->addComponent<GameObjectInfo>()->valueName = names[k];
                seatButtons.push_back(b);
            }
            finishBtn = element("FinishBtn", seats, {0, -400}, {200, 110});
            auto* pop = finishBtn->addComponent<ViewItemDisplay>();
            // The done button must stay away until a cushion is picked, and the tests read its
            // isShowing() to check that.
            pop->HideAtStart = true;

            GameObject* digView = element("DigView", root, {0, 0}, {900, 700});
            auto* digPanel = digView->addComponent<ViewDisplay>();
            digPanel->UseStartPos = false;
            // The tests watch this child rather than DigView itself, because shown() judges a
            // panel by its elements.
            element("Frame", digView, {0, 0}, {900, 700});
            dig = digView->addComponent<Lv2WaGame>();

            // Two lines of dialogue here mean two taps in talkThrough(). A third line would need a
            // third tap, or the finish would not arrive.
            plotEnd = kit::dialoguePanel("PlotEnd", root, {{"start/spirit_wave_1", {-520, -250}, {360, 440}, 10}},
                                         {{0, "Lv4.PlotEnd.T1"}, {0, "Lv4.PlotEnd.T2"}});

            GameObject* logic = GameObject::create("Logic");
            level = logic->addComponent<Lv2GameManager>();
            level->jingLing = spirit;
            level->posOutScreen = out;
            level->posInScreen = in;
            level->jingLingInScreenPos = talk;
            level->mainCanvas = root;
            level->liZiCtrl = chestnut;
            level->UIView = stripView;
            level->Class2View = seatView;
            level->gouZiUI = hookItem;
            level->ju1 = saw1;
            level->ju2 = saw2;
            level->shaoZi = &spoon->gameObject();
            level->JiaZi = &frameTool->gameObject();
            level->zuoDianParent = cushions;
            level->plotEnd = plotEnd;

            chestnut->display = display;
            chestnut->movePos = movePos;
            chestnut->guoRou = flesh;
            chestnut->gouSlot = gouSlot;
            chestnut->gouPos = gouPos;
            chestnut->bjScaleCtrl = zoom;
            chestnut->bjScaleCtrl2 = settle;
            chestnut->jingLing1 = spirit;
            chestnut->juZi1 = saw1->getComponent<DragItem>();
            chestnut->juZi2 = saw2->getComponent<DragItem>();
            chestnut->juSlot = juSlot;
            chestnut->juSlot1Outer = outer1;
            chestnut->juMovePos = juMove;
            chestnut->ciKe = open;
            chestnut->xuXian1 = x1;
            chestnut->xuXian2 = x2;
            // One sawdust for each cut: the first for the shell, the second for the left side of
            // the door and the third for the right side.
            chestnut->liZi1 = sawdust("LiZi1", display);
            chestnut->liZi2 = sawdust("LiZi2", display);
            chestnut->liZi3 = sawdust("LiZi3", display);
            chestnut->juSlot2_1 = slot21;
            chestnut->juSlot2_2 = slot22;
            chestnut->juSlot2_3 = slot23;
            chestnut->juSlot2_1Outer = outer21;
            chestnut->juSlot2_2Outer = outer22;
            chestnut->ke2 = piece;
            chestnut->keMovePos = pieceFall;
            chestnut->jiaZi = frame;
            chestnut->chagneDisplayManager = changer;
            chestnut->finishBtn = pop;
        });
        // Start-up has to be over before a test looks. The spirit, for one, is created at (0, 0),
        // yet the first test expects it off screen before sending anything.
        frame(2);
        run(1.0f);
    }

    void send(const char* step) { MyMessage::SendMessageOneTime(&level->gameObject(), step); }
    // Counting log lines shows repeats as well as absence. Tests send a step twice and expect 1
    // here, so a step that is turned away must not be logged.
    static int steps(const std::string& step) { return static_cast<int>(log::count("Lv4 step " + step)); }
    // World positions are compared because the two objects often have different parents. Depth is
    // ignored, and the factor 100 brings the result to the units used in the layout: an offset of
    // (0.03, 0.04) gives 0.05, or 5 units.
    static float distance(const GameObject* a, const GameObject* b) {
        const Vec3 d = a->transform().position() - b->transform().position();
        return std::sqrt(d.x * d.x + d.y * d.y) * 100;  // UI units
    }
    // On screen: opaque and not shrunk away (a panel's elements scale out).
    static bool shown(const GameObject* o) { return alphaOf(o) > 0.5f && o->transform().localScale().x > 0.5f; }
    DragItem* item(GameObject* o) const { return o->getComponent<DragItem>(); }
    // Taps through the closing dialogue (two bubbles) until its finish arrives.
    void talkThrough() {
        GameObject* next = plotEnd->gameObject().find("nextBtn");
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks
        // after the call still run and may fail as well.
        ASSERT_NE(next, nullptr);
        run(3.0f);
        tap(next);
        run(2.5f);
        tap(next);
        run(4.0f);
    }
    // The seat choice open, as after the frame.
    void openSeats() {
        // Jumps straight to the message that ends the frame's game, with none of the earlier tools
        // played. The 3 s cover the frame's appearance, the strip's leaving and the arrival of the
        // cushions.
        send("JiaZiGameOver");
        run(3.0f);
    }
};

TEST_F(Lv4Rig, TheSpiritFliesInAndTheHookIsLiveOnlyOnceTheStripShows) {
    EXPECT_LT(distance(spirit, level->posOutScreen.get()), 1.0f) << "waits off screen";
    send("Play");
    // The repeat comes with no frame in between, so the step must be marked as taken at once and
    // not when its flight ends.
    send("Play");
    run(2.2f);
    EXPECT_LT(distance(spirit, level->posInScreen.get()), 1.0f) << "its path brings it in";
    EXPECT_EQ(steps("Play"), 1);
    EXPECT_FALSE(item(hook)->isActive) << "nothing to hook while the spirit talks";
    send("Plot1Finish");
    send("Plot1Finish");
    run(1.5f);
    EXPECT_TRUE(item(hook)->isActive) << "no step plays the hook: the strip's showing makes it live";
    EXPECT_FALSE(item(saw1)->isActive) << "the saw waits for the chestnut";
    EXPECT_EQ(steps("Plot1Finish"), 1);
}

// Times count from ActionStart: the hook hangs at 0.2 s, the spirit holds the chestnut at 0.7 s,
// the pull is still going at 2.7 s and is over by 4.9 s. The controller's end then reaches the
// manager as GouZiGameOver, which is logged once, and by then the first saw is live. The line, the
// tick and the spirit's exit are checked last, at 7.4 s.
TEST_F(Lv4Rig, TheHookedChestnutIsPulledInByTheSpiritAndTheFirstSawComesUp) {
    send("Plot1Finish");
    run(1.0f);
    // Read before ActionStart, which hangs the hook on another parent. Read later, it would be the
    // ring and the check for the way home would prove nothing.
    GameObject* hookHome = hook->parent();
    chestnut->ActionStart(hook);
    chestnut->ActionStart(hook);  // the trigger's second report
    run(0.2f);
    EXPECT_EQ(hook->parent(), chestnut->gouSlot.get()) << "the hook hangs on the ring";
    run(0.5f);
    EXPECT_LT(distance(spirit, chestnut->gouPos.get()), 1.0f) << "the spirit takes hold";
    // The chestnut gets its new parent at the start of the pull, well before it arrives. The
    // parent therefore says nothing about arrival, and the distance is checked separately below.
    EXPECT_EQ(display->parent(), movePos);
    EXPECT_EQ(spirit->parent(), display) << "the spirit goes along with the chestnut";
    run(2.0f);
    EXPECT_GT(distance(display, movePos), 5.0f) << "still on its way in";
    EXPECT_GT(bg->transform().localScale().x, 1.01f) << "the workshop zooms";
    EXPECT_EQ(steps("GouZiGameOver"), 0);
    run(2.2f);
    EXPECT_LT(distance(display, movePos), 1.0f);
    EXPECT_EQ(steps("GouZiGameOver"), 1);
    EXPECT_EQ(hook->parent(), hookHome) << "the hook is back in its slot";
    EXPECT_TRUE(item(hook)->isFinish);
    EXPECT_TRUE(item(saw1)->isActive) << "the first saw's turn";
    run(2.5f);
    EXPECT_NEAR(alphaOf(chestnut->xuXian1.get()), 1.0f, 0.01f) << "the shell's line shows";
    EXPECT_TRUE(hook->find("Mark")->activeInHierarchy()) << "the hook's tick";
    EXPECT_LT(distance(spirit, level->posOutScreen.get()), 1.0f) << "the spirit leaves";
    EXPECT_EQ(log::count("Lv4 chestnut ActionStart"), 1u);
}

TEST_F(Lv4Rig, TheFirstSawSoundsAtOneTwoAndAHalfAndFourAndAHalfSecondsAndTheShellOpensAtSevenAndAHalf) {
    // No finger drags the saw in this test, so the item is led through its states by hand before
    // the controller is called.
    item(saw1)->Play();
    item(saw1)->DragStart();
    item(saw1)->ActionStart();  // held still, as the saw's trigger does
    // Sounds are counted over the whole test, so the cheer is compared with this earlier count and
    // must rise by exactly one.
    const int cheers = soundCount("小成功");
    const float turn0 = shellRight->transform().localEulerAngles().z;
    chestnut->JuAnimStart(saw1);
    struct Mark {
        float at;
        int sounds;
        bool opening;
    };
    // Each expected moment is caught between two marks: 0.9 and 1.1 around the first sound at 1 s,
    // 2.4 and 2.6 around 2.5 s, 4.4 and 4.6 around 4.5 s. The last pair, 7.4 and 7.7, leaves more
    // room after 7.5 s, since the shell must already have turned by over half a degree to count as
    // opening.
    const Mark marks[] = {{0.9f, 0, false}, {1.1f, 1, false}, {2.4f, 1, false}, {2.6f, 2, false},
                          {4.4f, 2, false}, {4.6f, 3, false}, {7.4f, 3, false}, {7.7f, 3, true}};
    const float t0 = Time::time();
    for (const Mark& m : marks) {
        // Each wait is worked out from the fixed start and the current time. If one run ends
        // slightly late, the next is shorter by that much, so the error does not grow from mark to
        // mark.
        run(t0 + m.at - Time::time());
        EXPECT_EQ(soundCount("锯"), m.sounds) << "at " << m.at << " s";
        const bool turning = std::fabs(shellRight->transform().localEulerAngles().z - turn0) > 0.5f;
        EXPECT_EQ(turning, m.opening) << "at " << m.at << " s";
        // Both limits are strict, so the sawdust is looked for at 2.4, 2.6, 4.4 and 4.6 s. The
        // mark at 7.4 s is left out, being the limit itself.
        if (m.at > 1.6f && m.at < 7.4f) {
            EXPECT_TRUE(chestnut->liZi1.get()->gameObject().activeSelf()) << "sawdust at " << m.at << " s";
        }
    }
    EXPECT_EQ(saw1->parent(), item(saw1)->oldParent.get()) << "the first saw goes home";
    // This brings the time to about 8.2 s, by when the first saw has been exchanged for the
    // second.
    run(0.5f);
    EXPECT_EQ(log::count("Lv4 chestnut Ju2Ready"), 1u);
    EXPECT_FLOAT_EQ(alphaOf(saw1), 0.0f) << "the first saw makes way";
    EXPECT_TRUE(blocks(saw2));
    EXPECT_FLOAT_EQ(alphaOf(saw2), 1.0f);
    EXPECT_TRUE(item(saw2)->isActive) << "the second saw can be picked up";
    EXPECT_EQ(soundCount("小成功"), cheers + 1) << "the shell is open";
    run(1.0f);
    EXPECT_LT(alphaOf(chestnut->xuXian1.get()), 0.01f) << "the shell's line goes";
}

TEST_F(Lv4Rig, TheSecondSawGoesUpTurnsAtTheTopComesDownAndTheDoorPieceFallsAway) {
    // The second saw starts invisible and untouchable, so it has to be readied first. Calling this
    // directly spares the test the whole of the first saw's sequence.
    chestnut->Ju2Ready();
    item(saw2)->DragStart();
    item(saw2)->ActionStart();
    // Taken before the animation hangs the saw on the slots, to compare with its parent at the
    // end.
    GameObject* home = item(saw2)->oldParent.get();
    chestnut->JuAnim2Start(saw2);
    chestnut->JuAnim2Start(saw2);
    run(0.3f);
    EXPECT_EQ(saw2->parent(), chestnut->juSlot2_1.get());
    // Each leg of the path takes 4 s. At 4.8 s the saw has finished the climb and is held in the
    // slot used for turning, which it has left again by 5.2 s.
    run(4.5f);  // 4.8 s
    EXPECT_EQ(saw2->parent(), chestnut->juSlot2_3.get()) << "turned round at the top";
    // Half a turn may be reported as 180 or as -180, and both are the same pose.
    EXPECT_NEAR(std::fabs(saw2->transform().localEulerAngles().y), 180.0f, 1.0f);
    run(0.4f);  // 5.2 s
    EXPECT_EQ(saw2->parent(), chestnut->juSlot2_2.get()) << "down the right side";
    EXPECT_EQ(soundCount("锯"), 1);
    EXPECT_TRUE(chestnut->liZi2.get()->gameObject().activeSelf());
    run(0.8f);  // 6.0 s
    EXPECT_EQ(soundCount("锯"), 2) << "sawing the right side";
    EXPECT_TRUE(chestnut->liZi3.get()->gameObject().activeSelf());
    EXPECT_EQ(steps("JuGameOver"), 0);
    // The step was still missing at 6.0 s and must be there by 9.2 s, when the right side has been
    // cut. The saw's return and the spoon's turn are checked at the same moment.
    run(3.2f);  // 9.2 s
    EXPECT_EQ(steps("JuGameOver"), 1);
    EXPECT_EQ(saw2->parent(), home) << "the saw goes home";
    EXPECT_TRUE(item(saw2)->isFinish);
    EXPECT_TRUE(spoon->isPlaying()) << "the spoon's turn";
    run(1.2f);
    EXPECT_LT(distance(piece, pieceFall), 1.0f) << "the door piece falls";
    EXPECT_LT(alphaOf(piece), 0.01f) << "and fades";
    EXPECT_LT(alphaOf(chestnut->xuXian2.get()), 0.01f);
    EXPECT_EQ(log::count("Lv4 chestnut JuAnim2Start"), 1u);
}

// The digging is ended by direct calls, without a finger. The path under test runs from the
// close-up to the manager's ShaoZiGameOver step, and from there to the empty doorway and the frame
// tool. After that end, Play() must no longer open the close-up.
TEST_F(Lv4Rig, TheFleshDugOutEndsTheDiggingOnceAndTheFramesTurnComes) {
    dig->Play();
    run(1.5f);
    EXPECT_TRUE(shown(dig->gameObject().find("Frame"))) << "the close-up shows";
    dig->Finish();
    dig->Finish();
    run(1.5f);
    EXPECT_EQ(steps("ShaoZiGameOver"), 1);
    EXPECT_FALSE(shown(dig->gameObject().find("Frame"))) << "the close-up goes";
    EXPECT_FLOAT_EQ(alphaOf(chestnut->guoRou.get()), 0.0f) << "the doorway is empty";
    EXPECT_TRUE(frameTool->isPlaying()) << "the frame's turn";
    dig->Play();  // a late tap on the spoon
    run(1.5f);
    EXPECT_FALSE(shown(dig->gameObject().find("Frame"))) << "no second digging";
}

TEST_F(Lv4Rig, TheFittedFrameShowsThenTheStripGoesAndTheSeatChoiceComes) {
    // The strip has to be on screen first. Otherwise the later check that it hides would pass
    // without anything having been hidden.
    send("Plot1Finish");
    run(1.5f);
    EXPECT_TRUE(shown(strip->find("Slot1")));
    send("JiaZiGameOver");
    run(0.6f);
    EXPECT_NEAR(alphaOf(chestnut->jiaZi.get()), 1.0f, 0.01f) << "the frame shows";
    EXPECT_FALSE(shown(seatButtons[0])) << "no choice yet";
    run(1.0f);
    // With the two waits above, this is 3.1 s after the message.
    run(1.5f);
    EXPECT_FALSE(shown(strip->find("Slot1"))) << "the strip hides";
    EXPECT_TRUE(shown(seatButtons[0])) << "the cushions to choose from";
    EXPECT_FALSE(finishBtn->getComponent<ViewItemDisplay>()->isShowing()) << "done only after a pick";
}

struct SeatCase {
    std::vector<int> picks;  // seat buttons tapped, in turn
    // Progress before and after the level. Finishing lifts 2 to 3, but a player who already stands
    // at 4 stays at 4.
    int passedBefore;
    std::string stored;
    int passedAfter;
};
struct Lv4Seats : Lv4Rig, ::testing::WithParamInterface<SeatCase> {};

// Runs once for each case in the table below, from the first pick to the end of the closing
// dialogue.
TEST_P(Lv4Seats, TheStoredCushionIsTheOneShowingWhenTheClosingDialogueEnds) {
    const SeatCase& c = GetParam();
    PlayerSaveData::ClearPassedLevel();
    PlayerSaveData::SetPassedLevel(c.passedBefore);
    openSeats();
    for (int k : c.picks) {
        // The pick goes through the named message with the button as its value, so the message's
        // name and the unpacking of the value are tested too. The other tests call ChangeShaFa
        // directly.
        MyMessage(&chestnut->gameObject(), "ChangeShaFa", "", Value(Handle<GameObject>(seatButtons[k]))).SendMessage();
        run(0.4f);
    }
    // After a single pick this makes 1 s in total, time enough for the done button to come out and
    // take the tap.
    run(0.6f);
    tap(finishBtn);
    // Read here and again after the dialogue, so that a store missing at the press cannot be
    // hidden by one made at the finish.
    EXPECT_EQ(SaveData::LoadLiZi(), c.stored) << "stored when done is pressed";
    run(1.0f);
    talkThrough();
    EXPECT_EQ(steps("Finish"), 1);
    EXPECT_EQ(SaveData::LoadLiZi(), c.stored) << "and still the one shown at the end";
    EXPECT_EQ(log::count(std::string(Lv2GameManager::kSeatLog) + c.stored), 1u);
    EXPECT_EQ(SaveData::GetLiZiUpdateMark(), 1);
    EXPECT_EQ(PlayerSaveData::GetPassedLevel(), c.passedAfter);
}
// The first two cases pick once. The third returns to a cushion already tried, so only the last
// pick may count, and the fourth replays the level with more progress than it gives.
INSTANTIATE_TEST_SUITE_P(Cushions, Lv4Seats,
                         ::testing::Values(SeatCase{{0}, 2, "ZuoDian_Red", 3},
                                           SeatCase{{1}, 2, "ZuoDian_Leaf", 3},
                                           SeatCase{{0, 2, 1, 2}, 2, "ZuoDian_Cloud", 3},
                                           SeatCase{{2, 1}, 4, "ZuoDian_Leaf", 4}));

TEST_F(Lv4Rig, DonePressedTwiceEndsTheLevelOnceAndLateSeatTapsChangeNothing) {
    PlayerSaveData::SetPassedLevel(2);
    openSeats();
    chestnut->ChangeShaFa(seatButtons[2]);
    // Two picks without a frame between them: the later one, the leaf, must win, and picking alone
    // must not end the level.
    chestnut->ChangeShaFa(seatButtons[1]);
    run(1.0f);
    EXPECT_EQ(log::count("Lv4 chestnut Finish"), 0u);
    tap(finishBtn);
    run(0.2f);
    // The ending is asked for three times: this second tap, the first one 0.2 s earlier and the
    // direct Finish() below. The pick of the red cushion in between must not replace the leaf.
    tap(finishBtn);
    chestnut->ChangeShaFa(seatButtons[0]);  // a tap on a card while the choice slides away
    chestnut->Finish();
    run(1.5f);
    EXPECT_EQ(log::count("Lv4 chestnut Finish"), 1u) << "one press, one ending";
    EXPECT_EQ(steps("ZuoDianFinish"), 1);
    EXPECT_FALSE(shown(seatButtons[0])) << "the choice goes away";
    EXPECT_LT(distance(spirit, level->jingLingInScreenPos.get()), 1.0f) << "the spirit comes to talk";
    talkThrough();
    // The dialogue has already brought the finish, so this extra message must add no step, no
    // second victory sound and no further progress.
    send("Finish");
    run(1.0f);
    EXPECT_EQ(steps("Finish"), 1);
    EXPECT_EQ(SaveData::LoadLiZi(), "ZuoDian_Leaf") << "the seat chosen before done";
    EXPECT_EQ(soundCount(VictoryView::kSound), 1) << "one victory";
    EXPECT_EQ(PlayerSaveData::GetPassedLevel(), 3);
}

TEST_F(Lv4Rig, DoneBeforeAnyPickDoesNothingAndTheButtonComesOnce) {
    openSeats();
    // Called directly because the button is still hidden and could not be tapped.
    chestnut->Finish();
    run(0.5f);
    EXPECT_EQ(steps("ZuoDianFinish"), 0) << "nothing chosen yet";
    EXPECT_EQ(SaveData::LoadLiZi(), "");
    chestnut->ChangeShaFa(seatButtons[1]);
    run(0.8f);
    EXPECT_TRUE(finishBtn->getComponent<ViewItemDisplay>()->isShowing());
    // Counted once the button is out, so its own sound is already included and the two further
    // picks must add none.
    const int shows = soundCount("daojuchuxian");
    chestnut->ChangeShaFa(seatButtons[2]);
    chestnut->ChangeShaFa(seatButtons[0]);
    run(0.8f);
    EXPECT_EQ(soundCount("daojuchuxian"), shows) << "the done button pops up once";
    // Further picks still change the cushion although the button stays as it is. The last pick was
    // button 0, so the red one shows.
    EXPECT_EQ(Lv2GameManager::GetActiveTranName(level->zuoDianParent.get()), "ZuoDian_Red");
}

// The seat choice is never opened, so the three cushions are still at the alpha 0 given by the rig
// when the finish arrives.
TEST_F(Lv4Rig, AFinishWithNoCushionShowingStoresNothingChosen) {
    // The manager's own end, straight from a closing dialogue with no pick.
    send("Finish");
    EXPECT_EQ(SaveData::LoadLiZi(), "");
    EXPECT_EQ(Lv2GameManager::GetActiveTranName(nullptr), "");
}

}  // namespace fltest
