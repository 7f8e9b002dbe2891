#pragma once
// A click listener that a component keeps on a button it does not own, and
// takes off again when it goes (the button may live on). A copy of the owner
// starts without one: the copy listens for itself when it starts.
#include "engine/core/event_list.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

#include <functional>
#include <vector>

namespace fl {

class ButtonClickListener {
public:
    ButtonClickListener() = default;
    ButtonClickListener(const ButtonClickListener&) {}
    ButtonClickListener& operator=(const ButtonClickListener&) { return *this; }
    ~ButtonClickListener() { release(); }

    // Listens to `button`'s clicks (once: a second call for the same button
    // does nothing; a call for another button moves the listener there).
    void listen(ui::Button* button, std::function<void()> onClick) {
        if (!button) return;
        if (m_id != 0 && m_button.get() == button) return;
        release();
        m_button = button;
        m_id = button->onClick.addListener(std::move(onClick));
    }
    void release() {
        if (ui::Button* b = m_button.get(); b && m_id != 0) b->onClick.removeListener(m_id);
        m_button.reset();
        m_id = 0;
    }
    bool listening() const { return m_id != 0 && m_button.get() != nullptr; }

private:
    Handle<ui::Button> m_button;
    ListenerId m_id = 0;
};

// The same for a list of buttons that all do one thing (the tap targets of a
// story): one listener per button, all taken off together.
class ButtonClickListeners {
public:
    template <typename ButtonHandles>
    void listen(const ButtonHandles& buttons, const std::function<void()>& onClick) {
        m_listeners.resize(buttons.size());
        std::size_t i = 0;
        for (const auto& b : buttons) m_listeners[i++].listen(b.get(), onClick);
    }
    void release() {
        for (auto& l : m_listeners) l.release();
    }

private:
    std::vector<ButtonClickListener> m_listeners;
};

}  // namespace fl
