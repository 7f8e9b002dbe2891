#pragma once
// A sequence step that shows its item and goes straight on. The scale fields
// are kept for the scenes that set them; the item is not scaled.
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "runtime/steps/UIInteractiveItem.h"

namespace fl {

class UIItemScale : public UIInteractiveItem {
    FL_COMPONENT(UIItemScale, UIInteractiveItem)

    Vec2 ScaleOld;
    Vec2 ScaleNew{1, 1};
    float Time = 0.2f;
    tween::Ease ease = tween::Ease::Linear;
    bool ImmediateFinish = false;

    // Activates the item and completes the step at once.
    void Play() override;
};

}  // namespace fl
