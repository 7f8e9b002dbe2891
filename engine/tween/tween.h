#pragma once
// Handles to running tweens and the options every tween and sequence takes.
//
//   fl::tween::moveTo(star, {3, 1, 0}, 0.5f)
//       .setEase(fl::tween::Ease::OutBack)
//       .setDelay(0.2f)
//       .onComplete([] { ... });
//
// A handle is a small value (copy it freely). Once its tween has finished or
// been killed the handle reads as inactive and every operation on it does
// nothing. Tweens inside a sequence are run by that sequence: control the
// sequence, not them.
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/options.h"

#include <cstdint>
#include <functional>

namespace fl {
class EngineObject;
}

namespace fl::tween {

namespace detail {
struct Id;
class Animation;
}  // namespace detail

// What every tween and sequence can be asked and told.
class TweenRef {
public:
    TweenRef() = default;
    explicit TweenRef(const detail::Id& id);

    // Not finished and not killed (a paused tween is active).
    bool isActive() const;
    // Active and not paused.
    bool isPlaying() const;
    // Its delay has passed and it has read its start values.
    bool hasStarted() const;
    // Run by a sequence.
    bool inSequence() const;
    // Seconds it has run, its delay included (0..fullDuration()).
    float elapsed() const;
    // Seconds of one loop.
    float duration() const;
    // Delay + duration × loops: when it ends. Infinity for endless loops.
    float fullDuration() const;
    // Loops finished so far.
    int completedLoops() const;

    // Stops it where it is; with `complete`, first jumps to the end as complete() does.
    void kill(bool complete = false);
    // Jumps to the end (of the last loop; of the current one when endless),
    // fires on-complete once, and removes it.
    void complete();
    void pause();
    void play();

    bool operator==(const TweenRef& o) const { return m_slot == o.m_slot && m_generation == o.m_generation; }

protected:
    // The live animation, or nullptr once it is finished or killed.
    detail::Animation* resolve() const;
    // Same, and nullptr (with a log line naming `op`) when a sequence runs it.
    detail::Animation* resolveTopLevel(const char* op) const;
    void applyDelay(float seconds);
    void applyLoops(int count, LoopType type);
    void applyEase(Ease ease);
    void applyEase(EaseFunction curve);
    void applyTimeBase(TimeBase base);
    void applyTarget(const EngineObject* target, Channel channel);
    enum class Hook { Start, Update, Loop, Complete };
    void applyCallback(Hook hook, std::function<void()> fn);

    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;

private:
    friend class Sequence;
};

// The chainable options, returning the handle's own type.
template <typename Self>
class Options : public TweenRef {
public:
    using TweenRef::TweenRef;

    // Waits this long before starting (once, not before every loop).
    Self& setDelay(float seconds) {
        applyDelay(seconds);
        return self();
    }
    // Plays `count` times (-1: endless).
    Self& setLoops(int count, LoopType type = LoopType::Restart) {
        applyLoops(count, type);
        return self();
    }
    Self& setEase(Ease ease) {
        applyEase(ease);
        return self();
    }
    // A custom curve: progress in time (0..1) to progress of the value.
    Self& setEase(EaseFunction curve) {
        applyEase(std::move(curve));
        return self();
    }
    // Game time (the default) or real time, which ignores the time scale.
    Self& setTimeBase(TimeBase base) {
        applyTimeBase(base);
        return self();
    }
    // Binds it to an object or component: killed with it, found by it.
    Self& setTarget(const EngineObject* target, Channel channel = Channel::Value) {
        applyTarget(target, channel);
        return self();
    }
    // When it really starts, after its delay.
    Self& onStart(std::function<void()> fn) { return hooked(Hook::Start, std::move(fn)); }
    // Every time it moves.
    Self& onUpdate(std::function<void()> fn) { return hooked(Hook::Update, std::move(fn)); }
    // Each time a loop ends (the last one included).
    Self& onLoop(std::function<void()> fn) { return hooked(Hook::Loop, std::move(fn)); }
    // Once, at the very end (not when killed).
    Self& onComplete(std::function<void()> fn) { return hooked(Hook::Complete, std::move(fn)); }

private:
    Self& self() { return static_cast<Self&>(*this); }
    Self& hooked(Hook hook, std::function<void()> fn) {
        applyCallback(hook, std::move(fn));
        return self();
    }
};

// A single tween.
class Tween : public Options<Tween> {
public:
    using Options<Tween>::Options;

    // Starts from this value instead of the one its target has when it starts
    // (rotations take Euler angles in degrees). A log line when this kind of
    // tween has no start value of that type, or it has already started.
    Tween& from(float v);
    Tween& from(Vec2 v);
    Tween& from(Vec3 v);
    Tween& from(Color v);

private:
    template <typename T>
    Tween& fromValue(T v);
};

}  // namespace fl::tween
