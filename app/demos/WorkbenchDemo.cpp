// The workbench in the garden: every tool of the levels at work, each
// started by the child's finger and ticked off when it says it is done.
//
//   Canvas_Main
//     BG, Cloud1, Cloud2      the sky drifts (Cloud2DMoveAnim)
//     Spirit / EyeL, EyeR     pupils that follow the finger (EyeFollowMouse)
//     Cup / CupMilk           the mug the jug pours into
//     JugPresenter / JugSlot / Jug
//                             the jug flies in (ItemFlyInOut); dragged onto the
//                             cup it tilts and pours (DaoYeTi), then leaves
//     Paper / PaperTop, PaperBottom, CutStart
//                             the scissors cut along the dotted line (JianDaoCtrl)
//     Shell / Left, Right, Seam, Gift
//                             knocked by the hammer it cracks open (CutOpen)
//     SeedDish, Bowl, SeedBar the tweezers carry three seeds into the bowl
//                             (ItemCarry2 with NieZiCtrl); each seed in the bowl
//                             fills a third of the bar
//     Cloth / Stitches, SewStart
//                             the needle sews a stitch line (ZhenXianDragCtrl)
//     Leaf / Ladybird         wanders (ChongMove); a tap shoos it for a moment
//     Tray / TweezersSlot, ScissorsSlot, NeedleSlot, HammerSlot
//                             the tools at rest, each with its tick
//   Canvas_Top                the guide
//
// Workbench plays the level's part: it starts the jug, runs the scissors and
// the needle along their lines, ticks each tool off as its end message comes
// ("Workbench: ... done" in the log) and says when all five are done.
#include "app/demo_scenes.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/all.h"
#include "engine/ui/image.h"
#include "interaction/carry/ItemCarryHand.h"
#include "interaction/carry/ItemDrag2InventoryType2.h"
#include "interaction/carry/ItemInventory.h"
#include "interaction/drag/FollowMouse.h"
#include "interaction/guide/GuideBuild.h"
#include "interaction/motion/ItemFlyInOut.h"
#include "interaction/triggers/TriggerActivation.h"
#include "levels/tools/ChongMove.h"
#include "levels/tools/Cloud2DMoveAnim.h"
#include "levels/tools/CutOpen.h"
#include "levels/tools/DaoYeTi.h"
#include "levels/tools/EyeFollowMouse.h"
#include "levels/tools/JianDaoCtrl.h"
#include "levels/tools/NieZiCtrl.h"
#include "levels/tools/ZhenXianDragCtrl.h"
#include "runtime/DestroyByTime.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "runtime/touch/PointerDown.h"
#include "sound/MyPlaySound.h"
#include "ui/helpers/MyUGUI.h"
#include "ui/helpers/UiBuild.h"
#include "ui/tweens/UIMovePath.h"
#include "ui/tweens/UIPosReset.h"

#include <string>
#include <vector>

namespace fl::app {

// A snipped-off curl of paper: it drops and fades (and DestroyByTime clears it).
class FallingSnip : public Component {
    FL_COMPONENT(FallingSnip, Component)

    void start() override {
        tween::localMoveYTo(&gameObject(), transform().localPosition().y - 110, 0.9f).setEase(tween::Ease::InQuad);
        MyUGUI::Fade(&gameObject(), 0.0f, 0.5f).setDelay(0.4f);
    }
};

FL_REGISTER_COMPONENT(FallingSnip) {}

// The level's side of the workbench.
class Workbench : public Component {
    FL_COMPONENT(Workbench, Component)

    static constexpr int kTools = 5;
    static constexpr float kGlide = FollowMouse::kGlideSeconds;
    static constexpr float kCutSeconds = 1.5f;
    static constexpr float kSewSeconds = 1.5f;

    Handle<ItemFlyInOut> jug;
    Handle<DaoYeTi> pour;
    Handle<GameObject> cupMilk;
    Handle<JianDaoCtrl> scissors;
    Handle<GameObject> cutEnd;  // where the scissors' cut ends
    Handle<ui::Image> slit;     // the cut, shown as the scissors go
    Handle<GameObject> paperBottom;
    Handle<ZhenXianDragCtrl> needle;
    Handle<GameObject> stitchSpot;
    Handle<GameObject> seam;  // the shell's trigger
    Handle<GameObject> gift;
    Handle<ChongMove> ladybird;
    // The ticks: jug, scissors, tweezers, needle, shell (on the hammer's slot).
    std::vector<Handle<GameObject>> ticks;
    int done = 0;

    void start() override {
        for (const Handle<GameObject>& t : ticks)
            if (GameObject* tick = t.get()) MyUGUI::FadeImmediate(tick, 0);
        invoke("JugIn", 0.5f);
    }

    // The jug flies in and follows the child's finger to the cup.
    void JugIn() {
        if (ItemFlyInOut* presenter = jug.get()) presenter->Play();
    }
    // The stream reaches the mug: the milk rises while the jug pours.
    void PourStarted() {
        if (GameObject* milk = cupMilk.get()) MyUGUI::Fade(milk, 1.0f, pour ? pour->PouringTime() + 0.5f : 0.5f);
    }
    void Poured() { toolDone(0, "the jug has poured"); }

    // The scissors have reached the line: once they sit on it, they cut
    // along it while they snip.
    void Cut() { invoke("CutAlong", kGlide); }
    void CutAlong() {
        JianDaoCtrl* s = scissors.get();
        if (!s) return;
        s->AnimPlay();
        if (GameObject* end = cutEnd.get())
            tween::moveXTo(&s->gameObject(), end->transform().position().x, kCutSeconds).setEase(tween::Ease::Linear);
        if (ui::Image* cut = slit.get()) reveal(cut, kCutSeconds);
    }
    void CutDone() {
        if (GameObject* bottom = paperBottom.get()) {
            tween::localMoveYTo(bottom, bottom->transform().localPosition().y - 140, 0.7f).setEase(tween::Ease::InQuad);
            MyUGUI::Fade(bottom, 0.0f, 0.7f);
        }
        toolDone(1, "the scissors have cut");
    }

    void SeedsDone() { toolDone(2, "the bowl is full"); }

    // The needle is at the start of the line: it lays the stitches and runs along.
    void Sew() { invoke("SewAlong", kGlide); }
    void SewAlong() {
        ZhenXianDragCtrl* n = needle.get();
        if (!n) return;
        n->AnimPlay();
        // The stitch just laid shows from the left as the needle goes.
        if (GameObject* spot = stitchSpot.get(); spot && spot->childCount() > 0)
            if (auto* thread = spot->child(spot->childCount() - 1)->getComponent<ui::Image>()) reveal(thread, kSewSeconds);
    }
    void SewDone() { toolDone(3, "the needle has sewn"); }

    // The hammer knocks on the shell: it cracks (CutOpen opens it a moment later).
    void Knock(GameObject* hammer) {
        MyPlaySound::Play("砍");
        if (GameObject* s = seam.get())
            if (auto* trigger = s->getComponent<TriggerActivation>()) trigger->Activation(hammer);
    }
    void ShellOpen() {
        if (GameObject* g = gift.get()) {
            g->transform().setLocalScale({0.4f, 0.4f, 1});
            tween::scaleTo(g, 1.0f, 0.4f).setEase(tween::Ease::OutBack);
        }
        toolDone(4, "the shell is open");
    }

    // A tap on the ladybird: it squeaks and stops, then wanders on.
    void Shoo() {
        ChongMove* bug = ladybird.get();
        if (!bug || isInvoking("LadybirdOn")) return;
        bug->PickUp();
        invoke("LadybirdOn", 1.5f);
    }
    void LadybirdOn() {
        if (ChongMove* bug = ladybird.get()) bug->PickDown();
    }

private:
    // A line drawn from its left end to its right in `seconds`.
    static void reveal(ui::Image* line, float seconds) {
        line->fillAmount = 0;
        tween::fillTo(line, 1, seconds).setEase(tween::Ease::Linear);
    }
    void toolDone(int i, const char* what) {
        ++done;
        log::info("Workbench: {} ({} of {} done)", what, done, kTools);
        if (i < static_cast<int>(ticks.size()))
            if (GameObject* tick = ticks[static_cast<size_t>(i)].get()) {
                MyUGUI::Fade(tick, 1.0f, 0.3f);
                tick->transform().setLocalScale({0.3f, 0.3f, 1});
                tween::scaleTo(tick, 1.0f, 0.4f).setEase(tween::Ease::OutBack);
            }
        if (done == kTools) {
            log::info("Workbench: every tool is done");
            MyPlaySound::Play("成功通关");
        }
    }
};

FL_REGISTER_COMPONENT(Workbench) {
    t.op("JugIn", &Workbench::JugIn);
    t.op("PourStarted", &Workbench::PourStarted);
    t.op("Poured", &Workbench::Poured);
    t.op("Cut", &Workbench::Cut);
    t.op("CutAlong", &Workbench::CutAlong);
    t.op("CutDone", &Workbench::CutDone);
    t.op("SeedsDone", &Workbench::SeedsDone);
    t.op("Sew", &Workbench::Sew);
    t.op("SewAlong", &Workbench::SewAlong);
    t.op("SewDone", &Workbench::SewDone);
    t.op("Knock", &Workbench::Knock);
    t.op("ShellOpen", &Workbench::ShellOpen);
    t.op("Shoo", &Workbench::Shoo);
    t.op("LadybirdOn", &Workbench::LadybirdOn);
}

namespace {

constexpr const char* kBench = "Workbench";

template <typename Step>
Step* step(const std::string& name, GameObject* tool) {
    return GameObject::createUI(name, tool)->addComponent<Step>();
}

// A hidden template under `parent`.
GameObject* hiddenTemplate(GameObject* t) {
    t->setActive(false);
    return t;
}

// A line shown from the left by its fill (empty to begin with).
ui::Image* leftFilled(GameObject* o) {
    auto* line = o->getComponent<ui::Image>();
    line->imageType = ui::ImageType::Filled;
    line->fillMethod = FillMethod::Horizontal;
    line->fillOrigin = FillOrigin::Left;
    line->fillAmount = 0;
    return line;
}

// A tool resting in its slot of the tray, with its tick.
struct WorkbenchSlot {
    GameObject* slot;
    GameObject* tick;
};
WorkbenchSlot traySlot(const std::string& name, GameObject* tray, float x) {
    GameObject* s = build::picture(name + "Slot", tray, "tools/slot", {x, 0}, {200, 200});
    GameObject* tick = build::picture(name + "Tick", s, "common/tick", {80, 72}, {90, 90});
    return {s, tick};
}

// Takes the tool to `target` (within `reach` world units) with the finger: a
// press on the tool picks it up; on the target `action` goes out and, `wait`
// seconds after the glide onto it, the tool goes home to its slot. Let go
// short of the target, the tool is back in its slot at once and waits for
// the next press.
UIInteractiveManager* dragToTarget(GameObject* tool, GameObject* target, float reach, MyMessage action, float wait) {
    auto* sequence = tool->addComponent<UIInteractiveManager>();
    auto* carry = step<FollowMouse>("Carry", tool);
    carry->followStartType = FollowStartType::ClickStart;
    carry->NotCancel = true;
    carry->positionResetWhenUntouch = true;
    carry->targetPosGO = target;
    carry->targetDistance = reach;
    carry->actionMessage = std::move(action);
    carry->actionWaitTime = wait;
    step<UIPosReset>("Home", tool);
    return sequence;
}

}  // namespace

FL_DEMO_SCENE("Demo_Workbench") {
    GameObject* canvas = build::rootCanvas("Canvas_Main", 0);
    build::background("BG", canvas, "tools/bench_bg");
    auto* bench = canvas->addComponent<Workbench>();

    // The sky.
    for (auto [name, y, seconds, rightward] : {std::tuple{"Cloud1", 440.0f, 40.0f, true},
                                              std::tuple{"Cloud2", 335.0f, 55.0f, false}}) {
        GameObject* cloud = build::picture(name, canvas, "tools/cloud", {rightward ? -300.0f : 350.0f, y});
        auto* drift = cloud->addComponent<Cloud2DMoveAnim>();
        drift->durationMin = seconds * 0.9f;
        drift->durationMax = seconds * 1.1f;
        drift->Left2Right = rightward;
    }
    // A few more tools that lie about the bench.
    build::picture("Saw", canvas, "tools/saw", {520, 290}, {176, 88});
    build::picture("Shovel", canvas, "tools/shovel", {668, 236}, {80, 184});
    build::picture("Potion", canvas, "tools/potion", {-160, 236}, {84, 119});

    // The spirit watching the finger.
    GameObject* spirit = build::picture("Spirit", canvas, "tools/spirit", {-590, 205});
    for (auto [name, x] : {std::pair{"EyeL", -34.0f}, std::pair{"EyeR", 34.0f}}) {
        GameObject* eye = build::node(name, spirit, {x, -5}, {60, 68});
        GameObject* pupil = build::picture(std::string(name) + "Pupil", eye, "tools/pupil");
        auto* follow = pupil->addComponent<EyeFollowMouse>();
        follow->xMax = 12;
        follow->yMax = 14;
    }

    // The jug of milk and the mug.
    GameObject* cup = build::picture("Cup", canvas, "tools/cup", {-300, 90});
    GameObject* cupMilk = build::picture("CupMilk", cup, "tools/cup_milk");
    GameObject* presenter = build::node("JugPresenter", canvas, {}, {10, 10});
    GameObject* jugSlot = build::node("JugSlot", presenter, {-380, 390}, {170, 190});
    GameObject* jugObject = GameObject::createUI("Jug", jugSlot);
    jugObject->transform().setSizeDelta({170, 190});
    build::picture("JugBody", jugObject, "tools/jug");
    GameObject* idle = build::picture("MilkIdle", jugObject, "tools/milk_idle");
    GameObject* tilted = build::picture("MilkTilted", jugObject, "tools/milk_pour");
    // The spout turned against the jug's tilt, so the stream falls straight down.
    constexpr float kTilt = -50;
    GameObject* spout = build::node("Spout", jugObject, {73, 83}, {10, 10});
    spout->transform().setLocalEulerAngles({0, 0, -kTilt});
    GameObject* streamObject = build::picture("Stream", spout, "tools/milk_stream", {0, -75}, {34, 150});
    auto* pour = jugObject->addComponent<DaoYeTi>();
    pour->waterInsideIdleImage = idle;
    pour->waterInsidePouringImage = tilted;
    pour->waterOutsideImage = streamObject->getComponent<ui::Image>();
    pour->waterAlphaChange = 0.6f;
    pour->startMsg = MyMessage(canvas, "PourStarted", kBench);
    pour->finMsg = MyMessage(canvas, "Poured", kBench);
    pour->EditorInit();
    GameObject* pourSpot = build::node("PourSpot", canvas, {-410, 300}, {170, 190});
    GameObject* pourTilt = build::node("PourTilt", canvas, {-410, 300}, {170, 190});
    pourTilt->transform().setLocalEulerAngles({0, 0, kTilt});
    auto* fly = presenter->addComponent<ItemFlyInOut>();
    fly->startPos = build::node("JugStart", canvas, {-1150, 390}, {10, 10});
    fly->inPos = build::node("JugIn", canvas, {-380, 390}, {10, 10});
    fly->standByPos = pourSpot;
    fly->usePos = pourTilt;
    fly->outPos = build::node("JugOut", canvas, {-1150, 420}, {10, 10});
    fly->mainItemSlot = jugSlot;
    fly->mainItem = jugObject;

    // The sheet of paper and its dotted line.
    GameObject* paper = build::node("Paper", canvas, {90, 120}, {420, 180});
    build::picture("PaperTop", paper, "tools/paper_top", {0, 45});
    GameObject* paperBottom = build::picture("PaperBottom", paper, "tools/paper_bottom", {0, -45});
    GameObject* cutStart = build::node("CutStart", paper, {-250, 0}, {60, 60});
    GameObject* cutEnd = build::node("CutEnd", paper, {130, 0}, {60, 60});
    ui::Image* slit = leftFilled(build::picture("Slit", paper, "tools/cut_slit", {0, 0}, {380, 14}));

    // The walnut shell.
    GameObject* shell = build::node("Shell", canvas, {480, 110}, {200, 180});
    GameObject* gift = build::picture("Gift", shell, "tools/shell_gift", {0, 0}, {110, 110});
    GameObject* left = build::picture("Left", shell, "tools/shell_left", {-50, 0});
    GameObject* right = build::picture("Right", shell, "tools/shell_right", {50, 0});
    GameObject* seam = build::node("Seam", shell, {}, {200, 180});
    TriggerActivation::EditorInit(seam);
    auto* crack = shell->addComponent<CutOpen>();
    crack->left = left;
    crack->right = right;
    crack->finishMessage = MyMessage(canvas, "ShellOpen", kBench);

    // The seeds, the bowl and the counter under them.
    GameObject* dish = build::picture("SeedDish", canvas, "tools/seed_dish", {-590, -110});
    auto* seeds = dish->addComponent<ItemInventory>();
    seeds->itemCountMax = 3;
    seeds->itemCount = 3;
    for (int i = 0; i < 3; ++i)
        seeds->displayArray.emplace_back(
            build::picture("DishSeed" + std::to_string(i + 1), dish, "tools/seed", {-50.0f + 50 * i, 4}, {40, 52}));
    constexpr Vec2 kBowl{-320, -120}, kBar{-455, -248};
    GameObject* bowl = build::picture("Bowl", canvas, "tools/bowl", kBowl);
    build::picture("SeedBar", canvas, "tools/bar_back", kBar, {340, 56});
    auto* filled = bowl->addComponent<ItemInventory>();
    filled->itemCountMax = 3;
    for (int i = 0; i < 3; ++i) {
        // A seed in the bowl and its third of the counter show together.
        GameObject* share = build::node("BowlShare" + std::to_string(i + 1), canvas, {}, {10, 10});
        const float k = static_cast<float>(i - 1);
        build::picture("BowlSeed" + std::to_string(i + 1), share, "tools/seed", kBowl + Vec2{48 * k, 30 + (i == 1 ? 8.0f : 0.0f)},
                       {40, 52});
        build::picture("BarPiece" + std::to_string(i + 1), share, "tools/bar_segment", kBar + Vec2{106 * k, 0}, {100, 40});
        filled->displayArray.emplace_back(share);
    }

    // The cloth and its chalk line.
    GameObject* cloth = build::picture("Cloth", canvas, "tools/cloth", {200, -120});
    GameObject* stitchSpot = build::node("StitchSpot", cloth, {0, 3}, {360, 24});
    GameObject* sewStart = build::node("SewStart", cloth, {-270, 3}, {60, 60});
    GameObject* sewEnd = build::node("SewEnd", cloth, {90, 3}, {60, 60});
    GameObject* stitches = hiddenTemplate(build::picture("Stitches", cloth, "tools/stitches", {}, {360, 24}));
    leftFilled(stitches);

    // The ladybird on its leaf.
    GameObject* leaf = build::picture("Leaf", canvas, "tools/leaf", {570, -120});
    GameObject* bug = build::node("Ladybird", leaf, {0, 4}, {90, 80});
    GameObject* shadow = build::picture("LadybirdShadow", bug, "tools/ladybird_shadow", {0, -30});
    GameObject* body = build::picture("LadybirdBody", bug, "tools/ladybird");
    auto* crawl = bug->addComponent<ChongMove>();
    crawl->OffsetX = 55;
    crawl->OffsetY = 10;
    crawl->timeMin = 2.5f;
    crawl->timeMax = 4;
    crawl->shadow = shadow;
    body->addComponent<PointerDown>()->trigger.addListener([b = Handle<Workbench>(bench)] {
        if (Workbench* w = b.get()) w->Shoo();
    });

    // The tray of tools.
    GameObject* tray = build::picture("Tray", canvas, "tools/tray", {0, -410}, {1160, 190});

    // The tweezers: pressed, they follow the finger; over the dish they
    // pinch a seed, over the bowl they let it go.
    WorkbenchSlot tw = traySlot("Tweezers", tray, -420);
    // The tweezers' origin is at their tips (where they pick); lifted, they
    // go back to their rest, low in the slot.
    GameObject* rest = build::node("TweezersRest", tw.slot, {0, -80}, {10, 10});
    GameObject* hand = build::node("Tweezers", rest, {}, {90, 40});
    GameObject* grip = build::node("TweezersGrip", hand, {0, 110}, {110, 220});
    grip->addComponent<ui::Image>()->color = Color{1, 1, 1, 0};  // takes the press on the whole tweezers
    auto* pinch = hand->addComponent<NieZiCtrl>();
    for (auto [name, x, sprite] : {std::tuple{"ArmRight", 26.0f, "tools/tweezers_arm_right"},
                                   std::tuple{"ArmLeft", -26.0f, "tools/tweezers_arm_left"}}) {
        GameObject* pivot = build::node(name, hand, {x, 196}, {10, 10});
        build::picture(std::string(name) + "Picture", pivot, sprite, {-x * 0.25f, -98}, {60, 200});
        (x > 0 ? pinch->n0 : pinch->n1) = pivot;
    }
    GameObject* held = build::picture("HeldSeed", hand, "tools/seed", {0, 18}, {40, 52});
    hand->addComponent<ItemCarryHand>()->DisplayGoods = held;
    auto* carrying = canvas->addComponent<ItemDrag2InventoryType2>();
    carrying->StartInvs = {Handle<GameObject>(dish)};
    carrying->EndInvs = {Handle<GameObject>(bowl)};
    carrying->Hand = hand;
    carrying->finishMessage = MyMessage(canvas, "SeedsDone", kBench);
    carrying->EditorInit();

    // The scissors: onto the start of the dotted line, then along it.
    WorkbenchSlot sc = traySlot("Scissors", tray, -140);
    GameObject* scissorsObject = build::node("Scissors", sc.slot, {}, {200, 200});
    GameObject* lower = build::picture("BladeLower", scissorsObject, "tools/scissors_lower", {}, {200, 200});
    GameObject* upper = build::picture("BladeUpper", scissorsObject, "tools/scissors_upper", {}, {200, 200});
    build::picture("Pivot", scissorsObject, "tools/scissors_pivot", {}, {36, 36});
    GameObject* snipAt = build::node("SnipAt", scissorsObject, {70, 0}, {10, 10});
    GameObject* snip = hiddenTemplate(build::picture("Snip", canvas, "tools/snip", {}, {48, 48}));
    snip->addComponent<FallingSnip>();
    snip->addComponent<DestroyByTime>()->time = 1.2f;
    auto* cut = scissorsObject->addComponent<JianDaoCtrl>();
    cut->item1 = lower;
    cut->item2 = upper;
    cut->prefab = snip;
    cut->exportPos = snipAt;
    cut->finMsg = MyMessage(canvas, "CutDone", kBench);
    dragToTarget(scissorsObject, cutStart, 1.6f, MyMessage(canvas, "Cut", kBench),
                 Workbench::kCutSeconds + 0.4f);

    // The needle: onto the start of the chalk line, then it sews along it.
    WorkbenchSlot nd = traySlot("Needle", tray, 140);
    GameObject* needleObject = build::picture("Needle", nd.slot, "tools/needle", {}, {180, 108});
    auto* path = needleObject->addComponent<UIMovePath>();
    path->posArray = {Handle<GameObject>(sewEnd)};
    path->timeArray = {Workbench::kSewSeconds};
    path->finMsg = MyMessage(canvas, "SewDone", kBench);
    auto* sew = needleObject->addComponent<ZhenXianDragCtrl>();
    sew->prefab = stitches;
    sew->exportPos = stitchSpot;
    sew->movePath = path;
    dragToTarget(needleObject, sewStart, 1.6f, MyMessage(canvas, "Sew", kBench), Workbench::kSewSeconds + 0.3f);

    // The hammer: one knock on the shell.
    WorkbenchSlot hm = traySlot("Hammer", tray, 420);
    GameObject* hammer = build::picture("Hammer", hm.slot, "tools/hammer", {}, {150, 150});
    dragToTarget(hammer, shell, 1.8f, MyMessage(canvas, "Knock", kBench, Value(Handle<GameObject>(hammer))), 0.4f);

    GameObject* jugTick = build::picture("JugTick", cup, "common/tick", {80, 60}, {90, 90});
    bench->jug = fly;
    bench->pour = pour;
    bench->cupMilk = cupMilk;
    bench->scissors = cut;
    bench->cutEnd = cutEnd;
    bench->slit = slit;
    bench->paperBottom = paperBottom;
    bench->needle = sew;
    bench->stitchSpot = stitchSpot;
    bench->seam = seam;
    bench->gift = gift;
    bench->ladybird = crawl;
    bench->ticks = {Handle<GameObject>(jugTick), Handle<GameObject>(sc.tick), Handle<GameObject>(tw.tick),
                    Handle<GameObject>(nd.tick), Handle<GameObject>(hm.tick)};
    MyUGUI::FadeImmediate(cupMilk, 0);

    GameObject* top = build::rootCanvas("Canvas_Top", 50);
    buildGuide(top);
}

}  // namespace fl::app
