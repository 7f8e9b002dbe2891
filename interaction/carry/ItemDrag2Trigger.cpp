/*
 * Measures how much of GoodsArray is done and ends the game when nothing is left. FinishCheck
 * recounts the whole list at each call instead of keeping a tally, and goes on to Finish, whose
 * m_finished flag also stops later checks.
 */
#include "interaction/carry/ItemDrag2Trigger.h"

#include "engine/core/game_object.h"
#include "interaction/triggers/TriggerQuery.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "ui/results/ProgressBar.h"

namespace fl {

FL_REGISTER_COMPONENT(ItemDrag2Trigger) {
    t.op("FinishCheck", &ItemDrag2Trigger::FinishCheck);
    t.op("Finish", &ItemDrag2Trigger::Finish);
}

int ItemDrag2Trigger::DoneCount() const {
    int done = 0;
    for (const Handle<GameObject>& h : GoodsArray) {
        const GameObject* g = h.get();
        done += !g || !triggers::inPlay(g);
    }
    return done;
}

void ItemDrag2Trigger::FinishCheck() {
    if (m_finished) return;
    const int total = static_cast<int>(GoodsArray.size());
    const int done = DoneCount();
    // Three of four goods done give 0.75. An empty list gives 1 instead of a division by zero, and
    // the game then ends at this check, as 0 < 0 is false.
    completion = total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 1.0f;
    CompletionChangeEvent.invoke(completion);
    ProgressBar* bar = IsShowProgressBar ? ProgressBar::Instance() : nullptr;
    if (bar) {
        bar->ShowWithZero();
        bar->UpdateValue(completion, 0.2f);
    }
    if (done < total) return;
    Finish();
    if (bar) bar->Hide(false);
}

void ItemDrag2Trigger::Finish() {
    // Finish can also be called as an op, without FinishCheck, so it needs its own guard against
    // moving the sequences on twice.
    if (m_finished) return;
    m_finished = true;
    for (GameObject* o : {StartBtn.get(), Hand.get()})
        if (o)
            if (auto* seq = o->getComponent<UIInteractiveManager>()) seq->PlayNext();
    finMsg.SendMessage();
}

void ItemDrag2Trigger::remapAfterClone(const CloneMap& map) {
    StartBtn = map.remap(StartBtn);
    Hand = map.remap(Hand);
    GoodsParent = map.remap(GoodsParent);
    for (auto& g : GoodsArray) g = map.remap(g);
    finMsg.TargetGO = map.remap(finMsg.TargetGO);
}

}  // namespace fl
