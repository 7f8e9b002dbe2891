/*
 * The common gate for new tweens: callers check duration and target here, then launch() fills in
 * the binding and gives ownership to the Manager.
 */
#include "engine/tween/factory.h"

#include "engine/core/log.h"
#include "engine/tween/manager.h"

#include <cmath>

namespace fl::tween::detail {

Tween launch(std::unique_ptr<Tweener> tween, float duration, const EngineObject* target, Channel channel) {
    Manager& m = Manager::get();
    // On this path the unique_ptr destroys the tween, and the caller gets an empty handle.
    if (!m.ensureInstalled()) return Tween{};
    // Set before add(), which takes the pointer away.
    tween->duration = duration;
    tween->target = Handle<EngineObject>(target);
    tween->channel = channel;
    return Tween(m.add(std::move(tween)));
}

float checkedDuration(float seconds, const char* what) {
    if (std::isfinite(seconds) && seconds >= 0) return seconds;
    log::warn("tween: {} got the duration {}; it completes at once instead", what, seconds);
    return 0;
}

bool checkTarget(const EngineObject* obj, const char* what) {
    if (!obj) {
        log::warn("tween: {} got no object; nothing will move", what);
        return false;
    }
    if (!obj->alive()) {
        log::warn("tween: {} got an object that is already destroyed; nothing will move", what);
        return false;
    }
    return true;
}

}  // namespace fl::tween::detail
