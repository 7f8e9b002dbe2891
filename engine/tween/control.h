#pragma once
// The tween system as a whole: hooking it into the engine, and finding,
// killing and completing tweens by what they are bound to.
//
// Tweens are bound to the object (or component) they drive and to a channel
// naming what they drive there. A fade of a panel's canvas group is bound to
// the canvas group, a move of the panel to the panel: killing the panel's
// tweens leaves the fade alone. Sequences are found by the target given with
// setTarget(); tweens inside a sequence belong to it and are not found here.
#include "engine/tween/options.h"

namespace fl {
class Engine;
class EngineObject;
}  // namespace fl

namespace fl::tween {

// Runs the tween system in the engine's Late phase, once per engine. Creating
// a tween does this too; calling it again does nothing. A new engine starts
// with no tweens (those of an engine before it are dropped).
void install(Engine& engine);

// Kills the tweens bound to `target` (on `channel` only, when given); with
// `complete`, each first jumps to its end and fires on-complete. Returns how
// many there were.
int kill(const EngineObject* target, bool complete = false);
int kill(const EngineObject* target, Channel channel, bool complete = false);
// Completes them (as kill with complete).
int complete(const EngineObject* target);
int complete(const EngineObject* target, Channel channel);
// Every tween and sequence there is.
int killAll(bool complete = false);

// How many tweens are bound to `target` (on `channel`), paused ones included.
int tweenCount(const EngineObject* target);
int tweenCount(const EngineObject* target, Channel channel);
bool isTweening(const EngineObject* target);
// Tweens and sequences running or paused, not counting the items of sequences.
int runningCount();

}  // namespace fl::tween
