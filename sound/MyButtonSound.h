#pragma once
// Gives a button its click sound: 0.1 s after start-up, every click of the
// object's button plays `soundName`, and when the object takes presses of its
// own (a "PointerDown" touch helper) every press plays it too.
#include "engine/core/component.h"
#include "engine/ui/pointer_events.h"
#include "sound/ButtonClickListener.h"

#include <string>

namespace fl {

class MyButtonSound : public Component {
    FL_COMPONENT(MyButtonSound, Component)

    std::string soundName = "click_btn";

    void start() override;
    void onDestroy() override;
    // Hooks the sound to the button and to the presses ("Init", 0.1 s after start-up).
    void Init();

private:
    ButtonClickListener m_click;
};

// The press half of MyButtonSound: added beside an object's own press
// handler, so that it hears the same presses without taking any from objects
// further up.
class ButtonPressSound : public Component, public ui::PointerDownHandler {
    FL_COMPONENT(ButtonPressSound, Component)

    std::string soundName = "click_btn";

    void onPointerDown(ui::PointerEventData& e) override;
};

}  // namespace fl
