#pragma once
// A button: a press and a release on it, without a drag in between, is a
// click, and a click of an interactable button calls onClick. The named
// operation "Click" clicks it from a step or a message.
#include "engine/core/event_list.h"
#include "engine/ui/selectable.h"

namespace fl::ui {

class Button : public Selectable, public PointerClickHandler {
    FL_COMPONENT(Button, Selectable)

    EventList<> onClick;

    // Calls onClick when interactable; false when it is inert.
    bool click();

    void onPointerClick(PointerEventData& e) override;
};

}  // namespace fl::ui
