/*
 * Plays out what each tool does to the chestnut as a chain of timed steps. A dropped tool arrives
 * as a message; its action parks the tool in a slot and queues the later steps with kit::after,
 * all measured from the drop. The hook and the second saw end by reporting to Lv2GameManager,
 * while the first saw hands over to the second through Ju2Ready. m_hook, m_saw1 and m_saw2 carry
 * the tool from the first step to the late ones. The seat choice comes last, guarded by
 * finishBtnIsShowing and m_finished.
 */
#include "levels/lv4/Lv2LiZiCtrl.h"

#include "effects/ParticleManager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/control.h"
#include "engine/tween/move.h"
#include "interaction/change/ChangeDisplayManager.h"
#include "interaction/drag/DragItem.h"
#include "levels/kit/ActiveStyle.h"
#include "levels/kit/After.h"
#include "levels/kit/SawMoves.h"
#include "levels/lv4/Lv2GameManager.h"
#include "levels/tools/CutOpen.h"
#include "runtime/ObjectLook.h"
#include "runtime/touch/PointerDown.h"
#include "shell/map/ScaleController.h"
#include "shell/progress/SaveData.h"
#include "sound/MyPlaySound.h"
#include "ui/views/ViewItemDisplay.h"

namespace fl {

// Messages find these methods by string: the scene sends "ActionStart", "JuAnimStart",
// "JuAnim2Start" and "ChangeShaFa", so a name changed here must change there too.
FL_REGISTER_COMPONENT(Lv2LiZiCtrl) {
    t.op("ActionStart", &Lv2LiZiCtrl::ActionStart);
    t.op("JuAnimStart", &Lv2LiZiCtrl::JuAnimStart);
    t.op("Ju2Ready", &Lv2LiZiCtrl::Ju2Ready);
    t.op("JuAnim2Start", &Lv2LiZiCtrl::JuAnim2Start);
    t.op("XuXian1Show", &Lv2LiZiCtrl::XuXian1Show);
    t.op("HideGuoRou", &Lv2LiZiCtrl::HideGuoRou);
    t.op("ShowJiaZi", &Lv2LiZiCtrl::ShowJiaZi);
    t.op("ChangeShaFa", &Lv2LiZiCtrl::ChangeShaFa);
    t.op("ShowFinishBtn", &Lv2LiZiCtrl::ShowFinishBtn);
    t.op("Finish", &Lv2LiZiCtrl::Finish);
}

namespace {

Lv2GameManager* level() { return Lv2GameManager::Instance(); }

using kit::settleInto;

void sawing(const Handle<GameObject>& slot, bool on) { kit::backAndForth(slot.get(), on); }
void runPath(const Handle<GameObject>& carrier) { kit::runPath(carrier.get()); }

void dust(const Handle<ParticleSystem>& system) {
    ParticleSystem* ps = system.get();
    if (!ps) return;
    if (ParticleManager* fx = ParticleManager::Instance()) fx->Play(ps);
}

// A burst at `at` (the bigger one for a finished part of the house) and the
// small-success sound.
void cheer(GameObject* at, bool big) {
    if (ParticleManager* fx = ParticleManager::Instance(); fx && at) {
        if (big)
            fx->Success(at);
        else
            fx->SmallSuccess(at);
    }
    // Outside the check above, so the sound plays even without a manager or a target for the
    // burst.
    MyPlaySound::SmallSuccess();
}

void fade(const Handle<GameObject>& o, float to, float seconds) {
    if (GameObject* g = o.get()) look::fade(g, to, seconds);
}

}  // namespace

// insert() reports false in `second` when the name is already in the set, so the first call wins
// and a repeated drop is ignored. Callers test their argument for null first, so an empty call
// does not use up the one run.
bool Lv2LiZiCtrl::once(const char* action) {
    if (!m_done.insert(action).second) return false;
    log::info("Lv4 chestnut {}", action);
    return true;
}

void Lv2LiZiCtrl::start() {
    // The door's dotted line is drawn on the nut from the start (the shell
    // covers it until it opens); the shell's line and the frame come later.
    for (const Handle<GameObject>* o : {&xuXian1, &jiaZi})
        if (GameObject* g = o->get()) look::setAlpha(g, 0);
    // The listener holds a Handle instead of `this` and looks it up at each press, so a press
    // after the controller is gone does nothing.
    if (ViewItemDisplay* button = finishBtn.get())
        button->gameObject().getOrAddComponent<PointerDown>()->trigger.addListener(
            [self = Handle<Lv2LiZiCtrl>(this)] {
                if (Lv2LiZiCtrl* c = self.get()) c->Finish();
            });
}

// ---- The hook

void Lv2LiZiCtrl::ActionStart(GameObject* gouGO) {
    // Timeline: on the ring at 0.1 s, spirit at its grip at 0.6 s, chestnut in place at 4.6 s. The
    // steps add up the same constants the tweens use, so changing one duration shifts the later
    // steps with it.
    if (!gouGO || !once("ActionStart")) return;
    m_hook = gouGO->getComponent<DragItem>();
    settleInto(gouGO, gouSlot.get(), {}, kHookSnapSeconds);
    kit::after(this, kHookSnapSeconds, [](Lv2LiZiCtrl& c) {
        GameObject* spirit = c.jingLing1.get();
        if (!spirit || !c.gouPos) return;
        // Ends a movement still running on the spirit, which would otherwise pull against this
        // one.
        tween::kill(spirit);
        tween::moveTo(spirit, c.gouPos.get()->transform().position(), kGripSeconds);
    });
    kit::after(this, kHookSnapSeconds + kGripSeconds, [](Lv2LiZiCtrl& c) {
        GameObject* chestnut = c.display.get();
        // As a child of the chestnut the spirit travels with it, without a tween of its own.
        if (GameObject* spirit = c.jingLing1.get(); spirit && chestnut) spirit->transform().setParent(chestnut);
        if (ScaleController* zoom = c.bjScaleCtrl.get()) zoom->ToZoom();
        if (!chestnut) return;
        if (GameObject* to = c.movePos.get()) chestnut->transform().setParent(to);
        tween::kill(chestnut);
        // The chestnut is now a child of movePos, so moving to local zero brings it exactly there.
        // The scene gives the first zoom 4 s as well, to match kPullSeconds.
        tween::localMoveTo(chestnut, {}, kPullSeconds);
    });
    kit::after(this, kHookSnapSeconds + kGripSeconds + kPullSeconds, [](Lv2LiZiCtrl& c) {
        if (ScaleController* zoom = c.bjScaleCtrl2.get()) zoom->ToZoom();
        if (DragItem* hook = c.m_hook.get()) hook->BackHomeImmediate();
        if (Lv2GameManager* l = level()) l->GouZiGameOver();
    });
}

// ---- The first saw: the shell

void Lv2LiZiCtrl::JuAnimStart(GameObject* juGO) {
    if (!juGO || !once("JuAnimStart")) return;
    m_saw1 = juGO->getComponent<DragItem>();
    settleInto(juGO, juSlot.get(), {}, kSettleSeconds);
    kit::after(this, kSawStart, [](Lv2LiZiCtrl& c) {
        sawing(c.juSlot, true);
        // The delays count from kSawStart: 0.5, 2 and 4 become 1, 2.5 and 4.5 s after the drop.
        for (float delay : kSawSounds) MyPlaySound::Play(kSawSound, delay);
    });
    kit::after(this, kSawStart + kDustDelay, [](Lv2LiZiCtrl& c) { dust(c.liZi1); });
    kit::after(this, kSawStart + kCarryDelay, [](Lv2LiZiCtrl& c) {
        GameObject* carrier = c.juSlot1Outer.get();
        if (!carrier || !c.juMovePos) return;
        // Moves the carrier, not the slot: the slot keeps its own back-and-forth, and the saw gets
        // both motions. The carrier arrives at 0.5 + 1 + 6 = 7.5 s, just when shellSawn runs.
        tween::moveTo(carrier, c.juMovePos.get()->transform().position(), kCarrySeconds);
    });
    kit::after(this, kSawStart + kCarryDelay + kCarrySeconds, [](Lv2LiZiCtrl& c) { c.shellSawn(); });
}

void Lv2LiZiCtrl::shellSawn() {
    if (CutOpen* shell = ciKe.get()) shell->Play();
    fade(xuXian1, 0, kLineFade);
    cheer(ke2.get(), false);
    sawing(juSlot, false);
    if (DragItem* saw = m_saw1.get()) saw->BackHome();
    kit::after(this, kSecondSawDelay, [](Lv2LiZiCtrl& c) { c.Ju2Ready(); });
}

// Both saws share one place in the strip, so picture and touch switch together; the second starts
// out transparent and untouchable. It can also be called by message, hence the guard.
void Lv2LiZiCtrl::Ju2Ready() {
    if (!once("Ju2Ready")) return;
    if (DragItem* first = juZi1.get()) {
        look::setAlpha(&first->gameObject(), 0);
        look::setTouchable(&first->gameObject(), false);
    }
    if (DragItem* second = juZi2.get()) {
        look::setAlpha(&second->gameObject(), 1);
        look::setTouchable(&second->gameObject(), true);
        second->Play();
    }
}

// ---- The second saw: the door, three cuts

void Lv2LiZiCtrl::JuAnim2Start(GameObject* juGO) {
    // The left path takes 2.4 + 1.4 = 3.8 s in the scene, so it ends at 4.3 s, before the turn at
    // 4.6 s. The right one starts at 4.9 s and ends at 8.7 s, before doorSawn at 9 s. Longer paths
    // need later constants here.
    if (!juGO || !once("JuAnim2Start")) return;
    m_saw2 = juGO->getComponent<DragItem>();
    settleInto(juGO, juSlot2_1.get(), {}, kSettleSeconds);
    sawing(juSlot2_1, true);
    kit::after(this, kSawStart, [](Lv2LiZiCtrl&) { MyPlaySound::Play(kSawSound, kSecondSoundDelay); });
    kit::after(this, kSawStart, [](Lv2LiZiCtrl& c) { runPath(c.juSlot2_1Outer); });
    kit::after(this, kLeftDust, [](Lv2LiZiCtrl& c) { dust(c.liZi2); });
    kit::after(this, kTurnAt, [](Lv2LiZiCtrl& c) {
        sawing(c.juSlot2_1, false);
        // Settling takes 0.2 s, so the turn is over at 4.8 s, before the next step takes the saw
        // at 4.9 s.
        if (DragItem* saw = c.m_saw2.get()) settleInto(&saw->gameObject(), c.juSlot2_3.get(), {0, 180, 0}, kSettleSeconds);
    });
    kit::after(this, kRightAt, [](Lv2LiZiCtrl& c) {
        if (DragItem* saw = c.m_saw2.get(); saw && c.juSlot2_2) {
            GameObject* tool = &saw->gameObject();
            tween::kill(tool);
            tool->transform().setParent(c.juSlot2_2.get());
            tween::localMoveTo(tool, {}, kSettleSeconds);
        }
        sawing(c.juSlot2_2, true);
        runPath(c.juSlot2_2Outer);
        MyPlaySound::Play(kSawSound, kSecondSoundDelay);
    });
    kit::after(this, kRightDust, [](Lv2LiZiCtrl& c) { dust(c.liZi3); });
    kit::after(this, kDoorDone, [](Lv2LiZiCtrl& c) { c.doorSawn(); });
}

// The level hears JuGameOver at once, while the piece still has 0.5 s to fall and 0.5 s to fade.
void Lv2LiZiCtrl::doorSawn() {
    sawing(juSlot2_2, false);
    if (DragItem* saw = m_saw2.get()) {
        saw->BackHome();
        saw->PlayNext();
    }
    fade(xuXian2, 0, kLineFade);
    if (GameObject* piece = ke2.get(); piece && keMovePos)
        tween::moveTo(piece, keMovePos.get()->transform().position(), kPieceFall)
            .onComplete([h = Handle<GameObject>(piece)] {
                // The piece is looked up again through its handle, since it may be gone by the
                // time the fall ends.
                if (GameObject* p = h.get()) look::fade(p, 0, kPieceFade);
            });
    cheer(ke2.get(), false);
    if (Lv2GameManager* l = level()) l->JuGameOver();
}

// ---- The house

void Lv2LiZiCtrl::XuXian1Show() { fade(xuXian1, 1, kLineFade); }

void Lv2LiZiCtrl::HideGuoRou() {
    if (GameObject* flesh = guoRou.get()) {
        look::setAlpha(flesh, 0);
        cheer(flesh, true);
    }
}

void Lv2LiZiCtrl::ShowJiaZi() {
    if (GameObject* frame = jiaZi.get()) {
        look::fade(frame, 1, kFrameFade);
        cheer(frame, true);
    }
}

// ---- The seat

void Lv2LiZiCtrl::ChangeShaFa(GameObject* shaFaGO) {
    // Done is pressed: the choice is made.
    if (m_finished || !shaFaGO) return;
    ChangeDisplayManager* seats = chagneDisplayManager.get();
    if (seats) seats->ChangeDisplay(shaFaGO);
    // Read after ChangeDisplay, so the log names the new cushion.
    log::info("{}{}", kSeatLog, kit::ActiveStyleName(seats ? &seats->gameObject() : nullptr));
    ShowFinishBtn();
}

// Each pick calls this; the flag lets only the first one show the button. It stays set afterwards,
// and Finish takes it as proof that a pick was made.
void Lv2LiZiCtrl::ShowFinishBtn() {
    if (finishBtnIsShowing) return;
    finishBtnIsShowing = true;
    if (ViewItemDisplay* button = finishBtn.get()) button->Show();
}

void Lv2LiZiCtrl::Finish() {
    // The first press after a pick ends the choice; a second press, or one
    // while the panel is still going away, does nothing.
    if (m_finished || !finishBtnIsShowing) return;
    // Set before anything else happens, so later picks and presses are turned away from here on.
    m_finished = true;
    log::info("Lv4 chestnut Finish");
    ChangeDisplayManager* seats = chagneDisplayManager.get();
    // The choice is read from the cushion showing now, not remembered per pick, and stored before
    // the level is told to go on.
    SaveData::SaveLiZi(kit::ActiveStyleName(seats ? &seats->gameObject() : nullptr));
    if (ViewItemDisplay* button = finishBtn.get()) button->Hide();
    if (Lv2GameManager* l = level()) l->ZuoDianFinish();
}

// Points the handles of a cloned controller at the clone's own objects. Each Handle field of the
// class has its line here, the private tools included; a new one needs its line too, or the clone
// would go on using the original's object.
void Lv2LiZiCtrl::remapAfterClone(const CloneMap& map) {
    display = map.remap(display);
    movePos = map.remap(movePos);
    guoRou = map.remap(guoRou);
    gouSlot = map.remap(gouSlot);
    gouPos = map.remap(gouPos);
    bjScaleCtrl = map.remap(bjScaleCtrl);
    bjScaleCtrl2 = map.remap(bjScaleCtrl2);
    jingLing1 = map.remap(jingLing1);
    juZi1 = map.remap(juZi1);
    juZi2 = map.remap(juZi2);
    juSlot = map.remap(juSlot);
    juSlot1Outer = map.remap(juSlot1Outer);
    juMovePos = map.remap(juMovePos);
    ciKe = map.remap(ciKe);
    xuXian1 = map.remap(xuXian1);
    xuXian2 = map.remap(xuXian2);
    liZi1 = map.remap(liZi1);
    liZi2 = map.remap(liZi2);
    liZi3 = map.remap(liZi3);
    juSlot2_1 = map.remap(juSlot2_1);
    juSlot2_2 = map.remap(juSlot2_2);
    juSlot2_3 = map.remap(juSlot2_3);
    juSlot2_1Outer = map.remap(juSlot2_1Outer);
    juSlot2_2Outer = map.remap(juSlot2_2Outer);
    ke2 = map.remap(ke2);
    keMovePos = map.remap(keMovePos);
    jiaZi = map.remap(jiaZi);
    chagneDisplayManager = map.remap(chagneDisplayManager);
    finishBtn = map.remap(finishBtn);
    m_hook = map.remap(m_hook);
    m_saw1 = map.remap(m_saw1);
    m_saw2 = map.remap(m_saw2);
}

}  // namespace fl
