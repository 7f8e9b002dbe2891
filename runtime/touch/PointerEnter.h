#pragma once
// Lets other components hear the pointer arriving over an object: logged as
// "PointerEnter", then `trigger` is raised. A finger that is already down and
// slides onto the object counts, as does a hovering mouse.
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/ui/pointer_events.h"

namespace fl {

class PointerEnter : public Component, public ui::PointerEnterHandler {
    FL_COMPONENT(PointerEnter, Component)

    EventList<> trigger;

    void onPointerEnter(ui::PointerEventData& e) override;
};

}  // namespace fl
