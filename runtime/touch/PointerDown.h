#pragma once
// Lets other components hear presses on an object: every press of the
// pointer on it (or on a picture below it that has no press handler of its
// own) is logged as "Pointer down" and raises `trigger`. Components of the
// kit add one when the object has none and listen to `trigger`.
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/ui/pointer_events.h"

namespace fl {

class PointerDown : public Component, public ui::PointerDownHandler {
    FL_COMPONENT(PointerDown, Component)

    EventList<> trigger;

    void onPointerDown(ui::PointerEventData& e) override;
};

}  // namespace fl
