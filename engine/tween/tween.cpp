/*
 * Carries out what a tween handle is asked by looking its animation up in the Manager on each
 * call, from the slot and generation the handle stores. A handle holds no pointer, so a lookup
 * that finds nothing ends in a default value or no action. Pausing, killing, delay, loops and
 * clock go through resolveTopLevel, which also turns away tweens that a sequence runs; ease,
 * target, callbacks and start value use plain resolve and stay open to a sequence's items.
 */
#include "engine/tween/tween.h"

#include "engine/core/log.h"
#include "engine/tween/manager.h"

#include <cmath>
#include <memory>

namespace fl::tween {

using detail::Animation;
using detail::Manager;

TweenRef::TweenRef(const detail::Id& id) : m_slot(id.slot), m_generation(id.generation) {}

Animation* TweenRef::resolve() const { return Manager::get().find({m_slot, m_generation}); }

// Returns null for a refused call as well as for a dead handle, so callers need a single null
// test. `op` is printed twice in the log line and must read well in both places: "kill refused",
// "kill the sequence instead".
Animation* TweenRef::resolveTopLevel(const char* op) const {
    Animation* a = resolve();
    if (a && a->parent) {
        log::warn("tween: {} refused: this tween is run by a sequence; {} the sequence instead", op, op);
        return nullptr;
    }
    return a;
}

bool TweenRef::isActive() const { return resolve() != nullptr; }

bool TweenRef::isPlaying() const {
    // Checks the parents too: an item whose own flag is true does not count as playing while its
    // sequence is paused.
    for (Animation* a = resolve(); a; a = a->parent)
        if (!a->playing) return false;
    // The loop also falls through when the handle is dead, hence this second test.
    return isActive();
}

bool TweenRef::hasStarted() const {
    Animation* a = resolve();
    return a && a->started;
}

bool TweenRef::inSequence() const {
    Animation* a = resolve();
    return a && a->parent;
}

float TweenRef::elapsed() const {
    Animation* a = resolve();
    return a ? static_cast<float>(a->position()) : 0.0f;
}

float TweenRef::duration() const {
    Animation* a = resolve();
    return a ? a->loopDuration() : 0.0f;
}

float TweenRef::fullDuration() const {
    Animation* a = resolve();
    return a ? static_cast<float>(a->fullDuration()) : 0.0f;
}

int TweenRef::completedLoops() const {
    Animation* a = resolve();
    return a ? a->completedLoops() : 0;
}

void TweenRef::kill(bool complete) {
    Animation* a = resolveTopLevel("kill");
    if (!a) return;
    if (complete)
        Manager::get().complete(*a);
    else
        Manager::get().kill(*a);
}

void TweenRef::complete() {
    if (Animation* a = resolveTopLevel("complete")) Manager::get().complete(*a);
}

void TweenRef::pause() {
    if (Animation* a = resolveTopLevel("pause")) a->playing = false;
}

void TweenRef::play() {
    if (Animation* a = resolveTopLevel("play")) a->playing = true;
}

void TweenRef::applyDelay(float seconds) {
    Animation* a = resolveTopLevel("changing the delay");
    if (!a) return;
    // NaN needs the isfinite test: NaN < 0 is false, so it would be stored as a delay.
    if (!std::isfinite(seconds) || seconds < 0) {
        log::warn("tween: delay {} refused; keeping {}", seconds, a->delay);
        return;
    }
    if (a->started) {
        log::warn("tween: delay set after the tween started; it has no effect");
        return;
    }
    a->delay = seconds;
}

void TweenRef::applyLoops(int count, LoopType type) {
    Animation* a = resolveTopLevel("changing the loops");
    if (!a) return;
    if (count < -1) {
        log::warn("tween: {} loops refused (use -1 for endless); keeping {}", count, a->loops);
        return;
    }
    // Only the type is replaced; the count still applies, so 3 incremental loops become 3
    // restarting ones.
    if (a->isSequence() && type == LoopType::Incremental) {
        log::warn("tween: a sequence cannot loop incrementally; it restarts each loop instead");
        type = LoopType::Restart;
    }
    // Zero counts as one play; -1 passes through as endless.
    a->loops = count == 0 ? 1 : count;
    a->loopType = type;
}

void TweenRef::applyEase(Ease ease) {
    Animation* a = resolve();
    if (!a) return;
    if (a->isSequence()) {
        log::warn("tween: a sequence runs its items on their own eases; ease {} ignored", name(ease));
        return;
    }
    a->ease = ease;
    // Drops an earlier custom curve, so the latest setEase call stands.
    a->customEase = nullptr;
}

void TweenRef::applyEase(EaseFunction curve) {
    Animation* a = resolve();
    if (!a) return;
    if (a->isSequence()) {
        log::warn("tween: a sequence runs its items on their own eases; custom ease ignored");
        return;
    }
    a->customEase = std::move(curve);
}

void TweenRef::applyTimeBase(TimeBase base) {
    if (Animation* a = resolveTopLevel("changing the clock")) a->timeBase = base;
}

void TweenRef::applyTarget(const EngineObject* target, Channel channel) {
    Animation* a = resolve();
    if (!a) return;
    // A null target skips this test and goes on to be stored.
    if (target && !target->alive()) {
        log::warn("tween: bound to an object that is already destroyed; the tween is dropped");
        Manager::get().kill(*a);
        return;
    }
    a->target = Handle<EngineObject>(target);
    a->channel = channel;
}

void TweenRef::applyCallback(Hook hook, std::function<void()> fn) {
    Animation* a = resolve();
    if (!a) return;
    // An empty function becomes a null pointer, so passing one clears the hook. Copies of the
    // pointer share the function and keep it alive even if the hook is replaced.
    Animation::Callback cb = fn ? std::make_shared<const std::function<void()>>(std::move(fn)) : nullptr;
    switch (hook) {
        case Hook::Start: a->onStart = std::move(cb); break;
        case Hook::Update: a->onUpdate = std::move(cb); break;
        case Hook::Loop: a->onLoop = std::move(cb); break;
        case Hook::Complete: a->onComplete = std::move(cb); break;
    }
}

// Can be defined outside the header because the from overloads below are what instantiate it.
template <typename T>
Tween& Tween::fromValue(T v) {
    Animation* a = resolve();
    if (!a) return *this;
    if (a->started) {
        log::warn("tween: a start value given after the tween started is ignored");
        return *this;
    }
    auto* t = dynamic_cast<detail::Tweener*>(a);
    if (!t || !t->setFrom(v)) log::warn("tween: this kind of tween takes no start value of that type");
    return *this;
}

Tween& Tween::from(float v) { return fromValue(v); }
Tween& Tween::from(Vec2 v) { return fromValue(v); }
Tween& Tween::from(Vec3 v) { return fromValue(v); }
Tween& Tween::from(Color v) { return fromValue(v); }

}  // namespace fl::tween
