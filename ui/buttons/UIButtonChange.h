#pragma once
// Swaps one shown panel for the next: Play() hides the entry at `index`,
// moves on, and 0.8 s later shows the next entry (starting its step sequence
// when it carries one). Past the last entry there is nothing to show and the
// call does nothing.
#include "engine/core/component.h"
#include "ui/views/ViewItemDisplay.h"

#include <vector>

namespace fl {

class UIButtonChange : public Component {
    FL_COMPONENT(UIButtonChange, Component)

    static constexpr float kShowDelay = 0.8f;

    std::vector<Handle<ViewItemDisplay>> viewItems;
    int index = 0;

    void Play() { ShowNext(); }
    void ShowNext();
    void ShowItem();
    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
