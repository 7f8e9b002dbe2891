/*
 * Runs the scene as a chain of steps that hand on to one another through messages and timers. The
 * objects wired in Lv5Scene.cpp send Play and report the chopped stalks, the basket tap and the
 * full basket, while each dialogue's finMsg names the step after it. The m_steps record turns
 * repeats away, and isJuAllFinish and hasRun refuse the gathering steps when they come out of
 * order.
 */
#include "levels/lv5/Lv5GameManager.h"

#include "effects/ParticleManager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "interaction/change/RepeatedlyDragItemToChange.h"
#include "interaction/drag/DragItem.h"
#include "levels/kit/After.h"
#include "levels/kit/ShowView.h"
#include "runtime/SceneChange.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "sound/MyPlaySound.h"
#include "ui/dialogue/PlotDialogueDisplayCreater.h"
#include "ui/helpers/MyUGUI.h"
#include "ui/tweens/UIMovePath.h"

namespace fl {

// Lv5Scene.cpp and playPlot send these names as strings, so a step renamed here must be renamed
// there too.
FL_REGISTER_COMPONENT(Lv5GameManager) {
    t.op("Play", &Lv5GameManager::Play);
    t.op("JingLingMoveOut", &Lv5GameManager::JingLingMoveOut);
    t.op("ShowTiShiQuan", &Lv5GameManager::ShowTiShiQuan);
    t.op("JuAllFinish", &Lv5GameManager::JuAllFinish);
    t.op("JianZhuZiGameStart", &Lv5GameManager::JianZhuZiGameStart);
    t.op("JianZhuZiGameOver", &Lv5GameManager::JianZhuZiGameOver);
    t.op("ChangeScene", &Lv5GameManager::ChangeScene);
}

namespace lv5_steps {

void move(const Handle<UIMovePath>& path) {
    if (UIMovePath* p = path.get()) p->Move();
}

// The finish message is set before Play. Without a panel nothing is sent and the chain stops, so
// both plots must be wired.
void playPlot(Lv5GameManager& level, const Handle<PlotDialogueDisplayCreater>& panel, const char* next) {
    if (PlotDialogueDisplayCreater* plot = panel.get()) {
        plot->finMsg = MyMessage(&level.gameObject(), next);
        plot->Play();
    }
}

}  // namespace lv5_steps

using namespace lv5_steps;

void Lv5GameManager::start() {
    for (const Handle<GameObject>& h : tiShiQuanArray)
        if (GameObject* ring = h.get()) MyUGUI::FadeImmediate(ring, 0);
}

void Lv5GameManager::showStrip(bool show) { kit::showView(UIView.get(), show); }

void Lv5GameManager::Play() {
    if (!once("Play")) return;
    move(jingLingMoveIn);
    // The scene gives this flight 2.5 s, so the 4.5 s delay leaves the spirits about 2 s before
    // they talk.
    kit::after(this, kPlot1Delay, [](Lv5GameManager& l) { playPlot(l, l.plot1, "JingLingMoveOut"); });
}

void Lv5GameManager::JingLingMoveOut() {
    if (!once("JingLingMoveOut")) return;
    move(jingLingMoveOut);
    showStrip(true);
    ShowTiShiQuan();
    // Nothing else starts the axe: it can be picked up once the rings show.
    if (DragItem* axe = juUI.get(); axe && !axe->isFinish) axe->Play();
}

void Lv5GameManager::ShowTiShiQuan() {
    if (!once("ShowTiShiQuan")) return;
    for (const Handle<GameObject>& h : tiShiQuanArray)
        if (GameObject* ring = h.get()) MyUGUI::Fade(ring, 1.0f, kHintFadeSeconds);
}

void Lv5GameManager::JuAllFinish() {
    if (!once("JuAllFinish")) return;
    // Set at once, though the basket gets its Play 2 s later: JianZhuZiGameStart tests this flag,
    // not the basket.
    isJuAllFinish = true;
    if (DragItem* axe = juUI.get()) axe->PlayNext();
    kit::after(this, kBasketDelay, [](Lv5GameManager& l) {
        if (ParticleManager* fx = ParticleManager::Instance()) fx->BigSuccess();
        MyPlaySound::PlayDef(SoundName::Cheer);
        if (UIInteractiveManager* basket = l.lanZiUI.get()) basket->Play();
    });
}

void Lv5GameManager::JianZhuZiGameStart() {
    if (!isJuAllFinish) {
        log::warn("Lv5: the gathering waits until every stalk is chopped");
        return;
    }
    // Comes after the check above because once() uses the step up: a message refused there can
    // still start the gathering later.
    if (!once("JianZhuZiGameStart")) return;
    if (UIInteractiveManager* basket = lanZiUI.get()) basket->PlayNext();
    if (GameObject* gather = jianZhuZi.get()) MyUGUI::DisplayTran(gather, true);
    if (GameObject* chop = kanZhuZi.get()) MyUGUI::DisplayTran(chop, false);
    if (RepeatedlyDragItemToChange* game = jianZhuZiGame.get()) game->Play();
}

void Lv5GameManager::JianZhuZiGameOver() {
    // Must be the same string that JianZhuZiGameStart passes to once().
    if (!hasRun("JianZhuZiGameStart")) {
        log::warn("Lv5: the basket is full before the gathering began");
        return;
    }
    if (!once("JianZhuZiGameOver")) return;
    showStrip(false);
    move(jingLingMoveIn2);
    // Shorter than the 2 s return flight set in the scene, so the dialogue opens about halfway
    // through it.
    kit::after(this, kPlot2Delay, [](Lv5GameManager& l) { playPlot(l, l.plot2, "ChangeScene"); });
}

void Lv5GameManager::ChangeScene() {
    if (!once("ChangeScene")) return;
    scene_change::load(kNextScene);
}

// A new handle field needs its own line here; isJuAllFinish is a plain value and needs none.
void Lv5GameManager::remapAfterClone(const CloneMap& map) {
    jingLingMoveIn = map.remap(jingLingMoveIn);
    jingLingMoveIn2 = map.remap(jingLingMoveIn2);
    jingLingMoveOut = map.remap(jingLingMoveOut);
    plot1 = map.remap(plot1);
    plot2 = map.remap(plot2);
    UIView = map.remap(UIView);
    lanZiUI = map.remap(lanZiUI);
    juUI = map.remap(juUI);
    kanZhuZi = map.remap(kanZhuZi);
    jianZhuZi = map.remap(jianZhuZi);
    for (auto& h : tiShiQuanArray) h = map.remap(h);
    jianZhuZiGame = map.remap(jianZhuZiGame);
}

}  // namespace fl
