#pragma once
// How every kind of tween is put into the tween system (internal).
#include "engine/tween/animation.h"
#include "engine/tween/tween.h"

#include <memory>

namespace fl::tween::detail {

// Hands a new tween to the tween system, bound to `target` (may be null) on
// `channel`. An empty handle (and a log line) when no engine is running.
Tween launch(std::unique_ptr<Tweener> tween, float duration, const EngineObject* target, Channel channel);

// A usable duration: a negative or non-finite one becomes 0 with a log line.
float checkedDuration(float seconds, const char* what);

// True when `obj` can be tweened; logs on behalf of `what` when not.
bool checkTarget(const EngineObject* obj, const char* what);

}  // namespace fl::tween::detail
