/*
 * Plays a machine that sends chunks along to fill a jar. ShowGuanZi opens the panel and, after a
 * delay, ShowSwitch arms the lever; tracing it calls Run, which schedules every delivery and the
 * finish up front. Each delivery moves the same chunk and raises the jar's level when it lands,
 * while GuanZiFinish comes by the clock and does not wait for landings. isRunning and isFinished
 * let the run and its ending happen once, and finMsg goes out last.
 */
#include "levels/lv1_2/GuanZiCtrl.h"

#include "effects/ParticleManager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/control.h"
#include "engine/tween/move.h"
#include "engine/tween/scale.h"
#include "engine/ui/image.h"
#include "interaction/buttons/ArrowOrbitBtn.h"
#include "interaction/guide/Guide.h"
#include "levels/kit/recipes/Machine.h"
#include "runtime/ObjectLook.h"
#include "sound/MyPlaySound.h"
#include "ui/results/ProgressBar.h"
#include "ui/views/ViewItemDisplay.h"

#include <algorithm>

namespace fl {

// The names given to invoke() and to the lever's message are spelled as they are here; change them
// together.
FL_REGISTER_COMPONENT(GuanZiCtrl) {
    t.op("ShowGuanZi", &GuanZiCtrl::ShowGuanZi);
    t.op("ShowSwitch", &GuanZiCtrl::ShowSwitch);
    t.op("Run", &GuanZiCtrl::Run);
    t.op("GuanZiItemMove", &GuanZiCtrl::GuanZiItemMove);
    t.op("GuanZiFinish", &GuanZiCtrl::GuanZiFinish);
    t.op("SendFinMsg", &GuanZiCtrl::SendFinMsg);
}

FL_REGISTER_COMPONENT(Lv1_2GuanZiCtrl) {}

// Takes over the panel's parts, so it belongs before ShowGuanZi, which shows guanZiView. finMsg is
// not part of the panel and is set separately.
void GuanZiCtrl::usePanel(const kit::MachinePanel& panel) {
    guanZiView = panel.view;
    guanZiItem = panel.chunk;
    guanZiItemStartPos = panel.chunkFrom;
    guanZiItemEndPos = panel.chunkTo;
    offImg = panel.switchOff;
    onImg = panel.switchOn;
    switchBtn = panel.lever;
    jarFill = panel.jarFill;
}

void GuanZiCtrl::ShowGuanZi() {
    if (ViewItemDisplay* view = guanZiView.get()) view->Show();
    // Showing the panel again restarts the wait instead of queuing a second ShowSwitch.
    cancelInvoke("ShowSwitch");
    invoke("ShowSwitch", kSwitchDelay);
}

void GuanZiCtrl::ShowSwitch() {
    ArrowOrbitBtn* lever = switchBtn.get();
    // Once the machine runs, a late call must not arm the lever again.
    if (!lever || isRunning) return;
    lever->finishMessage = MyMessage(&gameObject(), "Run", "GuanZiCtrl");
    look::fade(&lever->gameObject(), 1.0f, kSwitchFade);
    look::setTouchable(&lever->gameObject(), true);
    lever->Play();
    // The hand slides along the arrows: the way to pull the lever.
    if (Guide* guide = Guide::Instance(); guide && lever->count() > 1)
        guide->CreateAt(lever->btns.front().get(), lever->btns.back().get());
}

void GuanZiCtrl::Run() {
    // The machine runs once: a second trace or a late message changes nothing.
    if (isRunning) return;
    isRunning = true;
    log::info("GuanZiCtrl: the machine runs");
    if (Guide* guide = Guide::Instance()) guide->End();
    if (GameObject* off = offImg.get()) look::fade(off, 0.0f, kLeverFade);
    if (GameObject* on = onImg.get()) look::fade(on, 1.0f, kLeverFade);
    MyPlaySound::Play("机器开");
    // The first delivery has delay 0, the next one interval, the last (kDeliveries - 1) intervals.
    for (int i = 0; i < kDeliveries; ++i) invoke("GuanZiItemMove", kDeliveryInterval * static_cast<float>(i));
    if (ProgressBar* bar = ProgressBar::Instance()) {
        bar->ShowWithZero();
        bar->UpdateValue(1.0f, kFillSeconds);
    }
    // For the last chunk to land before the finish, kRunSeconds must exceed its start delay plus
    // kItemGrowSeconds and kItemTravelSeconds.
    invoke("GuanZiFinish", kRunSeconds);
}

// Counts the delivery before checking the handles, so sounds and count go on without a chunk to
// move.
void GuanZiCtrl::GuanZiItemMove() {
    ++deliveries;
    MyPlaySound::Play("吸管");
    MyPlaySound::Play("冰箱运行");
    GameObject* item = guanZiItem.get();
    GameObject* from = guanZiItemStartPos.get();
    GameObject* to = guanZiItemEndPos.get();
    if (!item || !from || !to) return;
    // One chunk serves all deliveries: its running tween is stopped before it is put back at the
    // start, small and opaque.
    tween::kill(item);
    look::setAlpha(item, 1.0f);
    item->transform().setPosition(from->transform().position());
    item->transform().setLocalScale({kItemStartScale, kItemStartScale, 1});
    const Vec3 end = to->transform().position();
    // The callbacks keep handles, not pointers, and look them up again, since chunk or controller
    // may be gone by then. The end point is fixed at departure.
    tween::scaleTo(item, 1.0f, kItemGrowSeconds).onComplete([self = Handle<GuanZiCtrl>(this), h = Handle<GameObject>(item), end] {
        GameObject* chunk = h.get();
        if (!chunk) return;
        tween::moveTo(chunk, end, kItemTravelSeconds).setEase(tween::Ease::Linear).onComplete([self] {
            if (GuanZiCtrl* c = self.get()) c->arrive();
        });
    });
}

void GuanZiCtrl::arrive() {
    GameObject* jar = jarFill.get();
    auto* fill = jar ? jar->getComponent<ui::Image>() : nullptr;
    if (!fill) return;
    // The share of deliveries sent so far, as floats because whole-number division would give 0
    // until the last. If kDeliveries were 4, the second would give 0.5.
    const float target = std::min(1.0f, static_cast<float>(deliveries) / static_cast<float>(kDeliveries));
    tween::kill(fill);
    // The larger value wins, so the jar's level never drops here.
    fill->fillAmount = std::max(fill->fillAmount, target);
}

// The success effect is placed on the view before the view is hidden, and finMsg follows after
// kFinMsgDelay.
void GuanZiCtrl::GuanZiFinish() {
    if (isFinished) return;
    isFinished = true;
    if (ProgressBar* bar = ProgressBar::Instance()) bar->Hide(false);
    if (ParticleManager* particles = ParticleManager::Instance())
        if (ViewItemDisplay* view = guanZiView.get()) particles->Success(&view->gameObject());
    MyPlaySound::PlayDef(SoundName::SmallSuccess);
    if (GameObject* chunk = guanZiItem.get()) look::setAlpha(chunk, 0.0f);
    if (ViewItemDisplay* view = guanZiView.get()) view->Hide();
    invoke("SendFinMsg", kFinMsgDelay);
}

void GuanZiCtrl::SendFinMsg() { finMsg.SendMessage(); }

void GuanZiCtrl::remapAfterClone(const CloneMap& map) {
    guanZiView = map.remap(guanZiView);
    guanZiItem = map.remap(guanZiItem);
    guanZiItemStartPos = map.remap(guanZiItemStartPos);
    guanZiItemEndPos = map.remap(guanZiItemEndPos);
    offImg = map.remap(offImg);
    onImg = map.remap(onImg);
    switchBtn = map.remap(switchBtn);
    jarFill = map.remap(jarFill);
    // The message's target is remapped too, along with the panel's handles.
    finMsg.TargetGO = map.remap(finMsg.TargetGO);
}

}  // namespace fl
