/*
 * Thin public entry points over the single Manager: each call forwards there, and a null channel
 * pointer stands for every channel. Apart from install(), they first make sure the manager is
 * hooked into the current engine, directly or through the function they call.
 */
#include "engine/tween/control.h"

#include "engine/tween/manager.h"

namespace fl::tween {

using detail::Manager;

void install(Engine& engine) { Manager::get().install(engine); }

int kill(const EngineObject* target, bool complete) {
    // Needed even for kills and counts: installing into a new engine drops tweens left from the
    // previous one, so they are not counted here.
    Manager::get().ensureInstalled();
    return Manager::get().killTarget(target, nullptr, complete);
}

int kill(const EngineObject* target, Channel channel, bool complete) {
    Manager::get().ensureInstalled();
    return Manager::get().killTarget(target, &channel, complete);
}

int complete(const EngineObject* target) { return kill(target, true); }
int complete(const EngineObject* target, Channel channel) { return kill(target, channel, true); }

int killAll(bool complete) {
    Manager::get().ensureInstalled();
    return Manager::get().killAll(complete);
}

int tweenCount(const EngineObject* target) {
    Manager::get().ensureInstalled();
    return Manager::get().countTarget(target, nullptr);
}

int tweenCount(const EngineObject* target, Channel channel) {
    Manager::get().ensureInstalled();
    return Manager::get().countTarget(target, &channel);
}

bool isTweening(const EngineObject* target) { return tweenCount(target) > 0; }

int runningCount() {
    Manager::get().ensureInstalled();
    return Manager::get().runningCount();
}

}  // namespace fl::tween
