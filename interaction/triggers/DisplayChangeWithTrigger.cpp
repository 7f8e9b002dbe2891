/*
 * Switches between two groups of nodes by writing alpha 1 to one and 0 to the other. start()
 * subscribes to a target found on the object or above and sets the first look, and the target's
 * event then runs Change(). EditorInit() fills the two lists from the children.
 */
#include "interaction/triggers/DisplayChangeWithTrigger.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "interaction/triggers/TriggerActivation.h"
#include "runtime/ObjectLook.h"

namespace fl {

FL_REGISTER_COMPONENT(DisplayChangeWithTrigger) {
    t.op("Change", &DisplayChangeWithTrigger::Change);
    t.op("EditorInit", &DisplayChangeWithTrigger::EditorInit);
}

namespace {
void setAll(const std::vector<Handle<GameObject>>& nodes, float alpha) {
    for (const Handle<GameObject>& n : nodes)
        if (GameObject* o = n.get()) look::setAlpha(o, alpha);
}
}  // namespace

void DisplayChangeWithTrigger::start() {
    auto* target = gameObject().getComponentInParent<TriggerActivation>(true);
    if (!target) {
        log::error("{}: DisplayChangeWithTrigger has no TriggerActivation on its object or above", name());
    } else {
        // The listener stays on the target, so it holds a handle and does nothing once this
        // component is gone.
        target->OnTrigger.addListener([self = Handle<DisplayChangeWithTrigger>(this)](Vec3, GameObject*) {
            if (DisplayChangeWithTrigger* d = self.get()) d->Change();
        });
    }
    // Runs even when no target was found, so the first look is set either way.
    setAll(tranArray1, 1);
    setAll(tranArray2, 0);
}

// Repeated calls write the same alphas; nothing here goes back to the first look.
void DisplayChangeWithTrigger::Change() {
    setAll(tranArray1, 0);
    setAll(tranArray2, 1);
}

void DisplayChangeWithTrigger::EditorInit() {
    // Only the first entry is tested. When it is empty, both lists are replaced whole, including
    // later entries.
    if (!tranArray1.empty() && tranArray1.front()) return;
    if (gameObject().childCount() <= 1) return;
    GameObject* before = gameObject().child(0);
    GameObject* after = gameObject().child(1);
    tranArray1 = {Handle<GameObject>(before)};
    tranArray2 = {Handle<GameObject>(after)};
    look::setAlpha(after, 0);
}

void DisplayChangeWithTrigger::remapAfterClone(const CloneMap& map) {
    for (auto& n : tranArray1) n = map.remap(n);
    for (auto& n : tranArray2) n = map.remap(n);
}

}  // namespace fl
