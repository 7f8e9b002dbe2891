#pragma once
// Gives a button its click sound: 0.1 s after start-up, every click of the
// object's button plays `soundName`, and when the object hears presses
// through the touch helper PointerDown, every press plays it too.
#include "engine/core/component.h"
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

}  // namespace fl
