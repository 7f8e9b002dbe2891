/*
 * Registers the named operations through which messages find the test components, and holds the
 * one journal they all write to.
 */
#include "runtime_test_support.h"

#include "engine/platform/folders.h"
#include "engine/platform/prefs.h"

#include <cstdlib>

namespace fltest {

using namespace fl;

FL_REGISTER_COMPONENT(Probe) {
    t.op("Play", &Probe::Play);
    t.op("Show", &Probe::Show);
}
FL_REGISTER_COMPONENT(LifeProbe) {}
FL_REGISTER_COMPONENT(OtherProbe) { t.op("Play", &OtherProbe::Play); }

Journal& journal() {
    static Journal j;
    return j;
}

}  // namespace fltest
