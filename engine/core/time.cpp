/*
 * Holds the single clock state and steps it once per frame; a new scale affects only later
 * advances.
 */
#include "engine/core/time.h"

#include "engine/core/log.h"

#include <cmath>

namespace fl {

Time::State Time::s;

void Time::setTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) {
        log::warn("time scale {} refused; keeping {}", scale, s.timeScale);
        return;
    }
    s.timeScale = scale;
}

void Time::advance(float realDelta) {
    // A negative or non-finite delta adds no time, but the frame still counts.
    if (!std::isfinite(realDelta) || realDelta < 0) realDelta = 0;
    s.unscaledDeltaTime = realDelta;
    s.deltaTime = realDelta * s.timeScale;
    s.unscaledTime += realDelta;
    s.time += static_cast<double>(realDelta) * s.timeScale;
    ++s.frameCount;
}

void Time::reset() { s = State{}; }

}  // namespace fl
