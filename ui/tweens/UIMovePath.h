#pragma once
// Movement along waypoints: the mover glides (Linear, in world space) to each
// waypoint in turn, taking that waypoint's time, and sends `finMsg` after the
// last one. Optionally it becomes a child of each waypoint it heads for, and
// faces the way it goes (turning half round about y when it changes from
// going right to going left or back).
//
// With UniformSpeed the scene's times are shared out by distance when the
// path is created, so the mover keeps one speed and the total time stays
// the same.
//
// UIMovePathAutoLoop, beside a UIMovePath, runs that path again and again.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "runtime/MyMessage.h"

#include <vector>

namespace fl {

class UIMovePath : public Component {
    FL_COMPONENT(UIMovePath, Component)

    static constexpr float kTurnSeconds = 0.2f;

    // What moves: this object when the scene names nothing.
    Handle<GameObject> moveTran;
    std::vector<Handle<GameObject>> posArray;  // the waypoints
    std::vector<float> timeArray;              // seconds to reach each waypoint
    bool changeTranParent = false;
    bool changeLookAt = false;
    bool isLookAtRight = true;
    bool UniformSpeed = false;
    MyMessage finMsg;
    // The mover's local angles when the path was created.
    Vec3 defaultLookAt;
    // The next waypoint.
    int index = 0;
    tween::Tween rotateTweener;
    // The running glide.
    tween::Tween tweener;

    void awake() override;

    // From the first waypoint.
    void Move();
    // On to waypoint `index`, or the end of the path past the last one.
    void MoveNext();

    void remapAfterClone(const CloneMap& map) override;

    // Times giving one speed along the waypoints, with the same total as
    // `times`: entry 0 is 0, entry i is the share of the total that the
    // distance from waypoint i-1 to i has of the whole length. When the
    // waypoints have no length between them the times stay as they are.
    static std::vector<float> EvenTimes(const std::vector<Vec3>& points, const std::vector<float>& times);

private:
    void face(bool right, GameObject* mover);
    void arrive(GameObject* mover);
    bool m_startsLookingRight = true;
};

class UIMovePathAutoLoop : public Component {
    FL_COMPONENT(UIMovePathAutoLoop, Component)

    void start() override;

    // The path from its first waypoint again.
    void Restart();
};

}  // namespace fl
