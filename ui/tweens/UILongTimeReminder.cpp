/*
 * Compares game time with one shared stamp, lastReminderTime, and wiggles the object when the gap
 * grows too long. start sets the stamp and schedules Listen, which ties touches to
 * UpdateReminderTime.
 */
#include "ui/tweens/UILongTimeReminder.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "runtime/touch/PointerDown.h"
#include "ui/helpers/MyUGUI.h"

namespace fl {

FL_REGISTER_COMPONENT(UILongTimeReminder) {
    t.op("Listen", &UILongTimeReminder::Listen);
    t.op("UpdateReminderTime", &UILongTimeReminder::UpdateReminderTime);
    t.op("ActionOneTime", &UILongTimeReminder::ActionOneTime);
}

void UILongTimeReminder::start() {
    // Counted from the moment the object appears, not from the start of the game.
    lastReminderTime = Time::time();
    invoke("Listen", kListenDelay);
}

void UILongTimeReminder::Listen() {
    // A second call would add the same listeners again.
    if (m_listening) return;
    m_listening = true;
    // The listeners hold a handle, not a bare pointer, so a touch arriving after this component is
    // gone does nothing.
    auto touched = [self = Handle<UILongTimeReminder>(this)] {
        if (UILongTimeReminder* s = self.get()) s->UpdateReminderTime();
    };
    if (auto* button = gameObject().getComponent<ui::Button>()) button->onClick.addListener(touched);
    if (auto* press = gameObject().getComponent<PointerDown>()) press->trigger.addListener(touched);
}

void UILongTimeReminder::update() {
    const float now = Time::time();
    if (now <= lastReminderTime + kInterval) return;
    MyUGUI::PunchRotation(&gameObject());
    // The wiggle restarts the wait as a touch does: after one at 12 s, the next comes just past 17
    // s.
    lastReminderTime = now;
}

void UILongTimeReminder::UpdateReminderTime() { lastReminderTime = Time::time(); }

void UILongTimeReminder::ActionOneTime() { UpdateReminderTime(); }

}  // namespace fl
