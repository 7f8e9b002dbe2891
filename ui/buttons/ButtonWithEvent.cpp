/*
 * Both components attach a click callback in start and drop it on destroy. The callback holds a
 * Handle instead of a raw pointer, so a click that arrives after the component is gone does
 * nothing.
 */
#include "ui/buttons/ButtonWithEvent.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "ui/helpers/MyUGUI.h"

namespace fl {

FL_REGISTER_COMPONENT(ButtonWithEvent) {}

FL_REGISTER_COMPONENT(BtnClickEffect) { t.op("Click", &BtnClickEffect::Click); }

void ButtonWithEvent::start() {
    auto* button = gameObject().getComponent<ui::Button>();
    if (!button) button = gameObject().addComponent<ui::Button>();
    m_click.listen(button, [self = Handle<ButtonWithEvent>(this)] {
        if (ButtonWithEvent* s = self.get()) s->clickMsg.SendMessage();
    });
}

void BtnClickEffect::start() {
    m_click.listen(gameObject().getComponent<ui::Button>(), [self = Handle<BtnClickEffect>(this)] {
        if (BtnClickEffect* s = self.get()) s->Click();
    });
}

void BtnClickEffect::Click() {
    // An expired target counts as an empty one, so the punch then lands on this object.
    GameObject* t = target.get();
    MyUGUI::Spring(t ? t : &gameObject(), 0.2f);
}

}  // namespace fl
