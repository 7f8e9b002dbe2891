/*
 * Registers DestroyProbe and owns the one journal that destructions are written into.
 */
#include "helpers_fixture.h"

namespace fltest {

FL_REGISTER_COMPONENT(DestroyProbe) {}

std::vector<std::string>& helperJournal() {
    static std::vector<std::string> j;
    return j;
}

}  // namespace fltest
