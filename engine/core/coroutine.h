#pragma once
// Sequences that wait across frames, written as C++20 coroutines:
//
//   Co LoadingSequence() {
//       co_await seconds(1.0f);            // scaled game time
//       co_await realSeconds(0.5f);        // real time, ignores the time scale
//       co_await until([&] { return op->isDone(); });
//       co_await nextFrame();
//       co_await endOfFrame();             // after this frame has been drawn
//       co_await OtherSequence();          // runs another Co to its end
//   }
//
// A coroutine is started by a component (Component::startCoroutine) and is
// resumed by the engine once per frame; it stops with its owner.
//
// Name a condition before awaiting it when it captures anything with a
// destructor (a shared_ptr, a string):
//
//   auto done = [op] { return op->isDone; };
//   co_await until(done);
//
// The compiler we build with (GCC 12) destroys a lambda written inside a
// co_await expression twice, which would release such a capture twice.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace fl {

class Component;
using CoroutineId = std::uint64_t;

struct CoWait {
    enum class Kind { None, NextFrame, EndOfFrame, ScaledTime, RealTime, Until, While };
    Kind kind = Kind::None;
    double until = 0;
    std::int64_t frame = 0;
    std::function<bool()> condition;
};

namespace detail {
// The wait the running coroutine is about to suspend on (set by awaitables).
void setCurrentWait(CoWait wait, std::coroutine_handle<> leaf);
}  // namespace detail

class [[nodiscard]] Co {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr error;
        Co get_return_object() { return Co(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto c = h.promise().continuation;
                return c ? c : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Co() = default;
    explicit Co(Handle h) : m_h(h) {}
    Co(Co&& o) noexcept : m_h(o.m_h) { o.m_h = nullptr; }
    Co& operator=(Co&& o) noexcept {
        if (this != &o) {
            reset();
            m_h = o.m_h;
            o.m_h = nullptr;
        }
        return *this;
    }
    Co(const Co&) = delete;
    ~Co() { reset(); }

    bool valid() const { return bool(m_h); }
    bool done() const { return !m_h || m_h.done(); }
    Handle handle() const { return m_h; }

    // Awaiting a Co runs it to its end before the awaiting one goes on.
    auto operator co_await() && noexcept {
        struct Awaiter {
            Handle child;
            bool await_ready() noexcept { return !child || child.done(); }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
                child.promise().continuation = parent;
                return child;
            }
            void await_resume() {
                if (child && child.promise().error) std::rethrow_exception(child.promise().error);
            }
        };
        return Awaiter{m_h};
    }

private:
    void reset() {
        if (m_h) m_h.destroy();
        m_h = nullptr;
    }
    Handle m_h;
};

struct WaitAwaiter {
    CoWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) { detail::setCurrentWait(std::move(wait), h); }
    void await_resume() const noexcept {}
};

// Resume on the next frame.
WaitAwaiter nextFrame();
// Resume after the current frame has been drawn.
WaitAwaiter endOfFrame();
// Resume once `s` seconds of scaled game time have passed.
WaitAwaiter seconds(float s);
// Resume once `s` seconds of real time have passed, whatever the time scale.
WaitAwaiter realSeconds(float s);
// Resume on the first frame (this one included) on which `condition` holds.
WaitAwaiter until(std::function<bool()> condition);
// Resume on the first frame (this one included) on which `condition` no longer holds.
WaitAwaiter whileTrue(std::function<bool()> condition);

// Runs the engine's coroutines (owned by the engine).
class CoroutineRunner {
public:
    CoroutineRunner();
    ~CoroutineRunner();
    CoroutineId start(Co co, Component* owner);
    void stop(CoroutineId id);
    void stopAll(const Component* owner);
    // Resumes every coroutine whose wait is over (not end-of-frame ones).
    void resumeFrame();
    // Resumes the coroutines waiting for the end of the frame.
    void resumeEndOfFrame();
    bool running(CoroutineId id) const;
    std::size_t count() const;
    void clear();

private:
    struct Task;
    void resume(Task& t);
    void compact();
    std::vector<std::unique_ptr<Task>> m_tasks;
    CoroutineId m_nextId = 1;
    int m_depth = 0;
};

}  // namespace fl
