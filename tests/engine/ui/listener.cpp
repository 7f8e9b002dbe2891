/*
 * Registers the test components Listener, ClickOnly and DragOnly with the engine.
 */
#include "listener.h"

namespace fltest {

FL_REGISTER_COMPONENT(Listener) {}
FL_REGISTER_COMPONENT(ClickOnly) {}
FL_REGISTER_COMPONENT(DragOnly) {}

}  // namespace fltest
