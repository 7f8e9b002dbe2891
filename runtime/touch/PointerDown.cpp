/*
 * Passes a press from the UI events on to trigger's listeners, without the event's details.
 */
#include "runtime/touch/PointerDown.h"

#include "engine/core/log.h"

namespace fl {

FL_REGISTER_COMPONENT(PointerDown) {}

void PointerDown::onPointerDown(ui::PointerEventData&) {
    log::debug("Pointer down");
    trigger.invoke();
}

}  // namespace fl
