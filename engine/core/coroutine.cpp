/*
 * Runs coroutines as Tasks. A helper such as seconds() builds a CoWait, and when the coroutine
 * suspends, setCurrentWait() passes it through two global pointers to resume(), which stores it in
 * the Task. resumeFrame() and resumeEndOfFrame() later resume the tasks whose wait is over.
 * Stopping only marks a task finished; compact() frees it once no coroutine is executing.
 */
#include "engine/core/coroutine.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

#include <algorithm>

namespace fl {

struct CoroutineRunner::Task {
    CoroutineId id = 0;
    Handle<Component> owner;
    // Tells a task that never had an owner from one whose owner has died, as the handle is empty
    // in both cases.
    bool hasOwner = false;
    Co root;
    // The coroutine to resume next, which may be nested inside root; root alone decides when the
    // task is done.
    std::coroutine_handle<> leaf;
    CoWait wait;
    bool finished = false;
    bool running = false;
};

namespace {
// Both point at locals of the resume() now running, and are null outside it.
CoWait* g_currentWait = nullptr;
std::coroutine_handle<>* g_currentLeaf = nullptr;
}  // namespace

namespace detail {
void setCurrentWait(CoWait wait, std::coroutine_handle<> leaf) {
    if (!g_currentWait) {
        log::error("a coroutine waited outside the engine's coroutine runner");
        return;
    }
    *g_currentWait = std::move(wait);
    *g_currentLeaf = leaf;
}
}  // namespace detail

WaitAwaiter nextFrame() {
    CoWait w;
    w.kind = CoWait::Kind::NextFrame;
    // The frame number keeps a later pass in the same frame from resuming the task.
    w.frame = Time::frameCount();
    return {std::move(w)};
}
// resumeFrame() never finds this wait due; only resumeEndOfFrame() ends it.
WaitAwaiter endOfFrame() {
    CoWait w;
    w.kind = CoWait::Kind::EndOfFrame;
    return {std::move(w)};
}
WaitAwaiter seconds(float s) {
    CoWait w;
    w.kind = CoWait::Kind::ScaledTime;
    // The deadline is fixed when the helper is called. The frame makes even seconds(0) wait:
    // called in frame 10, it ends in frame 11 at the earliest.
    w.until = Time::timeExact() + s;
    w.frame = Time::frameCount();
    return {std::move(w)};
}
WaitAwaiter realSeconds(float s) {
    CoWait w;
    w.kind = CoWait::Kind::RealTime;
    w.until = Time::unscaledTimeExact() + s;
    w.frame = Time::frameCount();
    return {std::move(w)};
}
// Holds no frame number, so the condition may be tested, and the wait ended, in the frame that
// began it.
WaitAwaiter until(std::function<bool()> condition) {
    CoWait w;
    w.kind = CoWait::Kind::Until;
    w.condition = std::move(condition);
    return {std::move(w)};
}
WaitAwaiter whileTrue(std::function<bool()> condition) {
    CoWait w;
    w.kind = CoWait::Kind::While;
    w.condition = std::move(condition);
    return {std::move(w)};
}

CoroutineRunner::CoroutineRunner() = default;
CoroutineRunner::~CoroutineRunner() { clear(); }

CoroutineId CoroutineRunner::start(Co co, Component* owner) {
    if (!co.valid()) return 0;
    auto t = std::make_unique<Task>();
    t->id = m_nextId++;
    t->owner = owner;
    t->hasOwner = owner != nullptr;
    // The handle must be read before co is moved into root on the next line.
    t->leaf = co.handle();
    t->root = std::move(co);
    // The Task lives on the heap, so this reference survives if the coroutine starts others and
    // m_tasks grows.
    Task& ref = *t;
    m_tasks.push_back(std::move(t));
    // Runs at once up to its first wait.
    resume(ref);
    // The id is returned even when the coroutine already finished in its first run; running() then
    // reports false.
    return ref.id;
}

void CoroutineRunner::resume(Task& t) {
    if (t.finished) return;
    // A coroutine can start another, which nests this call; saving and restoring the pointers lets
    // the outer one still record its own wait.
    CoWait* prevWait = g_currentWait;
    std::coroutine_handle<>* prevLeaf = g_currentLeaf;
    CoWait next;
    std::coroutine_handle<> leaf = t.leaf;
    g_currentWait = &next;
    g_currentLeaf = &leaf;
    t.running = true;
    // While the depth is above zero compact() removes nothing, so t and the lists being walked
    // stay in place.
    ++m_depth;
    t.leaf.resume();
    --m_depth;
    t.running = false;
    g_currentWait = prevWait;
    g_currentLeaf = prevLeaf;
    if (t.root.done()) {
        // An exception that ended the coroutine is logged here and goes no further, so the other
        // tasks still run.
        if (auto err = t.root.handle().promise().error) {
            try {
                std::rethrow_exception(err);
            } catch (const std::exception& e) {
                log::error("coroutine failed: {}", e.what());
            } catch (...) {
                log::error("coroutine failed");
            }
        }
        t.finished = true;
        return;
    }
    t.wait = std::move(next);
    t.leaf = leaf;
}

static bool due(const CoWait& w) {
    switch (w.kind) {
        case CoWait::Kind::None: return true;
        case CoWait::Kind::NextFrame: return Time::frameCount() > w.frame;
        case CoWait::Kind::EndOfFrame: return false;
        case CoWait::Kind::ScaledTime: return Time::timeExact() >= w.until && Time::frameCount() > w.frame;
        case CoWait::Kind::RealTime: return Time::unscaledTimeExact() >= w.until && Time::frameCount() > w.frame;
        // A missing condition counts as met, here and for While, so the task does not hang.
        case CoWait::Kind::Until: return !w.condition || w.condition();
        case CoWait::Kind::While: return !w.condition || !w.condition();
    }
    return true;
}

void CoroutineRunner::resumeFrame() {
    // The count is taken beforehand, so tasks started during this pass, which have already run to
    // their first wait, are not tested until the next one.
    std::size_t n = m_tasks.size();
    for (std::size_t i = 0; i < n && i < m_tasks.size(); ++i) {
        Task& t = *m_tasks[i];
        if (t.finished) continue;
        // The owner was destroyed, so the task ends without being resumed.
        if (t.hasOwner && !t.owner) {
            t.finished = true;
            continue;
        }
        bool ready = false;
        // A condition that throws ends only its own task.
        try {
            ready = due(t.wait);
        } catch (const std::exception& e) {
            log::error("coroutine wait condition failed: {}", e.what());
            t.finished = true;
            continue;
        }
        if (ready) resume(t);
    }
    compact();
}

void CoroutineRunner::resumeEndOfFrame() {
    std::size_t n = m_tasks.size();
    for (std::size_t i = 0; i < n && i < m_tasks.size(); ++i) {
        Task& t = *m_tasks[i];
        if (t.finished || t.wait.kind != CoWait::Kind::EndOfFrame) continue;
        if (t.hasOwner && !t.owner) {
            t.finished = true;
            continue;
        }
        resume(t);
    }
    compact();
}

void CoroutineRunner::stop(CoroutineId id) {
    // A coroutine may stop itself this way: it runs on to its next wait, but is not resumed after
    // that.
    for (auto& t : m_tasks)
        if (t->id == id) t->finished = true;
    compact();
}

void CoroutineRunner::stopAll(const Component* owner) {
    for (auto& t : m_tasks)
        if (t->hasOwner && t->owner.get() == owner) t->finished = true;
    compact();
}

bool CoroutineRunner::running(CoroutineId id) const {
    // A task whose owner has died is reported as not running at once, while count() includes it
    // until a frame pass marks it finished.
    for (const auto& t : m_tasks)
        if (t->id == id) return !t->finished && !(t->hasOwner && !t->owner);
    return false;
}

std::size_t CoroutineRunner::count() const {
    std::size_t n = 0;
    for (const auto& t : m_tasks)
        if (!t->finished) ++n;
    return n;
}

void CoroutineRunner::compact() {
    // A coroutine frame is freed only when no coroutine is executing, so a
    // coroutine that stops itself (or destroys its owner) is never freed
    // while it still runs.
    if (m_depth > 0) return;
    std::erase_if(m_tasks, [](const std::unique_ptr<Task>& t) { return t->finished && !t->running; });
}

void CoroutineRunner::clear() {
    // Called from inside a coroutine, this only marks the tasks; a later compact() frees them.
    for (auto& t : m_tasks) t->finished = true;
    compact();
}

}  // namespace fl
