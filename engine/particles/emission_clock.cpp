/*
 * Works out how many particles are due in each time step, from a steady rate and from timed
 * bursts. restart sets the cursor below zero by the delay; each advance moves it on and counts
 * what falls between its old and new place.
 */
#include "engine/particles/emission_clock.h"

#include <algorithm>
#include <cmath>

namespace fl {

namespace {

// Keeps the cycle length above zero, since it is used as a divisor.
constexpr double kShortestCycle = 0.01;

double cycleLength(const EmissionClock::Settings& s) { return std::max<double>(s.duration, kShortestCycle); }

}  // namespace

void EmissionClock::restart(float delay) {
    m_cursor = -std::max(0.0f, delay);
    m_carry = 0;
    m_finished = false;
}

int EmissionClock::advance(float dt, const Settings& s) {
    if (m_finished || dt <= 0) return 0;
    const double length = cycleLength(s);
    double from = std::max(m_cursor, 0.0);
    m_cursor += dt;
    double to = m_cursor;
    if (to < 0) return 0;  // still waiting
    bool ending = false;
    if (!s.looping && to >= length) {
        to = length;
        ending = true;
        m_finished = true;
    }

    long long due = 0;
    if (s.rateOverTime > 0 && to > from) {
        // The fraction is kept for later: at 10 per second, two steps of 0.25 s give 2 and then 3.
        m_carry += s.rateOverTime * (to - from);
        double whole = std::floor(m_carry);
        m_carry -= whole;
        due += static_cast<long long>(whole);
    }

    if (s.bursts) {
        const long long firstCycle = s.looping ? static_cast<long long>(std::floor(from / length)) : 0;
        const long long lastCycle = s.looping ? static_cast<long long>(std::floor(to / length)) : 0;
        for (long long k = firstCycle; k <= lastCycle; ++k) {
            for (const ParticleBurst& b : *s.bursts) {
                if (b.count <= 0 || b.time < 0 || b.time > length) continue;
                if (s.looping && b.time >= length) continue;  // would be the next cycle's start
                double at = static_cast<double>(k) * length + b.time;
                // The end is left out so that a burst on the border of two steps fires once. The
                // last step of a non-looping run includes it, or a burst at exactly the duration
                // would be lost.
                if (at >= from && (at < to || (ending && at <= to))) due += b.count;
            }
        }
    }
    return static_cast<int>(std::min<long long>(due, 1 << 30));
}

float EmissionClock::cycleTime(const Settings& s) const {
    if (m_cursor <= 0) return 0;
    const double length = cycleLength(s);
    if (!s.looping) return static_cast<float>(std::min(m_cursor, length));
    return static_cast<float>(std::fmod(m_cursor, length));
}

}  // namespace fl
