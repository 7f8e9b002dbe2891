#pragma once
// A path set up in the scene for an object to follow: from where the object
// stood when it was created, through every waypoint in turn, at an even
// speed, in `duration` seconds. Restart() puts the object back at the start
// and runs the path again; onComplete is raised each time the object arrives
// at the last waypoint.
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/options.h"
#include "engine/tween/tween.h"

#include <vector>

namespace fl {

class PathAnimation : public Component {
    FL_COMPONENT(PathAnimation, Component)

    // World points, or points in the parent's space with isLocal.
    std::vector<Vec3> waypoints;
    float duration = 1.0f;
    tween::PathKind pathKind = tween::PathKind::Linear;
    bool isLocal = false;
    tween::Ease ease = tween::Ease::Linear;
    // Runs the path once the object starts.
    bool autoPlay = false;
    EventList<> onComplete;

    void awake() override;
    void start() override;

    // Runs the path from where the object is now.
    void Play();
    // Back to where the path starts, and the path again from there.
    void Restart();
    // Stops the object where it is.
    void Stop();
    bool isPlaying() const { return m_tween.isActive(); }
    // Where the path starts.
    Vec3 startPoint() const { return m_start; }

    void remapAfterClone(const CloneMap& map) override;

private:
    void run();
    Vec3 m_start;
    tween::Tween m_tween;
};

}  // namespace fl
