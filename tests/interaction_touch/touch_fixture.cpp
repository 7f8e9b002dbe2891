/*
 * Registers the fixture's two components and keeps the one journal they both write to.
 */
#include "touch_fixture.h"

namespace fltest {

FL_REGISTER_COMPONENT(HeldStep) {}
FL_REGISTER_COMPONENT(TouchListener) {
    t.op("Play", &TouchListener::Play);
    t.op("Done", &TouchListener::Done);
}

Journal& touchJournal() {
    static Journal j;
    return j;
}

}  // namespace fltest
