/*
 * Exposes each listed notice as an operation on Ear that passes its own name and value to hear,
 * and holds the one journal the test components share.
 */
#include "drag_fixture.h"

namespace fltest {

FL_REGISTER_COMPONENT(Ear) {
    for (const char* name : {"AnimPlay", "AnimStop", "ActionStart", "Done", "Reached", "Cancelled", "In", "Out",
                             "Finished", "Play", "Shown", "ShowItem", "HideItem", "PickUp", "PickDown", "Show"})
        t.op(name, std::function<void(Ear&, const fl::Value&)>(
                       [n = std::string(name)](Ear& e, const fl::Value& v) { e.hear(n, v); }));
}
FL_REGISTER_COMPONENT(Waiting) {}

Journal& dragJournal() {
    static Journal j;
    return j;
}

}  // namespace fltest
