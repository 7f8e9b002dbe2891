#pragma once
// The playback clock of a particle system: waits out the start delay, then
// counts particles due from the rate over time and from bursts, cycle after
// cycle when looping, until the duration ends when not.
//
// Time is split into half-open steps [from, to), so a burst fires exactly
// once however the frames fall; a run that ends includes its last instant,
// so a burst at the very end of the duration fires too.
#include <vector>

namespace fl {

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 0;
};

class EmissionClock {
public:
    struct Settings {
        float duration = 5;
        bool looping = true;
        float rateOverTime = 0;
        const std::vector<ParticleBurst>* bursts = nullptr;
    };

    // Begins a run that waits `delay` seconds before its first cycle.
    void restart(float delay);
    // Advances by dt seconds; returns how many particles fall due.
    int advance(float dt, const Settings& s);
    // A run that does not loop has reached the end of its duration.
    bool finished() const { return m_finished; }
    // Seconds into the current cycle (0 while the start delay runs).
    float cycleTime(const Settings& s) const;

private:
    double m_cursor = 0;  // seconds since the first cycle began (negative during the delay)
    double m_carry = 0;   // the part of a particle the rate has built up
    bool m_finished = false;
};

}  // namespace fl
