/*
 * Shows and hides what belongs to the melon as the level moves on. The tray part is a pair:
 * ShowPanZi raises the leaves and starts their drag game, and that game's finish message calls
 * PanZiMove, which undoes the raising, sends the tray off and reports to Lv1GameManager. The ropes
 * and the pole are plain fades that report nothing back, so their caller has to time what follows.
 */
#include "levels/lv1/Lv1XiGuaCtrl.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/tween/move.h"
#include "engine/ui/canvas.h"
#include "interaction/change/RepeatedlyDragItemToChange.h"
#include "interaction/guide/Guide.h"
#include "levels/lv1/Lv1GameManager.h"
#include "levels/kit/After.h"
#include "sound/MyPlaySound.h"
#include "ui/helpers/MyUGUI.h"

namespace fl {

FL_REGISTER_COMPONENT(Lv1XiGuaCtrl) {
    t.op("ShowPanZi", &Lv1XiGuaCtrl::ShowPanZi);
    t.op("PanZiMove", &Lv1XiGuaCtrl::PanZiMove);
    t.op("ShowShengZiFangXia", &Lv1XiGuaCtrl::ShowShengZiFangXia);
    t.op("ShowShengZiNaQi", &Lv1XiGuaCtrl::ShowShengZiNaQi);
    t.op("ShowBianDan", &Lv1XiGuaCtrl::ShowBianDan);
}

namespace {
constexpr const char* kTraySound = "物品入场";
constexpr const char* kTrayAwaySound = "物品离场";

// Empty handles are skipped, so an array may be partly filled.
void fadeAll(const std::vector<Handle<GameObject>>& objects, float alpha, float seconds) {
    for (const Handle<GameObject>& h : objects)
        if (GameObject* o = h.get()) MyUGUI::Fade(o, alpha, seconds);
}
}  // namespace

void Lv1XiGuaCtrl::ShowPanZi() {
    if (GameObject* tray = panZi.get()) MyUGUI::Fade(tray, 1.0f, kTrayFadeSeconds);
    MyPlaySound::Play(kTraySound);
    if (RepeatedlyDragItemToChange* drag = xiGuaDrag.get()) drag->Play();
    if (GameObject* leaves = xiGuaDragItemSlot.get()) {
        // Above the interface while the child lifts them; the raised layer
        // takes touches through a ray receiver of its own.
        MyUGUI::ToTop(leaves);
        // Get-or-add keeps a repeated call from stacking a second receiver; PanZiMove removes it
        // again.
        leaves->getOrAddComponent<ui::GraphicRaycaster>();
        // The hand runs from the first leaf to the tray. The check for children must come before
        // front(), which is undefined on an empty list.
        if (Guide* guide = Guide::Instance(); guide && !leaves->children().empty() && panZi)
            guide->CreateAt(leaves->children().front(), panZi.get());
    }
}

// Reverses ShowPanZi: the leaves return to their normal layer, lose the extra ray receiver, and
// the guide ends before the tray moves.
void Lv1XiGuaCtrl::PanZiMove() {
    if (GameObject* leaves = xiGuaDragItemSlot.get()) {
        MyUGUI::ToNormal(leaves);
        if (auto* receiver = leaves->getComponent<ui::GraphicRaycaster>()) Engine::instance().destroy(receiver);
    }
    if (Guide* guide = Guide::Instance()) guide->End();
    // Tray and target are looked up after the delay, and both are needed: without either there is
    // no slide and no PanZiGameOver from here.
    kit::after(this, kTrayMoveDelay, [](Lv1XiGuaCtrl& s) {
        GameObject* tray = s.panZi.get();
        GameObject* to = s.panZiMovePos.get();
        if (!tray || !to) return;
        MyPlaySound::Play(kTrayAwaySound);
        // In Lv1 the tray goes from x -470 to -1600 at the same height. The level is told as the
        // slide ends, 0.5 + 1.0 = 1.5 s after the message.
        tween::moveTo(tray, to->transform().position(), kTrayMoveSeconds).onComplete([] {
            if (Lv1GameManager* level = Lv1GameManager::Instance()) level->PanZiGameOver();
        });
    });
}

void Lv1XiGuaCtrl::ShowShengZiFangXia() { fadeAll(shengZiFangXiaArray, 1.0f, kRopeFadeSeconds); }

// Both fades share one duration, so the ropes seem to change place rather than vanish first.
void Lv1XiGuaCtrl::ShowShengZiNaQi() {
    fadeAll(shengZiFangXiaArray, 0.0f, kRopeFadeSeconds);
    fadeAll(shengZiNaQiArray, 1.0f, kRopeFadeSeconds);
}

void Lv1XiGuaCtrl::ShowBianDan() {
    if (GameObject* pole = bianDan.get()) MyUGUI::Fade(pole, 1.0f, kRopeFadeSeconds);
}

void Lv1XiGuaCtrl::remapAfterClone(const CloneMap& map) {
    panZi = map.remap(panZi);
    panZiMovePos = map.remap(panZiMovePos);
    xiGuaDrag = map.remap(xiGuaDrag);
    xiGuaDragItemSlot = map.remap(xiGuaDragItemSlot);
    // Taken by reference so that each remapped handle is written back into the array.
    for (auto& h : shengZiFangXiaArray) h = map.remap(h);
    for (auto& h : shengZiNaQiArray) h = map.remap(h);
    bianDan = map.remap(bianDan);
}

}  // namespace fl
