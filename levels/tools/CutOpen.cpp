/*
 * Opens a two-part shell in steps: a touch schedules Play(), which turns the halves, then opened()
 * fades them, then finishMessage goes out. The left half's tweens carry the sequence through their
 * completions; the right half only moves alongside.
 */
#include "levels/tools/CutOpen.h"

#include "engine/core/game_object.h"
#include "engine/tween/all.h"
#include "interaction/triggers/TriggerActivation.h"
#include "interaction/triggers/TriggerQuery.h"
#include "ui/helpers/MyUGUI.h"

namespace fl {

FL_REGISTER_COMPONENT(CutOpen) {
    t.op("Play", &CutOpen::Play);
    t.op("AnimPlay", &CutOpen::AnimPlay);
}

void CutOpen::start() {
    // A trigger set beforehand is kept. With none found, no listener is added, and the shell still
    // opens through a direct Play().
    if (!triggerActivation) triggerActivation = gameObject().getComponentInChildren<TriggerActivation>(true);
    TriggerActivation* target = triggerActivation.get();
    if (!target) return;
    target->OnTrigger.addListener([self = Handle<CutOpen>(this)](Vec3, GameObject*) {
        CutOpen* shell = self.get();
        if (!shell) return;
        // Removing the collider at the touch, not at the opening, keeps the 1.5 s wait from taking
        // another touch.
        if (TriggerActivation* t = shell->triggerActivation.get()) triggers::removeCollider(&t->gameObject());
        shell->invoke("Play", 1.5f);
    });
}

void CutOpen::Play() {
    // Once open, the shell stays open: a second call does not send the
    // message again.
    if (m_playing) return;
    m_playing = true;
    GameObject* l = left.get();
    GameObject* r = right.get();
    if (r) tween::rotateTo(r, {0, 0, -90}, 0.5f);
    // Without a left half there is no completion to wait for, so the right half starts to fade
    // while it is still turning.
    if (!l) {
        opened();
        return;
    }
    tween::rotateTo(l, {0, 0, 90}, 0.5f).onComplete([self = Handle<CutOpen>(this)] {
        if (CutOpen* shell = self.get()) shell->opened();
    });
}

void CutOpen::opened() {
    GameObject* l = left.get();
    GameObject* r = right.get();
    if (r) MyUGUI::Fade(r, 0.0f, 0.5f);
    if (!l) {
        finishMessage.SendMessage();
        return;
    }
    MyUGUI::Fade(l, 0.0f, 0.5f).onComplete([self = Handle<CutOpen>(this)] {
        if (CutOpen* shell = self.get()) shell->finishMessage.SendMessage();
    });
}

void CutOpen::remapAfterClone(const CloneMap& map) {
    triggerActivation = map.remap(triggerActivation);
    left = map.remap(left);
    right = map.remap(right);
    finishMessage.TargetGO = map.remap(finishMessage.TargetGO);
}

}  // namespace fl
