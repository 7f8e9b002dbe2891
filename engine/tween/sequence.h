#pragma once
// Sequences: tweens, pauses and calls laid out on one timeline and run as one.
//
//   auto s = fl::tween::sequence();
//   s.append(fl::tween::moveYBy(door, 2, 0.5f))      // 0.0 – 0.5
//    .join(fl::tween::scaleTo(door, 1.2f, 0.5f))     // with the move
//    .appendInterval(0.25f)                          // a pause
//    .appendCallback([] { playSound("open"); })      // at 0.75
//    .insert(0.1f, fl::tween::punchRotation(key, {0, 0, 20}, 0.3f))
//    .setLoops(2, fl::tween::LoopType::Yoyo);
//
// A sequence's length follows from its items. Each item reads its start
// values when the sequence reaches it. Items must be added before the
// sequence starts, and an item must not have started nor be endless. Items
// run in the order of their start times (items starting together in the
// order they were added): where two drive the same property at once, the
// later one wins, and a finished item leaves the property to the others.
// Calls fire when the sequence passes their time going forwards. Loops of a
// sequence restart or yoyo
// (incremental loops restart). Kill, complete and pause the sequence as a
// whole; its items refuse to be controlled one by one.
#include "engine/tween/tween.h"

#include <functional>

namespace fl::tween {

class Sequence : public Options<Sequence> {
public:
    using Options<Sequence>::Options;

    // After everything added so far.
    Sequence& append(const TweenRef& item);
    // At the same time as the tween or sequence added last.
    Sequence& join(const TweenRef& item);
    // At `time` seconds into the sequence (what is already there stays).
    Sequence& insert(float time, const TweenRef& item);
    // A pause at the end.
    Sequence& appendInterval(float seconds);
    // A pause at the beginning: everything already added moves later.
    Sequence& prependInterval(float seconds);
    // A call at the end of what has been added so far, or at `time`.
    Sequence& appendCallback(std::function<void()> fn);
    Sequence& insertCallback(float time, std::function<void()> fn);

private:
    Sequence& add(double time, const TweenRef& item, bool isJoin);
};

// A new, empty sequence; it starts on the next frame, like a tween.
Sequence sequence();

}  // namespace fl::tween
