/*
 * Schedules delayed actions along two paths. Ordinary calls go to the engine's scheduler, wrapped
 * so that exceptions are caught; owned calls wait in a static list that tickOwned, a Late-phase
 * engine system, drains as they fall due. Both paths run the action through runShielded, so one
 * failure does not stop the others. RunOwned makes sure the runner exists before it adds to the
 * list, because registering the runner clears that list.
 */
#include "runtime/MySuperInvoke.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "runtime/KeptOwners.h"

#include <algorithm>
#include <cstdint>
#include <exception>

namespace fl {
namespace {

constexpr const char* kOwnedRunner = "MySuperInvoke owned calls";

struct OwnedCall {
    Handle<Component> owner;
    double due;
    // One more than the frame of scheduling, so even a zero delay never runs in the same frame.
    std::int64_t notBeforeFrame;
    // Breaks ties between equal due times and tells which calls already existed when a tick began.
    std::uint64_t seq;
    std::string tag;
    MySuperInvoke::Action action;
};

struct OwnedCalls {
    std::vector<OwnedCall> calls;
    std::uint64_t nextSeq = 0;
};

OwnedCalls& owned() {
    static OwnedCalls o;
    return o;
}

void runShielded(const MySuperInvoke::Action& action) {
    try {
        action();
    } catch (const std::exception& e) {
        log::error("MySuperInvoke:{}", e.what());
    } catch (...) {
        log::error("MySuperInvoke:unknown failure");
    }
}

MySuperInvoke::Action shield(MySuperInvoke::Action action) {
    return [action = std::move(action)] { runShielded(action); };
}

Engine* runningEngine(const char* what) {
    if (Engine::exists()) return &Engine::instance();
    log::error("MySuperInvoke: no engine is running; {} is dropped", what);
    return nullptr;
}

bool aliveAndKeptAcrossScenes(const Component* c) { return c && c->alive() && ownerKeptAcrossScenes(c); }

void tickOwned() {
    OwnedCalls& o = owned();
    // An action may capture its owner, so it is dropped unrun once the owner is gone.
    std::erase_if(o.calls, [](const OwnedCall& c) { return !c.owner; });
    const double now = Time::timeExact();
    const std::int64_t frame = Time::frameCount();
    const std::uint64_t seqLimit = o.nextSeq;  // calls made while running wait for the next frame
    // The list is searched afresh after each run, because an action may add calls, kill calls or
    // destroy owners, which would invalidate any iterator or prepared order.
    for (;;) {
        auto best = o.calls.end();
        for (auto it = o.calls.begin(); it != o.calls.end(); ++it) {
            if (it->seq >= seqLimit || it->due > now || it->notBeforeFrame > frame || !it->owner) continue;
            // Earliest due time first, then lowest seq: calls due at 2.0 (seq 5), 1.5 (seq 7) and
            // 2.0 (seq 3) run in the order 7, 3, 5.
            if (best == o.calls.end() || it->due < best->due || (it->due == best->due && it->seq < best->seq)) best = it;
        }
        if (best == o.calls.end()) break;
        // Taken out of the list before it runs: the action may change the list and leave best
        // dangling.
        MySuperInvoke::Action action = std::move(best->action);
        o.calls.erase(best);
        runShielded(action);
    }
}

// The runner is a per-frame system of the engine; a new engine (a new run,
// or a new test) starts with no owned calls.
void ensureOwnedRunner(Engine& e) {
    if (e.hasSystem(kOwnedRunner)) return;
    // nextSeq keeps counting, as only the relative order of the numbers matters.
    owned().calls.clear();
    e.addSystem(Phase::Late, kOwnedRunner, tickOwned);
}

}  // namespace

void MySuperInvoke::Run(float delay, Action action) { Run(delay, std::string(), std::move(action)); }

void MySuperInvoke::Run(Action action, float delay) { Run(delay, std::string(), std::move(action)); }

void MySuperInvoke::Run(float delay, const std::string& tag, Action action) {
    if (!action) {
        log::warn("MySuperInvoke: an empty action was not scheduled");
        return;
    }
    if (Engine* e = runningEngine("a delayed call")) e->scheduler().run(delay, shield(std::move(action)), tag);
}

void MySuperInvoke::SkipFrame(Action action) {
    if (!action) {
        log::warn("MySuperInvoke: an empty action was not scheduled");
        return;
    }
    if (Engine* e = runningEngine("a next-frame call")) e->scheduler().skipFrame(shield(std::move(action)));
}

void MySuperInvoke::Kill(const std::vector<std::string>& tags) {
    if (!Engine::exists()) return;
    Engine::instance().scheduler().kill(tags);
    std::erase_if(owned().calls, [&](const OwnedCall& c) {
        // Untagged calls are spared even when tags contains an empty string.
        return !c.tag.empty() && std::find(tags.begin(), tags.end(), c.tag) != tags.end();
    });
}

void MySuperInvoke::KillAll() {
    if (!Engine::exists()) return;
    Engine::instance().scheduler().killAll();
    // Whether the owner is kept is judged now, not when the call was scheduled; calls whose owner
    // is gone are dropped too.
    std::erase_if(owned().calls, [](const OwnedCall& c) { return !aliveAndKeptAcrossScenes(c.owner.get()); });
}

void MySuperInvoke::Init(bool) {
    if (Engine* e = runningEngine("the set-up")) ensureOwnedRunner(*e);
}

void MySuperInvoke::RunOwned(Component* owner, float delay, Action action, const std::string& tag) {
    if (!owner || !owner->alive()) {
        log::warn("MySuperInvoke: a call without a living owner was not scheduled");
        return;
    }
    if (!action) {
        log::warn("MySuperInvoke: an empty action of {} was not scheduled", owner->name());
        return;
    }
    Engine* e = runningEngine("an owned call");
    if (!e) return;
    ensureOwnedRunner(*e);
    OwnedCalls& o = owned();
    // A negative delay counts as zero: with -1 at time 8.0 in frame 120, the call is due at 8.0
    // and can run from frame 121.
    o.calls.push_back(OwnedCall{Handle<Component>(owner), Time::timeExact() + std::max(0.0f, delay),
                                Time::frameCount() + 1, o.nextSeq++, tag, std::move(action)});
}

void MySuperInvoke::KillOwned(const Component* owner) {
    // Calls of owners that are gone are swept out as well; a null owner removes only those.
    std::erase_if(owned().calls, [&](const OwnedCall& c) { return c.owner.get() == owner || !c.owner; });
}

std::size_t MySuperInvoke::PendingOwned(const Component* owner) {
    // Without the runner, the list may still hold calls from an earlier engine, which must not be
    // counted.
    if (!Engine::exists() || !Engine::instance().hasSystem(kOwnedRunner)) return 0;
    return static_cast<std::size_t>(std::count_if(owned().calls.begin(), owned().calls.end(), [&](const OwnedCall& c) {
        return c.owner && (!owner || c.owner.get() == owner);
    }));
}

}  // namespace fl
