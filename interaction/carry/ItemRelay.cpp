/*
 * Acts entirely inside the call that switches the step on: old sequence, new sequence, then its
 * own. Switching it off does nothing beyond the base class.
 */
#include "interaction/carry/ItemRelay.h"

#include "engine/core/log.h"
#include "runtime/steps/UIInteractiveManager.h"

namespace fl {

FL_REGISTER_COMPONENT(ItemRelay) {}

void ItemRelay::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    if (!value) return;
    if (GameObject* e = endItem.get()) {
        if (auto* seq = e->getComponent<UIInteractiveManager>())
            seq->Finish();
        else
            log::info("endItem don't have UIInteractiveManager");
    }
    if (GameObject* s = startItem.get()) {
        if (auto* seq = s->getComponent<UIInteractiveManager>())
            seq->Play();
        else
            log::info("startItem don't have UIInteractiveManager");
    }
    log::info("ItemRelay finish");
    // Reached whichever of the two objects or managers was absent, so an incomplete set-up does
    // not hold up this step's own sequence.
    NextStepWhileCurrent();
}

void ItemRelay::remapAfterClone(const CloneMap& map) {
    UIInteractiveItem::remapAfterClone(map);
    endItem = map.remap(endItem);
    startItem = map.remap(startItem);
}

}  // namespace fl
