#pragma once
// A sequence step: the item's canvas group fades out over 0.2 s, then the
// step completes and the sequence goes on.
//
// Switched off by its sequence (which moves on, restarts or finishes by
// itself) the fade jumps to its end and nothing more happens. Switched off
// any other way while it is the current step (the component disabled, its
// object hidden) the fade jumps to its end and the step completes.
//
// The step completes through a self-call ("FinishStep") right after the
// fade ends, and only while it is still the current step: a fade ended by
// the sequence's own restart, or torn down with its scene, never pushes the
// sequence on.
#include "engine/tween/tween.h"
#include "runtime/steps/UIInteractiveItem.h"

namespace fl {

class UIItemFade : public UIInteractiveItem {
    FL_COMPONENT(UIItemFade, UIInteractiveItem)

    static constexpr float kSeconds = 0.2f;

    // Kept for the scenes that set it; the fade always takes 0.2 s.
    float time = 0.5f;
    tween::Tween tweener;

    void Play() override;
    void SetEnable(bool value) override;
    void onDisable() override;

    // Completes the step when it is still the current step of its sequence.
    void FinishStep();

private:
    bool isCurrentStep();
    bool m_switchedOffBySequence = false;
    bool m_quiet = false;  // a fade ended here does not complete the step
};

}  // namespace fl
