/*
 * Registers Done so that a notice can call it by name.
 */
#include "dialogue_fixture.h"

namespace fltest {

FL_REGISTER_COMPONENT(Arrivals) { t.op("Done", &Arrivals::Done); }

}  // namespace fltest
