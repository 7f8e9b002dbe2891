#pragma once
// Runs an action at most once per interval of game time, from code that is
// called every frame:
//
//   LoopExec blink;                       // a member
//   blink.Exec([&] { toggle(); }, 0.5f);  // in update()
//
// The first call always runs.
#include <functional>
#include <limits>

namespace fl {

class LoopExec {
public:
    // Game time of the last run.
    float lastTime = std::numeric_limits<float>::lowest();

    // Runs `action` when the game time is later than the last run plus
    // `interval`; otherwise does nothing. A failing action is logged.
    void Exec(const std::function<void()>& action, float interval);
};

}  // namespace fl
