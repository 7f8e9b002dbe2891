#pragma once
// A sequence step: the item glides back to local position zero (its place in
// its parent) over 0.2 s, then the sequence goes on. Switching the step off
// stops the glide where it is.
#include "engine/tween/tween.h"
#include "runtime/steps/UIInteractiveItem.h"

namespace fl {

class UIPosReset : public UIInteractiveItem {
    FL_COMPONENT(UIPosReset, UIInteractiveItem)

    static constexpr float kSeconds = 0.2f;

    tween::Tween tweener;

    void Play() override;
    void onDisable() override;
};

}  // namespace fl
