/*
 * Keeps pending closures in an unsorted list and, on each tick, picks out the due ones in order of
 * due time. Due times are read from the scaled game clock, so they move with the time scale.
 */
#include "engine/core/scheduler.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

#include <algorithm>
#include <exception>

namespace fl {

void Scheduler::run(float delay, Fn fn, std::string tag) {
    if (!fn) return;
    if (delay < 0) delay = 0;
    // The frame bound holds back even a zero delay: a call made in frame 10 can run in frame 11 at
    // the earliest.
    m_calls.push_back(Call{Time::timeExact() + delay, Time::frameCount() + 1, m_seq++, std::move(tag), std::move(fn)});
}

void Scheduler::skipFrame(Fn fn, std::string tag) { run(0, std::move(fn), std::move(tag)); }

void Scheduler::kill(const std::vector<std::string>& tags) {
    // Untagged calls survive, even if the list of tags contains an empty string.
    std::erase_if(m_calls, [&](const Call& c) {
        return !c.tag.empty() && std::find(tags.begin(), tags.end(), c.tag) != tags.end();
    });
}

void Scheduler::killAll() { m_calls.clear(); }

std::size_t Scheduler::pending(const std::string& tag) const {
    return static_cast<std::size_t>(std::count_if(m_calls.begin(), m_calls.end(), [&](const Call& c) { return c.tag == tag; }));
}

void Scheduler::tick() {
    const double now = Time::timeExact();
    const std::int64_t frame = Time::frameCount();
    const std::uint64_t seqLimit = m_seq;  // calls scheduled while running wait for the next tick
    for (;;) {
        // The earliest due call; ties by scheduling order.
        auto best = m_calls.end();
        for (auto it = m_calls.begin(); it != m_calls.end(); ++it) {
            if (it->seq >= seqLimit || it->due > now || it->notBeforeFrame > frame) continue;
            if (best == m_calls.end() || it->due < best->due || (it->due == best->due && it->seq < best->seq)) best = it;
        }
        if (best == m_calls.end()) break;
        // Taken out of the list before it runs, because the closure may itself schedule or kill
        // calls and so invalidate iterators. For the same reason the search starts afresh each
        // round.
        Fn fn = std::move(best->fn);
        m_calls.erase(best);
        try {
            fn();
        } catch (const std::exception& e) {
            log::error("delayed call failed: {}", e.what());
        } catch (...) {
            log::error("delayed call failed");
        }
    }
}

}  // namespace fl
