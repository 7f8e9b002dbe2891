#include "sound_test_support.h"

#include "engine/core/time.h"
#include "engine/platform/folders.h"
#include "engine/platform/prefs.h"
#include "engine/tween/control.h"
#include "engine/ui/ui.h"

#include <cstdlib>
#include <filesystem>

namespace fltest {

using namespace fl;

PrefsFolder::PrefsFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fl-sound-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    m_path = pattern;
    setDataFolders(m_path, m_path + "/cache");
    prefs().reopen(persistentDataPath());
}

PrefsFolder::~PrefsFolder() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

void PrefsFolder::reopen() const { prefs().reopen(m_path); }

FreshAudio::FreshAudio() {
    audio::shutdown();
    audio::install(nullptr);
}

FreshAudio::~FreshAudio() { audio::shutdown(); }

audio::Recorder& FreshAudio::recorder() const { return dynamic_cast<audio::Recorder&>(audio::engine().backend()); }

std::vector<std::string> FreshAudio::played() const {
    std::vector<std::string> out;
    for (const audio::Recorded& r : recorder().events(audio::Recorded::Kind::Play)) out.push_back(r.name);
    return out;
}

SoundTest::SoundTest() {
    log::clear();
    ui::install(engine);
    tween::install(engine);
    engine.addSystem(Phase::Late, "audio", [] { audio::engine().update(Time::deltaTime()); });
}

}  // namespace fltest
