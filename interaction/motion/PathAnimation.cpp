/*
 * Moves the object with a single tween held in m_tween: Play() and Restart() both go through
 * run(), which ends the old tween before it starts another, so two never pull at the object
 * together.
 */
#include "interaction/motion/PathAnimation.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/path.h"

namespace fl {

FL_REGISTER_COMPONENT(PathAnimation) {
    t.op("Play", &PathAnimation::Play);
    t.op("Restart", &PathAnimation::Restart);
    t.op("Stop", &PathAnimation::Stop);
}

void PathAnimation::awake() {
    // isLocal picks the space m_start is stored in, and Restart() writes it back by the same flag,
    // so the flag must not change after this.
    m_start = isLocal ? transform().localPosition() : transform().position();
}

void PathAnimation::start() {
    if (autoPlay) Play();
}

void PathAnimation::Play() { run(); }

void PathAnimation::Restart() {
    Stop();
    if (isLocal)
        transform().setLocalPosition(m_start);
    else
        transform().setPosition(m_start);
    run();
}

void PathAnimation::Stop() {
    m_tween.kill();
    m_tween = {};
}

void PathAnimation::run() {
    m_tween.kill();
    if (waypoints.empty()) {
        log::warn("PathAnimation \"{}\": no waypoints to follow", name());
        m_tween = {};
        return;
    }
    GameObject* self = &gameObject();
    m_tween = isLocal ? tween::localPathTo(self, waypoints, duration, pathKind)
                      : tween::pathTo(self, waypoints, duration, pathKind);
    // The tween may outlive the component, so it looks the component up through a handle on
    // arrival.
    m_tween.setEase(ease).onComplete([h = Handle<PathAnimation>(this)] {
        if (PathAnimation* path = h.get()) path->onComplete.invoke();
    });
}

// Dropped without kill(), so making a copy does not end a run of the source object.
void PathAnimation::remapAfterClone(const CloneMap&) { m_tween = {}; }

}  // namespace fl
