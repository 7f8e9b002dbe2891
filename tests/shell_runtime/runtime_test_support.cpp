/*
 * Registers the probe components with their named operations, and gives the tests one shared
 * journal and a temporary data folder that is removed with its PrefsFolder object.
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

// One static object for the whole process: what a test writes stays there until it is cleared.
Journal& journal() {
    static Journal j;
    return j;
}

PrefsFolder::PrefsFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fl-runtime-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    m_path = pattern;
    setDataFolders(m_path, m_path + "/cache");
    prefs().reopen(persistentDataPath());
}

PrefsFolder::~PrefsFolder() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

}  // namespace fltest
