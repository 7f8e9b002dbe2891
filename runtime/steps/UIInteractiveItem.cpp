/*
 * Gives a step its default life: playing it only switches the component on, and completing it
 * passes control to the nearest sequence on or above the object, which switches this step off and
 * plays the following one. That sequence is searched for on each call, not stored. A completion
 * that may come late or twice goes through the check that the sequence is still playing this very
 * step.
 */
#include "runtime/steps/UIInteractiveItem.h"

#include "engine/core/log.h"
#include "runtime/steps/UIInteractiveManager.h"

namespace fl {

FL_REGISTER_COMPONENT(UIInteractiveItem) {
    t.op("Init", &UIInteractiveItem::Init);
    t.op("SetEnable", &UIInteractiveItem::SetEnable);
    t.op("Play", &UIInteractiveItem::Play);
    t.op("NextStep", &UIInteractiveItem::NextStep);
}

GameObject* UIInteractiveItem::This() {
    if (GameObject* set = InteractiveItem.get()) return set;
    GameObject* own = &gameObject();
    GameObject* parent = own->parent();
    GameObject* answer = own;
    if (own->getComponent<UIInteractiveManager>()) {
        // A sequence object at the root has no tool above it: it is its own tool.
        if (parent) answer = parent;
    } else if (parent && parent->getComponent<UIInteractiveManager>()) {
        // A step one level below the sequence object moves that whole object; a step deeper down
        // falls through and moves itself.
        answer = parent;
    }
    // Later calls return this stored object, even if the step has since been given another parent.
    InteractiveItem = answer;
    return answer;
}

void UIInteractiveItem::SetEnable(bool value) { setEnabled(value); }

void UIInteractiveItem::Play() { SetEnable(true); }

void UIInteractiveItem::NextStep() {
    if (auto* sequence = gameObject().getComponentInParent<UIInteractiveManager>(true)) {
        sequence->PlayNext();
        return;
    }
    log::warn("{} ({}): NextStep has no step sequence on its object or above it", name(), typeName());
}

UIInteractiveManager* UIInteractiveItem::Sequence() const {
    return gameObject().getComponentInParent<UIInteractiveManager>(true);
}

bool UIInteractiveItem::IsCurrentStep() const {
    const UIInteractiveManager* sequence = Sequence();
    return sequence && sequence->isPlaying() && sequence->CurrentStep() == this;
}

bool UIInteractiveItem::NextStepWhileCurrent() {
    if (!IsCurrentStep()) {
        log::debug("{} ({}): the sequence has already moved on; not moving it again", name(), typeName());
        return false;
    }
    NextStep();
    return true;
}

void UIInteractiveItem::remapAfterClone(const CloneMap& map) { InteractiveItem = map.remap(InteractiveItem); }

}  // namespace fl
