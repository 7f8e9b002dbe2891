#pragma once
// Wiggles a button the child has not touched for a while: every 5 s without
// a touch on it, the "not now" shake of MyUGUI::PunchRotation. A click on
// the object's button, or a press on its PointerDown trigger (when it has
// one), starts the 5 s again; so does UpdateReminderTime(). Only while the
// object is active.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace fl {

class UILongTimeReminder : public Component {
    FL_COMPONENT(UILongTimeReminder, Component)

    static constexpr float kInterval = 5;
    // The touch listeners are connected this long after start.
    static constexpr float kListenDelay = 0.1f;

    // Game time of the last touch or wiggle; taken when the object starts.
    float lastReminderTime = 0;
    // Kept for the scenes that set it; the wiggle always comes after 5 s.
    float waitTime = 5;

    void start() override;
    void update() override;

    // Connects the touch listeners (a self-call 0.1 s after start).
    void Listen();
    void UpdateReminderTime();
    void ActionOneTime();

private:
    bool m_listening = false;
};

}  // namespace fl
