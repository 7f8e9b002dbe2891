/*
 * Runs the level as a chain of steps, each started by a named message. A handler first claims its
 * step through once(), so a repeated message returns before it has any effect. It then marks the
 * finished tool as done and gives the next one its turn, while the spirit, the views and the
 * dialogues are moved along beside the tools. Pauses between steps are timers from kit::after, and
 * the closing dialogue sends the message that leads to saving and victory.
 */
#include "levels/lv4/Lv2GameManager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/control.h"
#include "engine/tween/move.h"
#include "engine/ui/canvas.h"
#include "interaction/drag/DragItem.h"
#include "levels/kit/ActiveStyle.h"
#include "levels/kit/After.h"
#include "levels/kit/ToolCalls.h"
#include "levels/lv4/Lv2LiZiCtrl.h"
#include "runtime/MyMessage.h"
#include "shell/progress/PlayerSaveData.h"
#include "shell/progress/SaveData.h"
#include "ui/dialogue/PlotDialogueDisplayCreater.h"
#include "ui/results/VictoryView.h"
#include "ui/tweens/UIMovePath.h"
#include "ui/views/ViewDisplay.h"

namespace fl {

// These strings are the names messages use to reach the handlers. "Finish" is also spelled out in
// ZuoDianFinish, so the two must stay the same.
FL_REGISTER_COMPONENT(Lv2GameManager) {
    t.op("Play", &Lv2GameManager::Play);
    t.op("Plot1Finish", &Lv2GameManager::Plot1Finish);
    t.op("GouZiGameOver", &Lv2GameManager::GouZiGameOver);
    t.op("JuGameOver", &Lv2GameManager::JuGameOver);
    t.op("ShaoZiGameOver", &Lv2GameManager::ShaoZiGameOver);
    t.op("JiaZiGameOver", &Lv2GameManager::JiaZiGameOver);
    t.op("ZuoDianFinish", &Lv2GameManager::ZuoDianFinish);
    t.op("Finish", &Lv2GameManager::Finish);
}

namespace {

using kit::send;

void show(const Handle<ViewDisplay>& view, bool on) {
    if (ViewDisplay* v = view.get()) on ? v->Show() : v->Hide();
}

// The target position is read once, so the spirit does not follow a place that moves later. If
// either object is missing, a movement already running is left alone. Otherwise it is killed
// first, so that two tweens do not pull at the same transform.
void moveSpirit(GameObject* spirit, const Handle<GameObject>& to, float seconds) {
    GameObject* place = to.get();
    if (!spirit || !place) return;
    tween::kill(spirit);
    tween::moveTo(spirit, place->transform().position(), seconds);
}

}  // namespace

void Lv2GameManager::start() {
    if (GameObject* spirit = jingLing.get(); spirit && posOutScreen)
        spirit->transform().setPosition(posOutScreen.get()->transform().position());
}

void Lv2GameManager::Play() {
    if (!once("Play")) return;
    if (GameObject* spirit = jingLing.get())
        if (auto* path = spirit->getComponent<UIMovePath>()) path->Move();
    // The delay counts from this call and is not tied to the end of the path. A longer flight
    // needs a larger kPlot1Delay, or the dialogue starts before the spirit has arrived.
    kit::after(this, kPlot1Delay, [](Lv2GameManager& l) {
        if (GameObject* canvas = l.mainCanvas.get())
            if (auto* c = canvas->getComponent<ui::Canvas>()) c->sortingOrder = 0;
        if (PlotDialogueDisplayCreater* plot = l.plot1.get()) plot->Play();
    });
}

void Lv2GameManager::Plot1Finish() {
    if (!once("Plot1Finish")) return;
    show(UIView, true);
    // Nothing else starts the hook: it can be picked up once the strip shows.
    if (DragItem* hook = gouZiUI.get()) hook->Play();
}

void Lv2GameManager::GouZiGameOver() {
    if (!once("GouZiGameOver")) return;
    if (DragItem* hook = gouZiUI.get()) {
        hook->PlayNext();
        hook->ShowMark();
    }
    send(ju1, "Play");
    if (Lv2LiZiCtrl* chestnut = liZiCtrl.get()) chestnut->XuXian1Show();
    moveSpirit(jingLing.get(), posOutScreen, kSpiritOutSeconds);
}

void Lv2GameManager::JuGameOver() {
    if (!once("JuGameOver")) return;
    send(ju2, "PlayNext");
    send(shaoZi, "Play");
}

void Lv2GameManager::ShaoZiGameOver() {
    if (!once("ShaoZiGameOver")) return;
    if (Lv2LiZiCtrl* chestnut = liZiCtrl.get()) chestnut->HideGuoRou();
    send(shaoZi, "PlayNext");
    send(JiaZi, "Play");
}

void Lv2GameManager::JiaZiGameOver() {
    if (!once("JiaZiGameOver")) return;
    send(JiaZi, "PlayNext");
    if (Lv2LiZiCtrl* chestnut = liZiCtrl.get()) chestnut->ShowJiaZi();
    // Both timers start now, not one after the other: the strip hides at 1 s and the seats show at
    // 2 s, which leaves one second with neither.
    kit::after(this, kStripHideDelay, [](Lv2GameManager& l) { show(l.UIView, false); });
    kit::after(this, kSeatsDelay, [](Lv2GameManager& l) { show(l.Class2View, true); });
}

void Lv2GameManager::ZuoDianFinish() {
    if (!once("ZuoDianFinish")) return;
    show(Class2View, false);
    moveSpirit(jingLing.get(), jingLingInScreenPos, kSpiritInSeconds);
    // The wait equals the spirit's 1 s move, so the dialogue opens as it arrives. Change
    // kSpiritInSeconds and kPlotEndDelay together.
    kit::after(this, kPlotEndDelay, [](Lv2GameManager& l) {
        if (PlotDialogueDisplayCreater* plot = l.plotEnd.get()) {
            // Set before Play, so the dialogue already knows whom to tell when it ends.
            plot->finMsg = MyMessage(&l.gameObject(), "Finish", "Lv2GameManager");
            plot->Play();
        }
    });
}

void Lv2GameManager::Finish() {
    if (!once("Finish")) return;
    // The cushions only fade in and out (all of them stay active): the one
    // stored is the one that shows now, at the end of the closing dialogue.
    const std::string seat = GetActiveTranName(zuoDianParent.get());
    log::info("{}{}", kSeatLog, seat);
    SaveData::SaveLiZi(seat);
    PlayerSaveData::SetPassedLevel(kPassedLevel);
    // Comes last, so seat and progress are handed over for saving before the victory starts.
    if (VictoryView* view = VictoryView::Instance.get()) view->Victory();
}

std::string Lv2GameManager::GetActiveTranName(GameObject* parent) { return kit::ActiveStyleName(parent); }

// Points a clone's handles at the cloned objects. A new Handle field needs its own line here.
void Lv2GameManager::remapAfterClone(const CloneMap& map) {
    jingLing = map.remap(jingLing);
    posOutScreen = map.remap(posOutScreen);
    posInScreen = map.remap(posInScreen);
    jingLingInScreenPos = map.remap(jingLingInScreenPos);
    plot1 = map.remap(plot1);
    plotEnd = map.remap(plotEnd);
    mainCanvas = map.remap(mainCanvas);
    liZiCtrl = map.remap(liZiCtrl);
    UIView = map.remap(UIView);
    Class2View = map.remap(Class2View);
    gouZiUI = map.remap(gouZiUI);
    ju1 = map.remap(ju1);
    ju2 = map.remap(ju2);
    shaoZi = map.remap(shaoZi);
    JiaZi = map.remap(JiaZi);
    zuoDianParent = map.remap(zuoDianParent);
}

}  // namespace fl
