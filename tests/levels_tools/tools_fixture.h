#pragma once
// For the tests of the levels' tools: a root canvas with a level object that
// writes down the notices it hears ("Started", "Done"), and a clock that
// counts frames from a mark, so "at 0.5 s" means exactly the eighth frame.
#include "tests/support/finger.h"
#include "tests/support/game_test.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "runtime/GameRandom.h"

#include <cmath>
#include <string>
#include <vector>

namespace fltest {

std::vector<std::string>& toolNotices();

// Writes "tag.Name" into toolNotices() for each notice it hears.
class ToolListener : public fl::Component {
    FL_COMPONENT(ToolListener, fl::Component)
    std::string tag = "level";
};

struct ToolsTest : GameTest, Finger<ToolsTest> {
    fl::GameObject* root = nullptr;
    fl::GameObject* level = nullptr;

    ToolsTest() {
        toolNotices().clear();
        fl::GameRandom::Seed(7);
        build([&] {
            root = canvas();
            level = element("Level", root, {0, 480}, {10, 10});
            level->addComponent<ToolListener>();
        });
    }

    static int heard(const std::string& what) {
        int n = 0;
        for (const std::string& s : toolNotices()) n += s == what;
        return n;
    }
    // The local turn about z, from -180 to 180.
    static float zOf(const fl::GameObject* o) {
        float z = o->transform().localEulerAngles().z;
        while (z > 180) z -= 360;
        while (z < -180) z += 360;
        return z;
    }

    // The clock: mark() sets it to 0, until(t) runs frames until it reads t.
    void mark() { m_frames = 0; }
    void until(float seconds) {
        const long target = std::lround(seconds / kStep);
        for (; m_frames < target; ++m_frames) frame();
    }
    // One frame before `seconds`.
    void justBefore(float seconds) { until(seconds - kStep); }
    float now() const { return static_cast<float>(m_frames) * kStep; }
    // Runs frames until `what` has been heard once more, at most until
    // `limit`; the clock's reading then (-1 when it never came).
    float whenHeard(const std::string& what, float limit) {
        const int before = heard(what);
        while (heard(what) == before) {
            if (now() >= limit) return -1;
            frame();
            ++m_frames;
        }
        return now();
    }
    // A stage that starts during a frame (from a delayed call, or when the
    // stage before it ends) counts that frame as its first: each such stage
    // may end a frame before its time on the clock.
    static constexpr float frames(int n) { return n * kStep + 1e-4f; }

private:
    long m_frames = 0;
};

}  // namespace fltest
