#pragma once
// Delayed calls: closures run once after a delay of scaled game time,
// independent of any object, optionally tagged for cancelling. Calls due in
// the same frame run in the order they fall due, ties in the order they were
// scheduled. Every call runs behind a catch, so one failing call is logged
// and the others still run.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fl {

class Scheduler {
public:
    using Fn = std::function<void()>;

    void run(float delay, Fn fn, std::string tag = {});
    // Runs on the next frame.
    void skipFrame(Fn fn, std::string tag = {});
    void kill(const std::vector<std::string>& tags);
    void killAll();
    std::size_t pending() const { return m_calls.size(); }
    std::size_t pending(const std::string& tag) const;

    // Runs every call that is due (the frame loop calls this once a frame).
    void tick();

private:
    struct Call {
        double due;
        std::int64_t notBeforeFrame;
        std::uint64_t seq;
        std::string tag;
        Fn fn;
    };
    std::vector<Call> m_calls;
    std::uint64_t m_seq = 0;
};

}  // namespace fl
