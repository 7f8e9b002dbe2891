/*
 * Turns a time on the timeline into a loop number and a time within that loop, shows that value
 * and fires the callbacks now due. goTo() does this work and finish() goes through it, while
 * rewind() only resets state. Moves are counted in m_moves, so a goTo() overtaken by a move made
 * from its own callbacks stops and leaves the rest to the newer one.
 */
#include "engine/tween/animation.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace fl::tween::detail {

Animation::Animation() : ease(defaultEase()) {}

double Animation::fullDuration() const {
    float d = loopDuration();
    // Tested before endlessness: loops without length end at the delay, not at infinity.
    if (!(d > 0)) return delay;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + static_cast<double>(d) * std::max(loops, 1);
}

double Animation::stopTime() const { return m_forcedStop >= 0 ? m_forcedStop : fullDuration(); }

bool Animation::fire(const Callback& cb) {
    if (!cb) return !killed;
    std::uint64_t moves = m_moves;
    Callback keep = cb;  // the callback may replace itself while it runs
    try {
        (*keep)();
    } catch (const std::exception& e) {
        log::error("a tween callback failed: {}", e.what());
    } catch (...) {
        log::error("a tween callback failed");
    }
    return !killed && m_moves == moves;
}

void Animation::goTo(double t) {
    if (killed) return;
    const std::uint64_t move = ++m_moves;
    const double stop = stopTime();
    if (!(t > 0)) t = 0;
    if (t > stop) t = stop;
    // Resting at its end: a finished item of a sequence leaves the property to later items.
    if (finished && t >= stop && m_position >= stop) return;
    m_position = t;

    if (t < delay) {
        // Only a sequence playing backwards takes an animation back before its start.
        if (started) {
            // `started` stays set, so going forward again neither rereads the start values nor
            // repeats on-start.
            m_completedLoops = 0;
            finished = false;
            render(0, 0);
        }
        return;
    }
    if (!started) {
        started = true;
        begin();
        if (!fire(onStart)) return;
    }

    const float d = loopDuration();
    bool atEnd = t >= stop;
    int cycle = 0;
    double loopTime = d > 0 ? d : 0;
    int done = 1;
    if (!(d > 0)) {
        atEnd = true;  // a zero-length animation is over as soon as it starts
    } else if (atEnd) {
        // The end shows the last loop full, not the next one empty: with delay 1 and 3 loops of 2
        // s, t = 7 gives round(6 / 2) = 3 done, cycle 2, loop time 2.
        double total = std::max(1.0, std::round((stop - delay) / d));
        done = static_cast<int>(std::min(total, 1e9));
        cycle = done - 1;
    } else {
        // On that same timeline, t = 4.5 gives local 3.5, cycle 1, loop time 1.5 and one loop
        // done.
        double local = t - delay;
        double c = std::min(std::floor(local / d), 1e9);
        cycle = static_cast<int>(c);
        loopTime = std::clamp(local - c * d, 0.0, static_cast<double>(d));
        done = cycle;
    }

    render(loopTime, cycle);
    if (killed || m_moves != move) return;
    if (!fire(onUpdate)) return;
    if (done < m_completedLoops) m_completedLoops = done;  // went back (a sequence's yoyo)
    while (m_completedLoops < done) {
        ++m_completedLoops;
        if (!fire(onLoop)) return;
    }
    if (!atEnd) {
        finished = false;
        return;
    }
    if (finished) return;
    finished = true;
    fire(onComplete);
}

void Animation::finish() {
    if (killed || finished || m_finishing) return;
    m_finishing = true;
    const float d = loopDuration();
    if (loops < 0 && d > 0) {
        double local = std::max(0.0, m_position - delay);
        // Endless with delay 1 and loops of 2 s, at position 4.5: floor(3.5 / 2) + 1 = 2 loops, so
        // it stops at 5.
        double loopsSoFar = started ? std::floor(local / d) + 1 : 1;
        m_forcedStop = delay + loopsSoFar * d;
    }
    goTo(stopTime());
    m_finishing = false;
}

void Animation::rewind() {
    // Makes a goTo() that is still running give up after its current callback.
    ++m_moves;
    m_position = 0;
    m_completedLoops = 0;
    finished = false;
}

void Tweener::render(double loopTime, int cycle) {
    const float progress = duration > 0 ? static_cast<float>(loopTime / duration) : 1.0f;
    // Odd cycles run back: a yoyo of two loops ends on cycle 1 with progress 1, so t is 0, its
    // start.
    const bool backwards = loopType == LoopType::Yoyo && cycle % 2 == 1;
    const float t = backwards ? 1 - progress : progress;
    const float eased = customEase ? customEase(t) : evaluate(ease, t);
    apply(t, eased, loopType == LoopType::Incremental ? cycle : 0);
}

}  // namespace fl::tween::detail
