#pragma once
// A sequence step that bursts an effect where the moved object is (under
// the same parent) and moves on at once. The copy goes after 10 s.
#include "runtime/steps/UIInteractiveItem.h"

#include <string>

namespace fl {

class ParticleDisplay : public UIInteractiveItem {
    FL_COMPONENT(ParticleDisplay, UIInteractiveItem)

    // Resource path of the effect; the step only moves on when empty.
    std::string effectTemplate;

    static constexpr float kEffectLifetime = 10.0f;

    void SetEnable(bool value) override;
};

// An effect template kept for the scene's reference; Show() does nothing.
class EffectShow : public Component {
    FL_COMPONENT(EffectShow, Component)

    std::string effectTemplate;

    void Show() {}
};

}  // namespace fl
