/*
 * Runs the level as a chain of named steps, entered by messages from tools and animations or by
 * timers that earlier steps book. Nearly every step first passes through first(), which records
 * its name, so a step reached by two routes acts once. m_pumping separates the repeatable pump
 * presses from the rest, and itemDisplayInOrder carries the balloon's stage from the pumping to
 * the deflating. Handles are looked up at the moment of use, and an empty one generally just skips
 * its own effect.
 */
#include "levels/lv3/Lv3NanGuaCtrl.h"

#include "dressup/lists/ScrollViewWithDressUpBtn.h"
#include "effects/ParticleManager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/control.h"
#include "engine/tween/move.h"
#include "engine/tween/scale.h"
#include "interaction/guide/Guide.h"
#include "levels/kit/ActiveStyle.h"
#include "levels/kit/After.h"
#include "levels/kit/ToolCalls.h"
#include "levels/lv1_2/GuanZiCtrl.h"
#include "levels/lv3/Lv3ChongQiJiCtrl.h"
#include "levels/lv3/Lv3KnockAnim.h"
#include "runtime/MyMessage.h"
#include "runtime/ObjectLook.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "runtime/touch/PointerDown.h"
#include "shell/map/ScaleController.h"
#include "shell/progress/PlayerSaveData.h"
#include "shell/progress/SaveData.h"
#include "sound/MyPlaySound.h"
#include "ui/buttons/UIButtonChange.h"
#include "ui/dialogue/PlotDialogueDisplayCreater.h"
#include "ui/results/VictoryView.h"
#include "ui/tweens/UIMoveAnim.h"
#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"

namespace fl {

// The scene addresses these steps by their text, and GuanZiCtrl's finish message does too, so
// renaming an entry means changing those strings as well.
FL_REGISTER_COMPONENT(Lv3NanGuaCtrl) {
    t.op("Play", &Lv3NanGuaCtrl::Play);
    t.op("ShowGuanZi", &Lv3NanGuaCtrl::ShowGuanZi);
    t.op("GuanZiFinish", &Lv3NanGuaCtrl::GuanZiFinish);
    t.op("RightJuStandy", &Lv3NanGuaCtrl::RightJuStandy);
    t.op("RightJuFinish", &Lv3NanGuaCtrl::RightJuFinish);
    t.op("CenterJuFinish", &Lv3NanGuaCtrl::CenterJuFinish);
    t.op("LeftJuFinish", &Lv3NanGuaCtrl::LeftJuFinish);
    t.op("ShowQiQiu", &Lv3NanGuaCtrl::ShowQiQiu);
    t.op("ShowChongQiJi", &Lv3NanGuaCtrl::ShowChongQiJi);
    t.op("DaQiGameStart", &Lv3NanGuaCtrl::DaQiGameStart);
    t.op("DaQiBtnClick", &Lv3NanGuaCtrl::DaQiBtnClick);
    t.op("DaQiGameOver", &Lv3NanGuaCtrl::DaQiGameOver);
    t.op("ShowClass2_1View", &Lv3NanGuaCtrl::ShowClass2_1View);
    t.op("Class2_1Finish", &Lv3NanGuaCtrl::Class2_1Finish);
    t.op("ShowClass2_2View", &Lv3NanGuaCtrl::ShowClass2_2View);
    t.op("Class2_2Finish", &Lv3NanGuaCtrl::Class2_2Finish);
    t.op("ShowClass2_3View", &Lv3NanGuaCtrl::ShowClass2_3View);
    t.op("Class2_3Finish", &Lv3NanGuaCtrl::Class2_3Finish);
    t.op("ShowDefCheLun", &Lv3NanGuaCtrl::ShowDefCheLun);
    t.op("HideDefMenChuang", &Lv3NanGuaCtrl::HideDefMenChuang);
    t.op("QiQiuPo", &Lv3NanGuaCtrl::QiQiuPo);
    t.op("PlotEndPlay", &Lv3NanGuaCtrl::PlotEndPlay);
    t.op("Finish", &Lv3NanGuaCtrl::Finish);
}

namespace {

using kit::send;

void fadeIn(const Handle<GameObject>& go, float seconds) {
    if (GameObject* o = go.get()) look::fade(o, 1.0f, seconds);
}

void fadeOut(const Handle<GameObject>& go, float seconds) {
    if (GameObject* o = go.get()) look::fade(o, 0.0f, seconds);
}

void hideNow(const Handle<GameObject>& go) {
    if (GameObject* o = go.get()) look::setAlpha(o, 0.0f);
}

void openList(const Handle<ScrollViewWithDressUpBtn>& list) {
    if (ScrollViewWithDressUpBtn* l = list.get()) l->Play();
}

}  // namespace

void Lv3NanGuaCtrl::start() {
    // These are made transparent rather than switched off, so a later fade to alpha 1 is enough to
    // bring them in.
    for (const Handle<GameObject>* go : {&xuXian1, &xuXian2, &xuXian3, &qiQiu, &chongQiJi, &kongRight, &kongCenter})
        hideNow(*go);
}

void Lv3NanGuaCtrl::Play() {
    if (!first("Play")) return;
    if (ViewDisplay* strip = UIView.get()) strip->Show();
}

void Lv3NanGuaCtrl::ShowGuanZi() {
    if (!first("ShowGuanZi")) return;
    if (UIInteractiveManager* tool = guanZiUI.get()) tool->PlayNext();
    if (GuanZiCtrl* machine = guanZiCtrl.get()) {
        machine->ShowGuanZi();
        // Replaces whatever finish message the machine held, so its end comes back to this object
        // and moves the level on.
        machine->finMsg = MyMessage(&gameObject(), "GuanZiFinish", "Lv3NanGuaCtrl");
    }
    if (ViewDisplay* strip = UIView.get()) strip->Hide();
}

void Lv3NanGuaCtrl::GuanZiFinish() {
    if (!first("GuanZiFinish")) return;
    if (ViewDisplay* strip = UIView.get()) strip->Show();
    // Called directly, yet it is also a step of its own: a later RightJuStandy message is ignored
    // because the name is already recorded.
    RightJuStandy();
    kit::after(this, kMachineMarkDelay, [](Lv3NanGuaCtrl& c) {
        if (UIInteractiveManager* tool = c.guanZiUI.get()) tool->ShowMark();
    });
}

void Lv3NanGuaCtrl::RightJuStandy() {
    if (!first("RightJuStandy")) return;
    send(ju1UI, "Play");
    fadeIn(xuXian1, kLineFade);
}

// Shared ending of the right and centre cuts. The pack is advanced before the next saw is sent
// Play, and any of the four objects may be null, which leaves out only its own part.
void Lv3NanGuaCtrl::openingSawn(GameObject* line, GameObject* hole, GameObject* nextLine, GameObject* nextSaw) {
    if (UIButtonChange* pack = juPack.get()) pack->Play();
    // The line just sawn along goes; only the next one is left to follow.
    if (line) look::fade(line, 0.0f, kLineFade);
    if (hole) look::fade(hole, 1.0f, kLineFade);
    if (nextLine) look::fade(nextLine, 1.0f, kLineFade);
    if (nextSaw) MyMessage(nextSaw, "Play").SendMessage();
}

void Lv3NanGuaCtrl::RightJuFinish() {
    if (!first("RightJuFinish")) return;
    openingSawn(xuXian1.get(), kongRight.get(), xuXian2.get(), ju2UI.get());
}

void Lv3NanGuaCtrl::CenterJuFinish() {
    if (!first("CenterJuFinish")) return;
    openingSawn(xuXian2.get(), kongCenter.get(), xuXian3.get(), ju3UI.get());
}

// There is no following saw to bring up, so the pack is not advanced; ju3UI is told to move on and
// the balloon's tool takes over.
void Lv3NanGuaCtrl::LeftJuFinish() {
    if (!first("LeftJuFinish")) return;
    send(ju3UI, "PlayNext");
    send(qiQiuUI, "Play");
}

void Lv3NanGuaCtrl::ShowQiQiu() {
    if (!first("ShowQiQiu")) return;
    fadeIn(qiQiu, kPartFade);
    send(qiQiuUI, "PlayNext");
    send(chongQiJiUI, "Play");
}

void Lv3NanGuaCtrl::ShowChongQiJi() {
    if (!first("ShowChongQiJi")) return;
    fadeIn(chongQiJi, kPartFade);
    send(chongQiJiUI, "PlayNext");
    if (ViewDisplay* strip = UIView.get()) strip->Hide();
    // The strip is already told to hide when the pumping begins. DaQiGameStart records its own
    // name, so a separate message for it cannot attach the press listener twice.
    DaQiGameStart();
}

void Lv3NanGuaCtrl::DaQiGameStart() {
    if (!first("DaQiGameStart")) return;
    m_pumping = true;
    if (GameObject* handle = DaQiBtn.get()) {
        auto* press = handle->getComponent<PointerDown>();
        // The handle gets a press detector here if it has none, so the scene need not supply one.
        if (!press) press = handle->addComponent<PointerDown>();
        // The listener holds a handle instead of this, so a press after the controller is
        // destroyed does nothing.
        press->trigger.addListener([self = Handle<Lv3NanGuaCtrl>(this)] {
            if (Lv3NanGuaCtrl* c = self.get()) c->DaQiBtnClick();
        });
    }
    itemDisplayInOrder.Init();
    // Attached before Play, so a finish raised while the first stage is being shown would still be
    // heard. The returned id is kept because DaQiGameOver needs it to detach exactly this
    // listener.
    m_overListener = itemDisplayInOrder.finishEvent.addListener([self = Handle<Lv3NanGuaCtrl>(this)] {
        if (Lv3NanGuaCtrl* c = self.get()) c->DaQiGameOver();
    });
    itemDisplayInOrder.Play();
    if (Guide* guide = Guide::Instance(); guide && DaQiBtn.get()) guide->CreateAt(DaQiBtn.get());
}

// Has no first() check, since presses must repeat. A press counts only when the pump's AnimPlay
// accepts it, and the stage then follows half a second later, when showNextStage tests the state
// afresh.
void Lv3NanGuaCtrl::DaQiBtnClick() {
    if (!m_pumping) return;
    Lv3ChongQiJiCtrl* pump = chongQiJiCtrl.get();
    if (!pump || !pump->AnimPlay()) return;
    kit::after(this, kStageDelay, [](Lv3NanGuaCtrl& c) { c.showNextStage(); });
}

void Lv3NanGuaCtrl::showNextStage() {
    // A press taken just before the balloon filled up: its stage is not shown.
    if (!m_pumping) return;
    // With five stages the last index is 4: at index 3 the next stage is shown, at index 4 the
    // call returns.
    if (itemDisplayInOrder.currentIndex >= itemDisplayInOrder.count() - 1) return;
    itemDisplayInOrder.ShowNext();
}

void Lv3NanGuaCtrl::DaQiGameOver() {
    if (!first("DaQiGameOver")) return;
    // Cleared straight away so that stage timers already booked by earlier presses find it false
    // and drop out.
    m_pumping = false;
    // QiQiuPo steps the same display again later, and by then this listener must no longer be
    // attached.
    itemDisplayInOrder.finishEvent.removeListener(m_overListener);
    // This empties the handle's whole trigger, including listeners added by other code, not just
    // the one from DaQiGameStart.
    if (GameObject* handle = DaQiBtn.get())
        if (auto* press = handle->getComponent<PointerDown>()) press->trigger.removeAllListeners();
    if (Guide* guide = Guide::Instance()) guide->End();
    if (Lv3ChongQiJiCtrl* pump = chongQiJiCtrl.get()) pump->MoveOutScreen();
    // The flight runs from 0.6 to 2.6 s. The shadow shrinks until 2.1 s and fades until 2.6 s, so
    // it vanishes as the pumpkin arrives. The frame list opens at 2.0 s, while the pumpkin is
    // still rising.
    kit::after(this, kFlyDelay, [](Lv3NanGuaCtrl& c) {
        GameObject* pumpkin = c.nanGuaHeQiQiu.get();
        GameObject* to = c.flyMovePos.get();
        if (pumpkin && to) {
            tween::kill(pumpkin);
            tween::moveTo(pumpkin, to->transform().position(), kFlySeconds)
                .onComplete([self = Handle<Lv3NanGuaCtrl>(&c)] {
                    Lv3NanGuaCtrl* ctrl = self.get();
                    if (!ctrl) return;
                    // Hovering starts only once the flight is over; both move the pumpkin and
                    // would otherwise pull against each other.
                    if (GameObject* p = ctrl->nanGuaHeQiQiu.get())
                        if (auto* hover = p->getComponent<UIMoveAnim>()) hover->Play();
                    if (ScaleController* view = ctrl->cameraMove.get()) view->ToZoom();
                });
        }
        if (GameObject* shadow = c.nanGuaYingZi.get()) {
            tween::scaleTo(shadow, kShadowScale, kShadowShrink).onComplete([h = Handle<GameObject>(shadow)] {
                if (GameObject* s = h.get()) look::fade(s, 0.0f, kShadowFade);
            });
        }
    });
    kit::after(this, kFrameListDelay, [](Lv3NanGuaCtrl& c) { c.ShowClass2_1View(); });
}

void Lv3NanGuaCtrl::ShowClass2_1View() {
    if (!first("ShowClass2_1View")) return;
    openList(class2_1);
}

void Lv3NanGuaCtrl::Class2_1Finish() {
    if (!first("Class2_1Finish")) return;
    // Choosing and opening the next list are separate steps. If a message has already opened the
    // window list, this timer finds its name recorded and does nothing.
    kit::after(this, kWindowListDelay, [](Lv3NanGuaCtrl& c) { c.ShowClass2_2View(); });
}

void Lv3NanGuaCtrl::ShowClass2_2View() {
    if (!first("ShowClass2_2View")) return;
    openList(class2_2);
}

void Lv3NanGuaCtrl::Class2_2Finish() {
    if (!first("Class2_2Finish")) return;
    // The windows are knocked into place: the hammer, its knocks and bursts.
    if (Lv3KnockAnim* hammer = knock.get()) hammer->Play();
    fadeIn(cheChuang, kStyleFade);
    // The wait equals the fade, so the wheel list opens as the window layer becomes fully visible.
    // The hammer needs 0.2 + 3 * 0.4 + 0.3 = 1.7 s and is gone before that.
    kit::after(this, kStyleFade, [](Lv3NanGuaCtrl& c) { c.ShowClass2_3View(); });
}

void Lv3NanGuaCtrl::ShowClass2_3View() {
    if (!first("ShowClass2_3View")) return;
    openList(class2_3);
}

void Lv3NanGuaCtrl::Class2_3Finish() {
    if (!first("Class2_3Finish")) return;
    for (const Handle<GameObject>& wheel : cheLunNews) fadeIn(wheel, kStyleFade);
    // The plain wheels stay until the chosen ones are fully opaque, so the carriage is never seen
    // without wheels during the change.
    kit::after(this, kStyleFade, [](Lv3NanGuaCtrl& c) {
        for (const Handle<GameObject>& wheel : c.cheLunOlds) fadeOut(wheel, kOldWheelFade);
        if (ViewItemDisplay* needle = c.ciView.get()) needle->Show();
    });
}

// Not recorded as a step: it only sets an alpha, so repeating it changes nothing more.
void Lv3NanGuaCtrl::ShowDefCheLun() {
    for (const Handle<GameObject>& wheel : cheLunNews)
        if (GameObject* w = wheel.get()) look::setAlpha(w, 1.0f);
}

void Lv3NanGuaCtrl::HideDefMenChuang() {
    hideNow(nanGuaOld);
    ShowDefCheLun();
}

void Lv3NanGuaCtrl::QiQiuPo() {
    if (!first("QiQiuPo")) return;
    if (ViewItemDisplay* needle = ciView.get()) needle->Hide();
    MyPlaySound::Play(kDeflateSound);
    // Five steps back whatever the number of stages; the first stage stays.
    for (int i = 0; i < kDeflateSteps; ++i)
        kit::after(this, static_cast<float>(i) * kDeflateInterval, [](Lv3NanGuaCtrl& c) {
            // The index is tested when the timer fires, not when it is booked, because the earlier
            // calls have changed it by then.
            if (c.itemDisplayInOrder.currentIndex > 0) c.itemDisplayInOrder.ShowFinal();
        });
    // The descent lasts from 0.75 to 2.75 s, overlapping the deflating, and leaves one second of
    // rest before the dialogue at 3.75 s.
    kit::after(this, kFloatDownAt, [](Lv3NanGuaCtrl& c) { c.floatHome(); });
    kit::after(this, kDialogueAt, [](Lv3NanGuaCtrl& c) {
        fadeOut(c.qiQiu, kBalloonFade);
        c.PlotEndPlay();
    });
}

void Lv3NanGuaCtrl::floatHome() {
    GameObject* pumpkin = nanGuaHeQiQiu.get();
    if (!pumpkin) return;
    // The hover and any running tween must end first, or they would keep moving the pumpkin during
    // the descent.
    if (auto* hover = pumpkin->getComponent<UIMoveAnim>()) hover->Stop();
    tween::kill(pumpkin);
    // The target is the local origin, the resting place given by the parent, whereas the flight up
    // aimed at a world position. The view returns to normal only after the landing.
    tween::localMoveTo(pumpkin, {}, kFloatDownSeconds).onComplete([self = Handle<Lv3NanGuaCtrl>(this)] {
        if (Lv3NanGuaCtrl* c = self.get())
            if (ScaleController* view = c->cameraMove.get()) view->ToNormal();
    });
}

void Lv3NanGuaCtrl::PlotEndPlay() {
    if (!first("PlotEndPlay")) return;
    if (PlotDialogueDisplayCreater* plot = plotEnd.get()) plot->Play();
}

void Lv3NanGuaCtrl::Finish() {
    if (!first("Finish")) return;
    // Only one parent per style group is read. The scene links the back frame and back wheels to
    // these through Association, so they need no separate entry in the save.
    const std::string frame = GetActiveTranName(cheJiaParent.get());
    const std::string window = GetActiveTranName(cheChuangParent.get());
    const std::string wheel = GetActiveTranName(cheLunParent.get());
    // Saving comes before the victory view is looked up, so the choice and the progress are kept
    // even if the scene has none.
    SaveData::SaveNanGua(frame, window, wheel);
    PlayerSaveData::SetPassedLevel(2);
    log::info("Lv3NanGuaCtrl: the pumpkin carriage is stored as \"{},{},{}\"", frame, window, wheel);
    if (VictoryView* victory = VictoryView::Instance.get())
        victory->Victory();
    else
        log::warn("Lv3NanGuaCtrl: the scene has no victory view");
}

std::string Lv3NanGuaCtrl::GetActiveTranName(GameObject* parent) { return kit::ActiveStyleName(parent); }

// A clone's handles must lead to its own copies of these objects. A new handle field has to be
// added here too, or the clone would go on using the original's object; the display maps its own
// handles through remap.
void Lv3NanGuaCtrl::remapAfterClone(const CloneMap& map) {
    for (Handle<GameObject>* go : {&xuXian1, &xuXian2, &xuXian3, &kongRight, &kongCenter, &ju1UI,
                                   &ju2UI, &ju3UI, &qiQiu, &chongQiJi, &qiQiuUI, &chongQiJiUI, &DaQiBtn,
                                   &nanGuaHeQiQiu, &flyMovePos, &nanGuaYingZi, &nanGuaOld, &cheChuang, &cheJiaParent,
                                   &cheChuangParent, &cheLunParent})
        *go = map.remap(*go);
    for (auto* list : {&cheLunOlds, &cheLunNews})
        for (Handle<GameObject>& go : *list) go = map.remap(go);
    UIView = map.remap(UIView);
    guanZiCtrl = map.remap(guanZiCtrl);
    plotEnd = map.remap(plotEnd);
    guanZiUI = map.remap(guanZiUI);
    juPack = map.remap(juPack);
    chongQiJiCtrl = map.remap(chongQiJiCtrl);
    cameraMove = map.remap(cameraMove);
    class2_1 = map.remap(class2_1);
    class2_2 = map.remap(class2_2);
    class2_3 = map.remap(class2_3);
    ciView = map.remap(ciView);
    knock = map.remap(knock);
    itemDisplayInOrder.remap(map);
}

}  // namespace fl
