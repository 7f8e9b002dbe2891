/*
 * Registers two components without any operations callable by name.
 */
#include "interaction/drag/DragMarkers.h"

namespace fl {

FL_REGISTER_COMPONENT(DragToTrigger) {}
FL_REGISTER_COMPONENT(DragItemToTarget) {}

}  // namespace fl
