/*
 * Lets an action through only when enough game time has passed, and contains whatever it throws.
 */
#include "runtime/LoopExec.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

#include <exception>

namespace fl {

void LoopExec::Exec(const std::function<void()>& action, float interval) {
    const float now = Time::time();
    if (!(now > lastTime + interval)) return;
    // Stamped before the action runs, so an empty or throwing action still uses up the interval.
    lastTime = now;
    if (!action) return;
    try {
        action();
    } catch (const std::exception& e) {
        log::error("LoopExec: the repeated action failed: {}", e.what());
    } catch (...) {
        log::error("LoopExec: the repeated action failed");
    }
}

}  // namespace fl
