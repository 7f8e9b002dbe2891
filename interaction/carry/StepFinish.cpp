/*
 * Decides when a group of touch targets is complete. At start-up it gathers the targets and hands
 * itself to each through Init; FinishCheck then tests the whole list and gives the closing cheer
 * and message.
 */
#include "interaction/carry/StepFinish.h"

#include "engine/core/game_object.h"
#include "interaction/carry/ItemFinish.h"
#include "interaction/change/RepeatedlyDragItemToChange.h"
#include "sound/MyPlaySound.h"

namespace fl {

FL_REGISTER_COMPONENT(StepFinish) { t.op("FinishCheck", &StepFinish::FinishCheck); }

GameObject* StepFinish::watched() const {
    if (GameObject* set = TargetParent.get()) return set;
    if (auto* game = gameObject().getComponent<RepeatedlyDragItemToChange>())
        if (GameObject* targets = game->TargetParent.get()) return targets;
    return &gameObject();
}

void StepFinish::start() {
    GameObject* parent = watched();
    // Emptied first, so a second run rebuilds the list instead of listing targets twice.
    items.clear();
    for (ItemFinish* f : parent->getComponentsInChildren<ItemFinish>(true)) {
        items.emplace_back(f);
        f->Init(this);
    }
}

bool StepFinish::AllFinished() const {
    // Without this, an empty list would pass the loop below and count as a win.
    if (items.empty()) return false;
    for (const Handle<ItemFinish>& h : items) {
        const ItemFinish* f = h.get();
        // A target taken out of the scene can no longer be finished: it
        // does not hold the game back.
        if (f && !f->isFinish) return false;
    }
    return true;
}

void StepFinish::FinishCheck() {
    if (m_finished || !AllFinished()) return;
    // Set before the message goes out, so a receiver that calls FinishCheck again cannot cause a
    // second cheer.
    m_finished = true;
    MyPlaySound::PlayDef(SoundName::Cheer);
    finishMessage.SendMessage();
}

void StepFinish::remapAfterClone(const CloneMap& map) {
    TargetParent = map.remap(TargetParent);
    for (auto& h : items) h = map.remap(h);
    finishMessage.TargetGO = map.remap(finishMessage.TargetGO);
}

}  // namespace fl
