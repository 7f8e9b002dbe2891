/*
 * Ties a fill object's active state to a slider's value: start() finds both objects, subscribes
 * and checks once, and onDestroy() takes the subscription back.
 */
#include "interaction/touch/SliderFiller.h"

#include "engine/core/log.h"
#include "engine/ui/slider.h"

namespace fl {

FL_REGISTER_COMPONENT(SliderFiller) { t.op("Check", &SliderFiller::Check); }

void SliderFiller::start() {
    if (!slider) slider = gameObject().getComponent<ui::Slider>();
    ui::Slider* s = slider.get();
    if (!s) {
        log::warn("SliderFiller \"{}\": no slider", name());
        return;
    }
    if (!fill) fill = s->fillRect;
    // Kept apart from the public slider handle, which may be pointed elsewhere later: onDestroy()
    // must give the id back to the slider that issued it.
    m_listening = s;
    m_listener = s->onValueChanged.addListener([self = Handle<SliderFiller>(this)](float) {
        if (SliderFiller* f = self.get()) f->Check();
    });
    Check();
}

void SliderFiller::onDestroy() {
    if (ui::Slider* s = m_listening.get()) s->onValueChanged.removeListener(m_listener);
}

void SliderFiller::Check() {
    const ui::Slider* s = slider.get();
    GameObject* f = fill.get();
    if (!s || !f) return;
    sliderValue = s->value();
    const bool show = sliderValue > threshold;
    changed = f->activeSelf() != show;
    if (changed) f->setActive(show);
}

// A copy holding the original's listener id could unsubscribe the original when destroyed, so both
// are cleared and start() subscribes afresh.
void SliderFiller::remapAfterClone(const CloneMap& map) {
    slider = map.remap(slider);
    fill = map.remap(fill);
    m_listening.reset();
    m_listener = 0;
}

}  // namespace fl
