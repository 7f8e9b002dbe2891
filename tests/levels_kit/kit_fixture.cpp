/*
 * Maps seven message names onto LevelEar::hear, so listeners on different objects write into one
 * journal that outlives each fixture.
 */
#include "kit_fixture.h"

namespace fltest {

FL_REGISTER_COMPONENT(LevelEar) {
    for (const char* name : {"Play", "Step", "Reached", "AllPlaced", "Traced", "Talked", "Rubbed"})
        t.op(name, std::function<void(LevelEar&, const fl::Value&)>([n = std::string(name)](LevelEar& e, const fl::Value&) { e.hear(n); }));
}

Journal& kitJournal() {
    static Journal j;
    return j;
}

}  // namespace fltest
