/*
 * Drives the level as a chain of steps, from the boards through the tube machine, the three saws
 * and the two style lists to saving and the victory view. Some steps are entered by messages from
 * tools, the machine and the lists, the others by delays that earlier steps set with later().
 * Every step first gives its own name to first() and returns at once when that refuses. The
 * scene's objects are held as handles and checked at each use, so a missing one loses its own
 * effect while the delays in that step still run.
 */
#include "levels/lv1_2/Lv1_2XiGuaCtrl.h"

#include "dressup/lists/ScrollViewWithDressUpBtn.h"
#include "effects/ParticleManager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "interaction/change/ChangeDisplayManager.h"
#include "interaction/drag/DragItem.h"
#include "levels/kit/ActiveStyle.h"
#include "levels/lv1_2/GuanZiCtrl.h"
#include "runtime/MySuperInvoke.h"
#include "runtime/ObjectLook.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "shell/progress/PlayerSaveData.h"
#include "shell/progress/SaveData.h"
#include "sound/MyPlaySound.h"
#include "ui/buttons/UIButtonChange.h"
#include "ui/results/VictoryView.h"
#include "ui/views/ViewDisplay.h"

namespace fl {

// Messages reach the steps by these texts, so a renamed step must also be renamed in the MyMessage
// that calls it: the scene builds "ShowZuoMu" for the first board, and ShowGuanZi below builds
// "GuanZiFinish". The texts passed to first() are separate strings and have to stay different from
// one another.
FL_REGISTER_COMPONENT(Lv1_2XiGuaCtrl) {
    t.op("MuTouGameStart", &Lv1_2XiGuaCtrl::MuTouGameStart);
    t.op("ShowZuoMu", &Lv1_2XiGuaCtrl::ShowZuoMu);
    t.op("ShowYouMu", &Lv1_2XiGuaCtrl::ShowYouMu);
    t.op("ShowGuanZi", &Lv1_2XiGuaCtrl::ShowGuanZi);
    t.op("GuanZiFinish", &Lv1_2XiGuaCtrl::GuanZiFinish);
    t.op("RightJuStart", &Lv1_2XiGuaCtrl::RightJuStart);
    t.op("RightJuFinish", &Lv1_2XiGuaCtrl::RightJuFinish);
    t.op("CenterJuStart", &Lv1_2XiGuaCtrl::CenterJuStart);
    t.op("CenterJuFinish", &Lv1_2XiGuaCtrl::CenterJuFinish);
    t.op("LeftJuStart", &Lv1_2XiGuaCtrl::LeftJuStart);
    t.op("LeftJuFinish", &Lv1_2XiGuaCtrl::LeftJuFinish);
    t.op("MenChuangStart", &Lv1_2XiGuaCtrl::MenChuangStart);
    t.op("MenChuangSelect", &Lv1_2XiGuaCtrl::MenChuangSelect);
    t.op("MenChuangFinish", &Lv1_2XiGuaCtrl::MenChuangFinish);
    t.op("YanTongStart", &Lv1_2XiGuaCtrl::YanTongStart);
    t.op("YanTongSelect", &Lv1_2XiGuaCtrl::YanTongSelect);
    t.op("YanTongFinish", &Lv1_2XiGuaCtrl::YanTongFinish);
    t.op("Finish", &Lv1_2XiGuaCtrl::Finish);
}

namespace {

// Hiding also turns touch off, and showNow sets the alpha alone. A mark hidden in start()
// therefore comes back as a picture without its touch being turned on again.
void hideNow(GameObject* go) {
    if (!go) return;
    look::setAlpha(go, 0.0f);
    look::setTouchable(go, false);
}

void showNow(GameObject* go) {
    if (go) look::setAlpha(go, 1.0f);
}

}  // namespace

// The delayed action holds a handle instead of `this`: if the controller is gone when the time is
// up, the action is dropped. It gets the controller as an argument, so the lambdas passed in need
// not capture it.
void Lv1_2XiGuaCtrl::later(float seconds, std::function<void(Lv1_2XiGuaCtrl&)> action) {
    MySuperInvoke::Run(seconds, [self = Handle<Lv1_2XiGuaCtrl>(this), action = std::move(action)] {
        if (Lv1_2XiGuaCtrl* c = self.get()) action(*c);
    });
}

// The marks are built visible by the scene, so they are hidden here before the first step runs.
// The board outlines are already hidden when built and need nothing.
void Lv1_2XiGuaCtrl::start() {
    for (GameObject* mark : {leftDi.get(), rightDi.get(), CenterDi.get(), leftDing.get(), rightDing.get(),
                             centerDing.get()})
        hideNow(mark);
    MuTouGameStart();
}

void Lv1_2XiGuaCtrl::MuTouGameStart() {
    if (!first("MuTouGameStart")) return;
    if (GameObject* outline = xianZuo.get()) look::fade(outline, 1.0f, kOutlineFade);
    if (UIInteractiveManager* tool = muUI1.get()) tool->Play();
}

// Board and outline may each be null; the sound plays in any case, and the particles need a board
// to appear on.
void Lv1_2XiGuaCtrl::placeBoard(GameObject* board, GameObject* outline) {
    showNow(board);
    if (outline) look::setAlpha(outline, 0.0f);
    if (ParticleManager* particles = ParticleManager::Instance(); particles && board) particles->SmallSuccess(board);
    MyPlaySound::PlayDef(SoundName::SmallSuccess);
}

void Lv1_2XiGuaCtrl::ShowZuoMu() {
    if (!first("ShowZuoMu")) return;
    placeBoard(muZuo.get(), xianZuo.get());
    // The pack turns the slot over to the second board. That one has no successor, so ShowYouMu
    // closes it through PlayNext on its own tool instead.
    if (UIButtonChange* pack = muUIPack.get()) pack->Play();
    later(kNextBoardDelay, [](Lv1_2XiGuaCtrl& c) {
        if (GameObject* outline = c.xianYou.get()) look::fade(outline, 1.0f, kOutlineFade);
    });
}

void Lv1_2XiGuaCtrl::ShowYouMu() {
    if (!first("ShowYouMu")) return;
    placeBoard(muYou.get(), xianYou.get());
    if (UIInteractiveManager* tool = muUI2.get()) tool->PlayNext();
    later(kMachineToolDelay, [](Lv1_2XiGuaCtrl& c) {
        if (UIInteractiveManager* tool = c.guanZiUI.get()) tool->Play();
    });
}

void Lv1_2XiGuaCtrl::ShowGuanZi() {
    if (!first("ShowGuanZi")) return;
    if (ViewDisplay* strip = UIView.get()) strip->Hide();
    if (UIInteractiveManager* tool = guanZiUI.get()) tool->PlayNext();
    if (GuanZiCtrl* machine = guanZiCtrl.get()) {
        machine->ShowGuanZi();
        // The message can be set after the machine is shown because the machine sends it at the
        // end of its run, long after this call returns. It is the link to the next step: without a
        // machine, GuanZiFinish is not called from here.
        machine->finMsg = MyMessage(&gameObject(), "GuanZiFinish", "Lv1_2XiGuaCtrl");
    }
}

void Lv1_2XiGuaCtrl::GuanZiFinish() {
    if (!first("GuanZiFinish")) return;
    if (ViewDisplay* strip = UIView.get()) strip->Show();
    // The strip must be back before the tick and the first saw can be seen on it. The second delay
    // is set inside the first, so the saw starts kMachineMarkDelay + kFirstSawDelay after this
    // step.
    later(kMachineMarkDelay, [](Lv1_2XiGuaCtrl& c) {
        if (UIInteractiveManager* tool = c.guanZiUI.get()) tool->ShowMark();
        c.later(kFirstSawDelay, [](Lv1_2XiGuaCtrl& again) { again.RightJuStart(); });
    });
}

void Lv1_2XiGuaCtrl::showMarks(GameObject* di, GameObject* ding) {
    showNow(di);
    showNow(ding);
}

void Lv1_2XiGuaCtrl::RightJuStart() {
    if (!first("RightJuStart")) return;
    showMarks(rightDi.get(), rightDing.get());
    // Only this saw is started by hand. The scene builds saw 0 with autoPlay false and saws 1 and
    // 2 with autoPlay true, so CenterJuStart and LeftJuStart just show their marks.
    if (DragItem* saw = juUI1.get()) saw->Play();
}

void Lv1_2XiGuaCtrl::openingSawn(GameObject* mark) {
    if (ParticleManager* particles = ParticleManager::Instance(); particles && mark) particles->SmallSuccess(mark);
    MyPlaySound::PlayDef(SoundName::SmallSuccess);
}

void Lv1_2XiGuaCtrl::RightJuFinish() {
    if (!first("RightJuFinish")) return;
    // Brings the next saw into the slot at once, while its marks follow after kNextMarksDelay. The
    // same happens after the door; the left saw is the last, so LeftJuFinish calls PlayNext on the
    // saw itself.
    if (UIButtonChange* pack = juUIPack.get()) pack->Play();
    openingSawn(rightDi.get());
    later(kNextMarksDelay, [](Lv1_2XiGuaCtrl& c) { c.CenterJuStart(); });
}

void Lv1_2XiGuaCtrl::CenterJuStart() {
    if (!first("CenterJuStart")) return;
    showMarks(CenterDi.get(), centerDing.get());
}

void Lv1_2XiGuaCtrl::CenterJuFinish() {
    if (!first("CenterJuFinish")) return;
    if (UIButtonChange* pack = juUIPack.get()) pack->Play();
    openingSawn(CenterDi.get());
    later(kNextMarksDelay, [](Lv1_2XiGuaCtrl& c) { c.LeftJuStart(); });
}

void Lv1_2XiGuaCtrl::LeftJuStart() {
    if (!first("LeftJuStart")) return;
    showMarks(leftDi.get(), leftDing.get());
}

void Lv1_2XiGuaCtrl::LeftJuFinish() {
    if (!first("LeftJuFinish")) return;
    if (DragItem* saw = juUI3.get()) saw->PlayNext();
    openingSawn(leftDi.get());
    // Both delays count from this call, unlike the nested ones in GuanZiFinish, so kListsDelay has
    // to leave room for the tick before MenChuangStart hides the strip.
    later(kLastSawMarkDelay, [](Lv1_2XiGuaCtrl& c) {
        if (DragItem* saw = c.juUI3.get()) saw->ShowMark();
    });
    later(kListsDelay, [](Lv1_2XiGuaCtrl& c) { c.MenChuangStart(); });
}

void Lv1_2XiGuaCtrl::MenChuangStart() {
    if (!first("MenChuangStart")) return;
    if (ViewDisplay* strip = UIView.get()) strip->Hide();
    later(kListOpenDelay, [](Lv1_2XiGuaCtrl& c) {
        if (ScrollViewWithDressUpBtn* list = c.menChuangView.get()) list->Play();
        GameObject* styles = c.menChuang.get();
        auto* changer = styles ? styles->getComponent<ChangeDisplayManager>() : nullptr;
        // The flag keeps the listener from being added to the changer a second time. The listener
        // holds a handle because the changer is another object and may outlive this controller. It
        // runs on later style changes too, where setting the alpha to 0 again changes nothing.
        if (!changer || c.m_guideListening) return;
        c.m_guideListening = true;
        // The cutting guide goes the moment a door style shows.
        changer->changeDisplayEvent.addListener([self = Handle<Lv1_2XiGuaCtrl>(&c)] {
            if (Lv1_2XiGuaCtrl* ctrl = self.get())
                if (GameObject* guide = ctrl->qieGeTran.get()) look::setAlpha(guide, 0.0f);
        });
    });
}

// `next` is called when the fade time is over, so the celebration falls on fully visible styles.
// The delay is set even when `styles` is null, which keeps the chain going.
void Lv1_2XiGuaCtrl::showStyles(GameObject* styles, void (Lv1_2XiGuaCtrl::*next)()) {
    if (styles) look::fade(styles, 1.0f, kStyleFade);
    later(kStyleFade, [next](Lv1_2XiGuaCtrl& c) { (c.*next)(); });
}

void Lv1_2XiGuaCtrl::celebrate(GameObject* styles) {
    if (ParticleManager* particles = ParticleManager::Instance(); particles && styles) particles->Success(styles);
    MyPlaySound::PlayDef(SoundName::Cheer);
}

// Sent by the door list's done button. From here the chain runs by itself through MenChuangFinish
// to YanTongStart, where it waits for the chimney list's button.
void Lv1_2XiGuaCtrl::MenChuangSelect() {
    if (!first("MenChuangSelect")) return;
    showStyles(menChuang.get(), &Lv1_2XiGuaCtrl::MenChuangFinish);
}

void Lv1_2XiGuaCtrl::MenChuangFinish() {
    if (!first("MenChuangFinish")) return;
    celebrate(menChuang.get());
    later(kListOpenDelay, [](Lv1_2XiGuaCtrl& c) { c.YanTongStart(); });
}

void Lv1_2XiGuaCtrl::YanTongStart() {
    if (!first("YanTongStart")) return;
    // Opens the list without a delay of its own, since MenChuangFinish has already waited
    // kListOpenDelay.
    if (ScrollViewWithDressUpBtn* list = yanTongView.get()) list->Play();
}

void Lv1_2XiGuaCtrl::YanTongSelect() {
    if (!first("YanTongSelect")) return;
    showStyles(yanTong.get(), &Lv1_2XiGuaCtrl::YanTongFinish);
}

void Lv1_2XiGuaCtrl::YanTongFinish() {
    if (!first("YanTongFinish")) return;
    celebrate(yanTong.get());
    if (ViewDisplay* strip = UIView.get()) strip->Hide();
    later(kFinishDelay, [](Lv1_2XiGuaCtrl& c) { c.Finish(); });
}

void Lv1_2XiGuaCtrl::Finish() {
    if (!first("Finish")) return;
    // The names are read from the styles active now, so this has to run after both choices. Saving
    // comes before the victory view, whose next scene is the map that shows the stored house.
    // Without a victory view the result is still saved and only a warning is logged.
    const std::string menChuangName = GetActiveTranName(menChuang.get());
    const std::string yanTongName = GetActiveTranName(yanTong.get());
    SaveData::SaveXiGua(menChuangName, yanTongName);
    PlayerSaveData::SetPassedLevel(0);
    log::info("Lv1_2XiGuaCtrl: the watermelon house is stored as \"{},{}\"", menChuangName, yanTongName);
    if (VictoryView* victory = VictoryView::Instance.get())
        victory->Victory();
    else
        log::warn("Lv1_2XiGuaCtrl: the scene has no victory view");
}

std::string Lv1_2XiGuaCtrl::GetActiveTranName(GameObject* parent) { return kit::ActiveStyleName(parent); }

// Points a clone's handles at the cloned parts. A handle added to the class needs a line here as
// well, or the clone would go on using the original's object.
void Lv1_2XiGuaCtrl::remapAfterClone(const CloneMap& map) {
    UIView = map.remap(UIView);
    guanZiCtrl = map.remap(guanZiCtrl);
    muZuo = map.remap(muZuo);
    muYou = map.remap(muYou);
    xianZuo = map.remap(xianZuo);
    xianYou = map.remap(xianYou);
    muUIPack = map.remap(muUIPack);
    muUI1 = map.remap(muUI1);
    muUI2 = map.remap(muUI2);
    guanZiUI = map.remap(guanZiUI);
    qieGeTran = map.remap(qieGeTran);
    juUIPack = map.remap(juUIPack);
    juUI1 = map.remap(juUI1);
    juUI3 = map.remap(juUI3);
    leftDi = map.remap(leftDi);
    rightDi = map.remap(rightDi);
    CenterDi = map.remap(CenterDi);
    leftDing = map.remap(leftDing);
    rightDing = map.remap(rightDing);
    centerDing = map.remap(centerDing);
    menChuangView = map.remap(menChuangView);
    yanTongView = map.remap(yanTongView);
    menChuang = map.remap(menChuang);
    yanTong = map.remap(yanTong);
}

}  // namespace fl
