#pragma once
// The timeline every tween and sequence runs on (internal to the tween system).
//
// A timeline is: a delay, then `loops` runs of one loop's duration. Moving it
// to a time starts it once the delay has passed (reading its start values and
// firing on-start), shows the value for that time, and fires on-update, one
// on-loop per finished loop and, at the very end, on-complete. Any callback
// may kill or complete the animation it belongs to (or any other): every step
// after a callback checks whether the animation was touched meanwhile.
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/options.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace fl::tween::detail {

class Animation {
public:
    // Shared, so that a callback may replace itself while it runs.
    using Callback = std::shared_ptr<const std::function<void()>>;

    Animation();
    virtual ~Animation() = default;
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    // ---- Identity in the tween system's table.
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    // ---- What it is bound to (unset: nothing) and what it drives there.
    Handle<EngineObject> target;
    Channel channel = Channel::Value;

    // ---- Settings.
    float delay = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    TimeBase timeBase = TimeBase::Scaled;
    Ease ease;
    EaseFunction customEase;
    Callback onStart, onUpdate, onLoop, onComplete;

    // ---- State.
    bool playing = true;
    bool started = false;
    bool finished = false;         // reached its end
    bool killed = false;           // gone: never touched again, freed by the tween system
    Animation* parent = nullptr;   // the sequence that runs it, if any

    double position() const { return m_position; }
    int completedLoops() const { return m_completedLoops; }
    // True when it was bound to a target that has been destroyed since.
    bool targetLost() const { return !target.unset() && !target.get(); }

    // Seconds of one loop.
    virtual float loopDuration() const = 0;
    // Delay plus every loop; infinity when endless.
    double fullDuration() const;

    // Moves the timeline to `t` (clamped to 0..full duration), forwards or back.
    void goTo(double t);
    void advance(double dt) { goTo(m_position + dt); }
    // Jumps to the end of the last loop (endless: of the current loop) and
    // completes. Does nothing once finished, so on-complete fires once.
    void finish();
    // True while finish() runs: completing again from a callback then does nothing.
    bool finishing() const { return m_finishing; }
    // Puts a nested animation back to "not yet reached" without showing
    // anything, so that it starts afresh on the sequence's next loop.
    virtual void rewind();

    virtual bool isSequence() const { return false; }
    // The animations a sequence runs.
    virtual std::size_t childCount() const { return 0; }
    virtual Animation* child(std::size_t) const { return nullptr; }
    // Kills this animation and everything it runs.
    virtual void markKilled() { killed = true; }

protected:
    // Reads the start values, once, when the animation really starts.
    virtual void begin() {}
    // Shows the animation `loopTime` seconds (0..one loop's duration) into
    // loop number `cycle`.
    virtual void render(double loopTime, int cycle) = 0;
    // Runs a callback; false when the animation was killed or moved meanwhile.
    bool fire(const Callback& cb);

private:
    double stopTime() const;

    double m_position = 0;
    double m_forcedStop = -1;  // where an endless animation was told to complete
    int m_completedLoops = 0;
    bool m_finishing = false;
    std::uint64_t m_moves = 0;  // counts moves, to notice a move made from a callback
};

// A single value from a start to an end with an ease: the base of every tween kind.
class Tweener : public Animation {
public:
    float duration = 0;

    float loopDuration() const override { return duration; }
    // Sets the value a tween starts from instead of reading it; false when
    // this kind of tween has no start value of that type.
    virtual bool setFrom(float) { return false; }
    virtual bool setFrom(Vec2) { return false; }
    virtual bool setFrom(Vec3) { return false; }
    virtual bool setFrom(Color) { return false; }

protected:
    void render(double loopTime, int cycle) final;
    // Shows the value: `t` is the time progress within the loop (0..1, already
    // turned round on a backward yoyo loop), `eased` the eased progress, and
    // `steps` how many whole changes earlier loops have added (incremental loops).
    virtual void apply(float t, float eased, int steps) = 0;
};

}  // namespace fl::tween::detail
