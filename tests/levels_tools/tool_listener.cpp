/*
 * Registers the listener's two notices, so that each one it hears adds its tag, a dot and the
 * notice's name to one shared list the tests read.
 */
#include "tests/levels_tools/tools_fixture.h"

#include "engine/core/value.h"

#include <functional>

namespace fltest {

std::vector<std::string>& toolNotices() {
    static std::vector<std::string> notices;
    return notices;
}

FL_REGISTER_COMPONENT(ToolListener) {
    for (const char* name : {"Started", "Done"})
        t.op(name, std::function<void(ToolListener&, const fl::Value&)>(
                       [n = std::string(name)](ToolListener& l, const fl::Value&) {
                           toolNotices().push_back(l.tag + "." + n);
                       }));
}

}  // namespace fltest
