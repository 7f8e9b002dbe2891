/*
 * Supplies the shared tools of the engine tests: components that report each callback as a line
 * such as "r.awake", the journal that collects the lines, and a fixture that owns an engine and
 * steps it. A test sets tags and flags on a Recorder, runs frames and compares the journal.
 */
#pragma once
// Test components that write what the engine calls into a shared journal.
#include "engine/core/engine.h"

#include <string>
#include <vector>

namespace fltest {

inline std::vector<std::string>& journal() {
    // Being static in an inline function, this is one single journal for every source file that
    // includes the header.
    static std::vector<std::string> j;
    return j;
}

class Recorder : public fl::Component {
    FL_COMPONENT(Recorder, fl::Component)
    std::string tag = "r";
    bool destroySelfInAwake = false;
    bool destroyObjectInUpdate = false;
    int updates = 0;

    void awake() override;
    void onEnable() override { journal().push_back(tag + ".enable"); }
    void start() override { journal().push_back(tag + ".start"); }
    void update() override;
    void onDisable() override { journal().push_back(tag + ".disable"); }
    void onDestroy() override { journal().push_back(tag + ".destroy"); }

    void Play() { journal().push_back(tag + ".Play"); }
    void Show(fl::GameObject* o) { journal().push_back(tag + ".Show:" + (o ? o->name() : std::string("null"))); }
    void Say(const std::string& s) { journal().push_back(tag + ".Say:" + s); }
    void Fail() { throw std::runtime_error("broken on purpose"); }
};

class OtherRecorder : public fl::Component {
    FL_COMPONENT(OtherRecorder, fl::Component)
    void Play() { journal().push_back("other.Play"); }
};

// A component that updates nothing: has no update and stays out of the frame's list.
class Quiet : public fl::Component {
    FL_COMPONENT(Quiet, fl::Component)
};

// The journal outlives each test, so the constructor empties it; otherwise lines from an earlier
// test would show up in the next.
struct EngineTest : ::testing::Test {
    fl::Engine engine;
    EngineTest() { journal().clear(); }
    // Steps a fixed 1/60 s each time, so 3 frames are 0.05 s whatever the speed of the machine.
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine.step(1.0f / 60.0f);
    }
};

}  // namespace fltest
