/*
 * Shuts the sound engine down and installs it anew with no backend passed around each test, so
 * nothing played earlier is counted. The recorder is whatever backend that install set up, and
 * played() reads its Play events in order.
 */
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

FreshAudio::FreshAudio() {
    audio::shutdown();
    audio::install(nullptr);
}

FreshAudio::~FreshAudio() { audio::shutdown(); }

// A reference cast throws std::bad_cast when the backend is another type.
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
