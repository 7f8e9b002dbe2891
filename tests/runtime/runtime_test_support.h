#pragma once
// Shared pieces of the runtime-service tests: an engine per test, a journal
// that small test components write into, and a private data folder for the
// stored preferences.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "tests/support/prefs_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fltest {

using Journal = std::vector<std::string>;
Journal& journal();

// Writes the named operations it receives into the journal.
class Probe : public fl::Component {
    FL_COMPONENT(Probe, fl::Component)
    std::string tag = "probe";

    void Play() { journal().push_back(tag + ".Play"); }
    void Show(fl::GameObject* o) { journal().push_back(tag + ".Show:" + (o ? o->name() : std::string("null"))); }
};

// Writes its start-up into the journal.
class LifeProbe : public fl::Component {
    FL_COMPONENT(LifeProbe, fl::Component)
    std::string tag = "life";

    void awake() override { journal().push_back(tag + ".awake"); }
    void start() override { journal().push_back(tag + ".start"); }
};

class OtherProbe : public fl::Component {
    FL_COMPONENT(OtherProbe, fl::Component)
    void Play() { journal().push_back("other.Play"); }
};

struct RuntimeTest : ::testing::Test {
    fl::Engine engine;
    RuntimeTest() {
        journal().clear();
        fl::log::clear();
    }
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine.step(1.0f / 60.0f);
    }
};

}  // namespace fltest
