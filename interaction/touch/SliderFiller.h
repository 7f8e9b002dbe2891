#pragma once
// Hides a slider's fill while the value is at (or below) threshold, so an
// empty bar shows no sliver of colour; checked at start-up and whenever the
// value changes.
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/game_object.h"

namespace fl::ui {
class Slider;
}

namespace fl {

class SliderFiller : public Component {
    FL_COMPONENT(SliderFiller, Component)

    float threshold = 0.0f;
    // The slider's value at the last check.
    float sliderValue = 0.012f;
    // The last check switched the fill on or off.
    bool changed = false;
    // The slider (the object's own when empty) and its fill (the slider's
    // fill rectangle when empty).
    Handle<ui::Slider> slider;
    Handle<GameObject> fill;

    void start() override;
    void onDestroy() override;
    // Shows or hides the fill for the slider's value now.
    void Check();

    void remapAfterClone(const CloneMap& map) override;

private:
    ListenerId m_listener = 0;
    Handle<ui::Slider> m_listening;
};

}  // namespace fl
