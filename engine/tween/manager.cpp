/*
 * Owns all animations in reusable slots and advances the top-level ones each frame. add() stores
 * an animation and lists it as running; update(), the kills and the completions only mark it as
 * killed, and compact() later unlists and frees it. That delay keeps the raw pointers in m_running
 * valid while callbacks create or kill tweens in the middle of a loop.
 */
#include "engine/tween/manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

#include <algorithm>
#include <exception>

namespace fl::tween::detail {
namespace {
constexpr const char* kSystemName = "tween";
}

Manager& Manager::get() {
    static Manager m;
    return m;
}

void Manager::install(Engine& engine) {
    // The name doubles as the once-per-engine test: an engine without this system is new to the
    // manager, so the old animations go before it is added.
    if (engine.hasSystem(kSystemName)) return;
    // Whatever is left belonged to an engine that is gone, with its objects.
    clear();
    engine.addSystem(Phase::Late, kSystemName, [] { Manager::get().update(); });
}

bool Manager::ensureInstalled() {
    if (!Engine::exists()) {
        log::error("tween: there is no engine to run tweens in; nothing will move");
        return false;
    }
    install(Engine::instance());
    return true;
}

Id Manager::add(std::unique_ptr<Animation> anim) {
    std::uint32_t index;
    if (!m_free.empty()) {
        index = m_free.back();
        m_free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(m_slots.size());
        m_slots.emplace_back();
    }
    // Taken only after emplace_back(), which may move the slots and leave an earlier reference
    // dangling.
    Slot& s = m_slots[index];
    anim->slot = index;
    anim->generation = s.generation;
    s.anim = std::move(anim);
    m_running.push_back(s.anim.get());
    return {index, s.generation};
}

Animation* Manager::find(Id id) const {
    // A handle must match the slot's present generation. Once slot 3 of generation 1 is released,
    // it becomes generation 2, so the old {3, 1} finds nothing even when the slot is reused.
    if (id.slot == 0 || id.slot >= m_slots.size()) return nullptr;
    const Slot& s = m_slots[id.slot];
    if (s.generation != id.generation || !s.anim || s.anim->killed) return nullptr;
    return s.anim.get();
}

void Manager::kill(Animation& a) {
    if (a.killed) return;
    // Marks only; the memory stays until compact(), at the end of an update or in clear(). find()
    // hides the animation from now on.
    a.markKilled();
    m_dirty = true;
}

void Manager::complete(Animation& a) {
    // Asked again from one of its own callbacks while completing: the outer call finishes the job.
    if (a.killed || a.finishing()) return;
    if (a.targetLost()) {
        kill(a);  // its object is gone: nothing to show and nobody to tell
        return;
    }
    // Finishing comes before the kill, so the animation's handle still resolves while finish()
    // runs.
    a.finish();
    kill(a);
}

void Manager::update() {
    // A callback that calls update() again would advance tweens twice in one frame.
    if (m_updating) return;
    m_updating = true;
    const double scaled = Time::deltaTime();
    const double real = Time::unscaledDeltaTime();
    // Tweens created during the pass (by callbacks) start moving next frame.
    const std::size_t n = m_running.size();
    // Goes by index because add() may reallocate m_running during a callback. Nothing shrinks the
    // list in this loop, since clear() leaves compacting to the end while m_updating is set.
    for (std::size_t i = 0; i < n; ++i) {
        Animation* a = m_running[i];
        if (a->killed || a->parent) continue;
        // Tested before the playing flag, so paused tweens of destroyed objects are dropped too.
        if (a->targetLost()) {
            kill(*a);  // dropped silently: its object was destroyed
            continue;
        }
        if (!a->playing) continue;
        // A throwing tween costs only itself; the others still move this frame, and m_updating is
        // still reset.
        try {
            a->advance(a->timeBase == TimeBase::Real ? real : scaled);
        } catch (const std::exception& e) {
            log::error("tween: a tween failed and was killed: {}", e.what());
            kill(*a);
            continue;
        } catch (...) {
            log::error("tween: a tween failed and was killed");
            kill(*a);
            continue;
        }
        if (a->finished) kill(*a);
    }
    m_updating = false;
    if (m_dirty) compact();
}

bool Manager::matches(const Animation& a, const EngineObject* target, const Channel* channel) {
    // Items of a sequence and animations bound to nothing never match.
    if (a.killed || a.parent || a.target.unset() || a.target.get() != target) return false;
    return !channel || a.channel == *channel;
}

int Manager::killTarget(const EngineObject* target, const Channel* channel, bool complete) {
    if (!target) {
        log::warn("tween: kill or complete asked for no target; nothing done");
        return 0;
    }
    int count = 0;
    // Fixed up front: tweens that a completion callback adds to the same target are neither killed
    // nor counted.
    const std::size_t n = m_running.size();
    for (std::size_t i = 0; i < n; ++i) {
        Animation* a = m_running[i];
        if (!matches(*a, target, channel)) continue;
        ++count;
        if (complete)
            this->complete(*a);
        else
            kill(*a);
    }
    return count;
}

int Manager::countTarget(const EngineObject* target, const Channel* channel) const {
    if (!target) return 0;
    return static_cast<int>(
        std::count_if(m_running.begin(), m_running.end(), [&](const Animation* a) { return matches(*a, target, channel); }));
}

int Manager::killAll(bool complete) {
    int count = 0;
    const std::size_t n = m_running.size();
    for (std::size_t i = 0; i < n; ++i) {
        Animation* a = m_running[i];
        if (a->killed || a->parent) continue;
        ++count;
        if (complete)
            this->complete(*a);
        else
            kill(*a);
    }
    return count;
}

int Manager::runningCount() const {
    return static_cast<int>(
        std::count_if(m_running.begin(), m_running.end(), [](const Animation* a) { return !a->killed && !a->parent; }));
}

void Manager::release(Animation* a) {
    // Children go first, because they are reached through the parent, which is destroyed at the
    // end. Each has a slot of its own to give back.
    for (std::size_t i = 0; i < a->childCount(); ++i) release(a->child(i));
    Slot& s = m_slots[a->slot];
    ++s.generation;
    m_free.push_back(a->slot);
    s.anim.reset();
}

void Manager::compact() {
    m_dirty = false;
    m_dead.clear();
    // Nested animations leave the list but live on until their parent is released. Dead ones are
    // gathered first and freed afterwards: releasing a parent here would also free children that
    // may stand later in m_running, and the pass would then read freed memory.
    std::erase_if(m_running, [&](Animation* a) {
        if (a->killed && !a->parent) m_dead.push_back(a);
        return a->killed || a->parent;
    });
    for (Animation* a : m_dead) release(a);
    m_dead.clear();
}

void Manager::clear() {
    for (Animation* a : m_running)
        if (!a->parent) a->markKilled();
    m_dirty = true;
    // During an update the loop still holds pointers into the list, so the clean-up waits for its
    // end.
    if (!m_updating) compact();
}

}  // namespace fl::tween::detail
