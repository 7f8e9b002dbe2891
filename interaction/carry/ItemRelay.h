#pragma once
// A step that hands over from one step sequence to another: it finishes
// endItem's sequence, plays startItem's from its first step and moves its own
// sequence on. A missing sequence is logged and skipped.
#include "runtime/steps/UIInteractiveItem.h"

namespace fl {

class ItemRelay : public UIInteractiveItem {
    FL_COMPONENT(ItemRelay, UIInteractiveItem)

    Handle<GameObject> endItem;
    Handle<GameObject> startItem;

    void SetEnable(bool value) override;

    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
