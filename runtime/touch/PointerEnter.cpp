/*
 * Passes a pointer's arrival on to trigger's listeners, without the event's details.
 */
#include "runtime/touch/PointerEnter.h"

#include "engine/core/log.h"

namespace fl {

FL_REGISTER_COMPONENT(PointerEnter) {}

void PointerEnter::onPointerEnter(ui::PointerEventData&) {
    log::debug("PointerEnter");
    trigger.invoke();
}

}  // namespace fl
