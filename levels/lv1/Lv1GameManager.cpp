/*
 * Drives the scene as a chain of small operations. Each one logs its name, advances or ticks the
 * current tool, and starts the next tool, mini-game or dialogue; the end of that part then calls
 * the next operation. Pauses go through kit::after, and the parts are held by handles that are
 * checked where this code uses them directly, so a part that is not set is passed over. Only
 * Finish and ToNextPart guard against a second call; the other steps would run again.
 */
#include "levels/lv1/Lv1GameManager.h"

#include "effects/ParticleManager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/move.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "levels/lv1/Lv1BianDanGame.h"
#include "levels/lv1/Lv1FinishPlot.h"
#include "levels/lv1/Lv1JingLing1Ctrl.h"
#include "levels/lv1/Lv1ShengZiGame.h"
#include "levels/lv1/Lv1XiGuaCtrl.h"
#include "levels/kit/After.h"
#include "levels/kit/SceneEmitter.h"
#include "levels/kit/ShowView.h"
#include "levels/kit/ToolCalls.h"
#include "runtime/SceneChange.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "sound/MyPlaySound.h"
#include "ui/dialogue/PlotDialogueDisplayCreater.h"
#include "ui/helpers/MyUGUI.h"
#include "ui/results/VictoryView.h"

namespace fl {

// Messages find the steps by these strings. Play, for example, sends "ShowUI" by name, so a
// renamed operation must be changed at its senders too.
FL_REGISTER_COMPONENT(Lv1GameManager) {
    t.op("Play", &Lv1GameManager::Play);
    t.op("ShowUI", &Lv1GameManager::ShowUI);
    t.op("ShowShuQin", &Lv1GameManager::ShowShuQin);
    t.op("ShuQinBtnClick", &Lv1GameManager::ShuQinBtnClick);
    t.op("JianDaoGameOver", &Lv1GameManager::JianDaoGameOver);
    t.op("ShowPanZi", &Lv1GameManager::ShowPanZi);
    t.op("PanZiGameOver", &Lv1GameManager::PanZiGameOver);
    t.op("ShengZiGameStart", &Lv1GameManager::ShengZiGameStart);
    t.op("ShengZiGameOver", &Lv1GameManager::ShengZiGameOver);
    t.op("BianDanGameStart", &Lv1GameManager::BianDanGameStart);
    t.op("BianDanGameOver", &Lv1GameManager::BianDanGameOver);
    t.op("Finish", &Lv1GameManager::Finish);
    t.op("ToNextPart", &Lv1GameManager::ToNextPart);
    t.op("PlayTest", &Lv1GameManager::PlayTest);
}

namespace {

using kit::after;

using kit::play;
using kit::playNext;
using kit::showMark;

// Each step the level takes, in the log (play-throughs follow them).
void step(const char* name) { log::info("Lv1 step {}", name); }

}  // namespace

void Lv1GameManager::start() {
    // By then the victory view listens to its own next button (to the map);
    // this scene leads on to its second part instead, and only there.
    after(this, kRewireDelay, [](Lv1GameManager& l) { l.rewireVictory(); });
}

// Takes over the victory panel's next button. It needs the panel to exist already, which is why
// start() calls it after a short delay; without a panel or button it logs an error and leaves
// things as they are.
void Lv1GameManager::rewireVictory() {
    VictoryView* view = VictoryView::Instance.get();
    ui::Button* next = view ? view->nextBtn.get() : nullptr;
    if (!next) {
        log::error("Lv1: there is no victory view with a next button to lead to {}", kNextScene);
        return;
    }
    // The earlier listeners must go first, or one press would run them as well as ToNextPart.
    next->onClick.removeAllListeners();
    // The button keeps this callback, so it holds a handle and not a bare pointer: a press after
    // the level is gone does nothing.
    next->onClick.addListener([self = Handle<Lv1GameManager>(this)] {
        if (Lv1GameManager* l = self.get()) l->ToNextPart();
    });
}

void Lv1GameManager::showStrip(bool show) { kit::showView(uiView.get(), show); }

// Sends the first spirit in and opens the first dialogue 4.2 s later. The dialogue's end leads to
// ShowUI.
void Lv1GameManager::Play() {
    step("Play");
    if (Lv1JingLing1Ctrl* spirit = jingLing1Ctrl.get()) spirit->MoveIn();
    after(this, kPlot1Delay, [](Lv1GameManager& l) {
        if (PlotDialogueDisplayCreater* plot = l.plot1.get()) {
            // The end message is set before the dialogue plays, so that it is in place whenever
            // the dialogue finishes.
            plot->finMsg = MyMessage(&l.gameObject(), "ShowUI");
            plot->Play();
        }
        if (ui::Canvas* canvas = l.mainCanvas.get()) canvas->sortingOrder = 0;
    });
}

void Lv1GameManager::ShowUI() {
    step("ShowUI");
    showStrip(true);
}

// Moves the harp tool on and has the spirit show the harp. The arrows to trace follow after 2 s,
// when the spirit's own harp fade should not be cut short by changing kHarpTraceDelay alone.
void Lv1GameManager::ShowShuQin() {
    step("ShowShuQin");
    playNext(shuQinUI);
    if (Lv1JingLing1Ctrl* spirit = jingLing1Ctrl.get()) spirit->ShowShuQin();
    after(this, kHarpTraceDelay, [](Lv1GameManager& l) {
        if (Lv1JingLing1Ctrl* spirit = l.jingLing1Ctrl.get()) spirit->ShowShuQinBtn();
    });
}

void Lv1GameManager::ShuQinBtnClick() {
    step("ShuQinBtnClick");
    kit::playEmitter(shuQinParticle.get());
    // The notes are all queued now with growing delays: 0, 1 and 2 s.
    for (int i = 0; i < kHarpNotes; ++i) MyPlaySound::Play(kHarpSound, kHarpNoteInterval * static_cast<float>(i));
    // Both timers count from the click, not from each other. The tick and the second spirit's move
    // come at 3 s, after the last note has started; the move takes 0.5 s, so it ends at about 3.5
    // s, just as the second dialogue and the scissors begin.
    after(this, kMarkDelay, [](Lv1GameManager& l) {
        if (UIInteractiveManager* harp = l.shuQinUI.get()) {
            // With a spirit the tick is given its position; without one the plain form is used.
            Lv1JingLing1Ctrl* spirit = l.jingLing1Ctrl.get();
            spirit ? harp->ShowMark(spirit->transform().position()) : harp->ShowMark();
        }
        if (GameObject* second = l.jingLing2.get(); second && l.jingLing2MovePos)
            tween::moveTo(second, l.jingLing2MovePos.get()->transform().position(), kSpiritMoveSeconds);
    });
    after(this, kScissorsDelay, [](Lv1GameManager& l) {
        if (PlotDialogueDisplayCreater* plot = l.plot2.get()) plot->Play();
        play(l.jianDaoUI);
    });
}

void Lv1GameManager::JianDaoGameOver() {
    step("JianDaoGameOver");
    if (Lv1XiGuaCtrl* melon = xiGuaCtrl.get())
        if (ParticleManager* particles = ParticleManager::Instance()) particles->Success(&melon->gameObject());
    MyPlaySound::SmallSuccess();
    play(panZiUI);
}

// The tray, rope and pole tools share a pattern: `play` when their turn comes, `playNext` when
// their game starts, and `showMark` only when that game is over.
void Lv1GameManager::ShowPanZi() {
    step("ShowPanZi");
    playNext(panZiUI);
    if (Lv1XiGuaCtrl* melon = xiGuaCtrl.get()) melon->ShowPanZi();
}

void Lv1GameManager::PanZiGameOver() {
    step("PanZiGameOver");
    showMark(panZiUI);
    play(shengZiUI);
}

// Starts the rope game. The tool gets its tick later, in ShengZiGameOver.
void Lv1GameManager::ShengZiGameStart() {
    step("ShengZiGameStart");
    playNext(shengZiUI);
    if (Lv1ShengZiGame* ropes = shengZiGame.get()) ropes->Play();
}

// Ticks the rope tool, updates the melon's ropes and gives the pole tool its turn.
void Lv1GameManager::ShengZiGameOver() {
    step("ShengZiGameOver");
    showMark(shengZiUI);
    if (Lv1XiGuaCtrl* melon = xiGuaCtrl.get()) melon->ShowShengZiFangXia();
    play(gunZiUI);
}

// Opens the pole close-up and hides the tool strip. No later step in the chain shows the strip
// again.
void Lv1GameManager::BianDanGameStart() {
    step("BianDanGameStart");
    playNext(gunZiUI);
    if (Lv1BianDanGame* pole = bianDanGame.get()) pole->Play();
    showStrip(false);
}

// Swaps the melon's look to ropes and pole, then leaves 3 s before the closing scene. The
// mini-game has already waited 1 s before calling this, so the scene starts about 4 s after the
// pole went through.
void Lv1GameManager::BianDanGameOver() {
    step("BianDanGameOver");
    if (Lv1XiGuaCtrl* melon = xiGuaCtrl.get()) {
        melon->ShowShengZiNaQi();
        melon->ShowBianDan();
    }
    showMark(gunZiUI);
    after(this, kFinishPlotDelay, [](Lv1GameManager& l) {
        if (Lv1FinishPlot* plot = l.finishPlot.get()) plot->Play();
    });
}

// The closing plot calls this as the carrying begins, so the victory panel is asked for while the
// plot is still moving.
void Lv1GameManager::Finish() {
    if (m_finished) return;
    m_finished = true;
    step("Finish");
    if (VictoryView* view = VictoryView::Instance.get()) view->Victory();
}

void Lv1GameManager::ToNextPart() {
    // Several quick presses of the next button must load the scene only once.
    if (m_leaving) return;
    m_leaving = true;
    step("ToNextPart");
    scene_change::load(kNextScene);
}

// Puts the spirit straight at its end place and shows the strip. The first dialogue is not played,
// so the strip cannot wait for its end message.
void Lv1GameManager::PlayTest() {
    step("PlayTest");
    if (Lv1JingLing1Ctrl* spirit = jingLing1Ctrl.get()) spirit->MoveInTest();
    showStrip(true);
}

// Points the clone's handles at the clone's own parts. A new handle field needs a line here as
// well, or a clone would keep the reference it was copied with.
void Lv1GameManager::remapAfterClone(const CloneMap& map) {
    jingLing1Ctrl = map.remap(jingLing1Ctrl);
    uiView = map.remap(uiView);
    xiGuaCtrl = map.remap(xiGuaCtrl);
    bianDanGame = map.remap(bianDanGame);
    shengZiGame = map.remap(shengZiGame);
    plot1 = map.remap(plot1);
    plot2 = map.remap(plot2);
    jingLing2 = map.remap(jingLing2);
    jingLing2MovePos = map.remap(jingLing2MovePos);
    finishPlot = map.remap(finishPlot);
    shuQinUI = map.remap(shuQinUI);
    jianDaoUI = map.remap(jianDaoUI);
    panZiUI = map.remap(panZiUI);
    shengZiUI = map.remap(shengZiUI);
    gunZiUI = map.remap(gunZiUI);
    mainCanvas = map.remap(mainCanvas);
    shuQinParticle = map.remap(shuQinParticle);
}

}  // namespace fl
