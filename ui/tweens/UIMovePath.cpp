/*
 * Moves an object through a list of waypoints, one tween per waypoint, with index as the cursor.
 * awake records the resting angles and may even out the times. MoveNext starts a glide whose
 * completion calls it again, until the list is used up and arrive turns the mover back and sends
 * the finish message. UIMovePathAutoLoop aims that message at its own Restart, which closes the
 * loop.
 */
#include "ui/tweens/UIMovePath.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/move.h"
#include "engine/tween/rotate.h"

#include <algorithm>
#include <numeric>

namespace fl {

FL_REGISTER_COMPONENT(UIMovePath) {
    t.op("Move", &UIMovePath::Move);
    t.op("MoveNext", &UIMovePath::MoveNext);
}

FL_REGISTER_COMPONENT(UIMovePathAutoLoop) { t.op("Restart", &UIMovePathAutoLoop::Restart); }

std::vector<float> UIMovePath::EvenTimes(const std::vector<Vec3>& points, const std::vector<float>& times) {
    if (points.empty()) return times;
    // The sum includes entry 0, so time given to the first waypoint is spread over the later legs.
    const float total = std::accumulate(times.begin(), times.end(), 0.0f);
    std::vector<float> d(points.size(), 0.0f);
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        d[i] = Vec3::distance(points[i - 1], points[i]);
        length += d[i];
    }
    // Written as a negation so that a NaN length also leaves the times alone; past this point the
    // division is by a positive number.
    if (!(length > 0)) return times;
    std::vector<float> out(points.size(), 0.0f);
    // With points at 0, 1 and 4 on a line and a total of 8 s, the distances 1 and 3 give 1 * 8 / 4
    // = 2 s and 3 * 8 / 4 = 6 s, both 0.5 units per second.
    for (std::size_t i = 1; i < points.size(); ++i) out[i] = d[i] * total / length;
    return out;
}

void UIMovePath::awake() {
    if (!moveTran) moveTran = &gameObject();
    defaultLookAt = moveTran->transform().localEulerAngles();
    m_startsLookingRight = isLookAtRight;
    if (!UniformSpeed || posArray.empty()) return;
    std::vector<Vec3> points;
    for (const auto& wp : posArray) {
        if (!wp) {
            log::warn("{}: a waypoint of the path is missing; its times stay as the scene set them", name());
            return;
        }
        points.push_back(wp->transform().position());
    }
    timeArray = EvenTimes(points, timeArray);
}

void UIMovePath::Move() {
    index = 0;
    MoveNext();
}

void UIMovePath::MoveNext() {
    GameObject* mover = moveTran.get();
    if (!mover) {
        log::warn("{}: the path has nothing to move", name());
        return;
    }
    // A call during a glide abandons that leg where it is and heads for the next waypoint.
    tweener.kill();
    if (index < 0) index = 0;
    while (index < static_cast<int>(posArray.size())) {
        const auto i = static_cast<std::size_t>(index);
        GameObject* waypoint = posArray[i].get();
        // Advanced before the glide starts, so its completion finds the following waypoint, and a
        // missing one is passed over.
        ++index;
        if (!waypoint) {
            log::warn("{}: waypoint {} of the path is missing; going on to the next", name(), i);
            continue;
        }
        float seconds = 0;
        if (i < timeArray.size())
            seconds = timeArray[i];
        else
            log::warn("{}: waypoint {} of the path has no time; the mover goes there at once", name(), i);
        if (changeTranParent) mover->transform().setParent(waypoint, true);
        const Vec3 to = waypoint->transform().position();
        // Equal x counts as going right, so a purely vertical leg faces right.
        if (changeLookAt) face(to.x >= mover->transform().position().x, mover);
        tweener = tween::moveTo(mover, to, seconds)
                      .setEase(tween::Ease::Linear)
                      .onComplete([self = Handle<UIMovePath>(this)] {
                          if (UIMovePath* s = self.get()) s->MoveNext();
                      });
        return;
    }
    arrive(mover);
}

void UIMovePath::arrive(GameObject* mover) {
    if (changeLookAt) {
        rotateTweener.complete();
        rotateTweener = tween::localRotateTo(mover, defaultLookAt, kTurnSeconds);
        // Facing its resting way again: the next run turns from there.
        isLookAtRight = m_startsLookingRight;
    }
    // Sent last, since the receiver may start the path again, and by then the facing flag must
    // match the resting angles.
    finMsg.SendMessage();
}

void UIMovePath::face(bool right, GameObject* mover) {
    if (right == isLookAtRight) return;
    // The turn below is relative, so a running one is brought to its end first. Adding 180 degrees
    // to a turn caught at 90 would leave the mover askew.
    rotateTweener.complete();
    isLookAtRight = right;
    rotateTweener = tween::localRotateBy(mover, {0, 180, 0}, kTurnSeconds);
}

void UIMovePath::remapAfterClone(const CloneMap& map) {
    moveTran = map.remap(moveTran);
    for (auto& wp : posArray) wp = map.remap(wp);
    finMsg.TargetGO = map.remap(finMsg.TargetGO);
    // The copy starts with empty tween handles, so its kill and complete calls cannot reach the
    // tweens of its source.
    rotateTweener = {};
    tweener = {};
}

void UIMovePathAutoLoop::start() {
    auto* path = gameObject().getComponent<UIMovePath>();
    if (!path) {
        log::warn("{}: UIMovePathAutoLoop has no UIMovePath beside it", name());
        return;
    }
    // Replaces any finish message the scene gave the path.
    path->finMsg = MyMessage(&gameObject(), "Restart");
    Restart();
}

void UIMovePathAutoLoop::Restart() {
    auto* path = gameObject().getComponent<UIMovePath>();
    if (!path) return;
    const bool anyWaypoint =
        std::any_of(path->posArray.begin(), path->posArray.end(), [](const Handle<GameObject>& wp) { return bool(wp); });
    if (!anyWaypoint) {
        // A path with nowhere to go would end as soon as it began, over and over.
        log::warn("{}: the looping path has no waypoints", name());
        return;
    }
    path->index = 0;
    path->MoveNext();
}

}  // namespace fl
