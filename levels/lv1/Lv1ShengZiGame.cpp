/*
 * Runs the rope close-up as a chain of small steps, left side first, then right. Some links are
 * timers set with after(), the others are messages: a finished hook drag calls ShowLeftBtn or
 * ShowRightBtn (wired in Lv1Scene.cpp), a finished trace calls ShowLeftJie or ShowRightJie (wired
 * in start). Each step starts just the next one, so a handle left empty can stop the chain where
 * the child's action was to carry it on. Finish closes the view and reports to Lv1GameManager.
 */
#include "levels/lv1/Lv1ShengZiGame.h"

#include "effects/ParticleManager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "interaction/buttons/ArrowOrbitBtn.h"
#include "interaction/change/RepeatedlyDragItemToChange.h"
#include "levels/lv1/Lv1GameManager.h"
#include "levels/kit/After.h"
#include "sound/MyPlaySound.h"
#include "ui/helpers/MyUGUI.h"
#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"

namespace fl {

// The scene and the traces reach these steps by name, so a renamed op has to be renamed in their
// MyMessage too.
FL_REGISTER_COMPONENT(Lv1ShengZiGame) {
    t.op("Play", &Lv1ShengZiGame::Play);
    t.op("ShowLeftGou", &Lv1ShengZiGame::ShowLeftGou);
    t.op("ShowLeftBtn", &Lv1ShengZiGame::ShowLeftBtn);
    t.op("ShowLeftJie", &Lv1ShengZiGame::ShowLeftJie);
    t.op("ShowRightGou", &Lv1ShengZiGame::ShowRightGou);
    t.op("ShowRightBtn", &Lv1ShengZiGame::ShowRightBtn);
    t.op("ShowRightJie", &Lv1ShengZiGame::ShowRightJie);
    t.op("Finish", &Lv1ShengZiGame::Finish);
}

using kit::after;

// Both traces begin transparent and deaf, so neither can be drawn before showTrace wakes it. Their
// finish messages are set here because the scene builds them with an empty one.
void Lv1ShengZiGame::start() {
    for (ArrowOrbitBtn* trace : {leftBtn.get(), rightBtn.get()}) {
        if (!trace) continue;
        MyUGUI::FadeImmediate(&trace->gameObject(), 0);
        MyUGUI::Ray(&trace->gameObject(), false);
    }
    if (ArrowOrbitBtn* trace = leftBtn.get()) trace->finishMessage = MyMessage(&gameObject(), "ShowLeftJie");
    if (ArrowOrbitBtn* trace = rightBtn.get()) trace->finishMessage = MyMessage(&gameObject(), "ShowRightJie");
}

void Lv1ShengZiGame::Play() {
    if (auto* view = gameObject().getComponent<ViewDisplay>()) view->Show();
    after(this, kHookDelay, [](Lv1ShengZiGame& g) { g.ShowLeftGou(); });
}

void Lv1ShengZiGame::ShowLeftGou() {
    log::info("Lv1 rope {}", "ShowLeftGou");
    if (ViewItemDisplay* hook = leftGouView.get()) hook->Show();
    // The hook has half a second to appear before its drag is started; from Play that makes 1.0 +
    // 0.5 = 1.5 s.
    after(this, kDragDelay, [](Lv1ShengZiGame& g) {
        if (RepeatedlyDragItemToChange* drag = g.leftGouDrag.get()) drag->Play();
    });
}

void Lv1ShengZiGame::showTrace(ArrowOrbitBtn* trace) {
    if (!trace) return;
    MyUGUI::FadeWithRay(&trace->gameObject(), 1.0f, kFadeSeconds);
    // The trace hears the finger only once it is played.
    trace->Play();
}

void Lv1ShengZiGame::ShowLeftBtn() {
    log::info("Lv1 rope {}", "ShowLeftBtn");
    after(this, kTraceDelay, [](Lv1ShengZiGame& g) { g.showTrace(g.leftBtn.get()); });
}

// Cross-fades the straight end into the knot over the same half second. The trace only marks where
// the sparkle goes; the sound plays even when all three are null.
void Lv1ShengZiGame::knot(GameObject* straight, GameObject* knotted, ArrowOrbitBtn* trace) {
    if (straight) MyUGUI::Fade(straight, 0.0f, kFadeSeconds);
    if (knotted) MyUGUI::Fade(knotted, 1.0f, kFadeSeconds);
    if (trace)
        if (ParticleManager* particles = ParticleManager::Instance()) particles->SmallSuccess(&trace->gameObject());
    MyPlaySound::SmallSuccess();
}

// Holds no flag of its own: a second report repeats the sparkle and queues ShowRightGou again,
// which isShowRightGou then turns away.
void Lv1ShengZiGame::ShowLeftJie() {
    log::info("Lv1 rope {}", "ShowLeftJie");
    knot(leftZhi.get(), leftJie.get(), leftBtn.get());
    after(this, kNextDelay, [](Lv1ShengZiGame& g) { g.ShowRightGou(); });
}

void Lv1ShengZiGame::ShowRightGou() {
    if (isShowRightGou) return;
    isShowRightGou = true;
    log::info("Lv1 rope {}", "ShowRightGou");
    if (ViewItemDisplay* hook = rightGouView.get()) hook->Show();
    after(this, kDragDelay, [](Lv1ShengZiGame& g) {
        if (RepeatedlyDragItemToChange* drag = g.rightGouDrag.get()) drag->Play();
    });
}

void Lv1ShengZiGame::ShowRightBtn() {
    log::info("Lv1 rope {}", "ShowRightBtn");
    after(this, kTraceDelay, [](Lv1ShengZiGame& g) { g.showTrace(g.rightBtn.get()); });
}

void Lv1ShengZiGame::ShowRightJie() {
    log::info("Lv1 rope {}", "ShowRightJie");
    knot(rightZhi.get(), rightJie.get(), rightBtn.get());
    after(this, kNextDelay, [](Lv1ShengZiGame& g) { g.Finish(); });
}

// The flag is set before anything else, so a repeated right knot cannot hide the views or report
// twice.
void Lv1ShengZiGame::Finish() {
    if (isFinish) return;
    isFinish = true;
    log::info("Lv1 rope {}", "Finish");
    if (auto* view = gameObject().getComponent<ViewDisplay>()) view->Hide();
    // The hooks leave with the close-up.
    for (ViewItemDisplay* hook : {leftGouView.get(), rightGouView.get()})
        if (hook) hook->Hide();
    // One more second passes after hiding starts, so the level hears of the end 2 s after the
    // right knot. The manager is looked up when the timer fires, not when it is set.
    after(this, kNextDelay, [](Lv1ShengZiGame&) {
        if (Lv1GameManager* level = Lv1GameManager::Instance()) level->ShengZiGameOver();
    });
}

// Covers the ten handles; the two flags are left alone. A new handle field needs its line here as
// well.
void Lv1ShengZiGame::remapAfterClone(const CloneMap& map) {
    leftGouView = map.remap(leftGouView);
    leftGouDrag = map.remap(leftGouDrag);
    leftBtn = map.remap(leftBtn);
    leftZhi = map.remap(leftZhi);
    leftJie = map.remap(leftJie);
    rightGouView = map.remap(rightGouView);
    rightGouDrag = map.remap(rightGouDrag);
    rightBtn = map.remap(rightBtn);
    rightZhi = map.remap(rightZhi);
    rightJie = map.remap(rightJie);
}

}  // namespace fl
