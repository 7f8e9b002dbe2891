#pragma once
// Plays an animation description (ViewAnim) on one element, always relative
// to the element's recorded resting state (ItemInfo).
//
// Each part on its own: Move, Rotate, Scale and Fade put the element at the
// part's start value at once and return the tween they started towards its
// end value, or nothing when the part is off or the call is instant (then the
// element jumps to the end value). Play runs all four parts with an extra
// delay and returns the one tween that ends last, for waiting on.
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "ui/views/ItemInfo.h"
#include "ui/views/ViewAnim.h"

#include <optional>
#include <vector>

namespace fl {

class UIAnimatorSample {
public:
    using Result = std::optional<tween::Tween>;

    // The anchored 3D position. In: from the direction's target to
    // `startPosition`; Out: from `startPosition` to the target; State: from
    // where it is to `startPosition` + customPosition.
    static Result Move(GameObject* target, Vec3 startPosition, const ViewAnim& animation, bool instantAnimation);
    // The local Euler angles, each angle on its own (no shortest way round).
    // In: from `rotation` to the resting angles; Out: the other way; State:
    // from the resting angles to resting + `rotation`.
    static Result Rotate(GameObject* target, Vec3 startRotation, const ViewAnim& animation, bool instantAnimation);
    // The local scale. In: from `scale` to the resting scale; Out: the other
    // way; State: from where it is to resting + `scale`.
    static Result Scale(GameObject* target, Vec3 startScale, const ViewAnim& animation, bool instantAnimation);
    // The alpha of the element's canvas group (added when missing). In: from
    // 0 to the resting alpha, interactable; Out: from the resting alpha to 0,
    // not interactable; State: from the resting alpha to fade.alpha.
    static Result Fade(GameObject* target, float startAlpha, const ViewAnim& animation, bool instantAnimation);

    // Where a move-in starts or a move-out ends. With W × H the root canvas
    // that holds the element, w × h and p its own size and pivot, and s its
    // resting position: X = W + w·p.x, Y = H + h·p.y; Left is (−X, s.y),
    // Right (X, s.y), Top (s.x, Y), Bottom (s.x, −Y), the corner and middle
    // directions combine ±X, 0, ±Y; the depth stays s.z. CustomPosition is
    // `customPosition`.
    static Vec3 GetTargetPosition(GameObject* target, const ViewAnim& animation, Vec3 startPosition);

    // Plays every part on the element of `info` in the order move, rotate,
    // scale, fade, each waiting `delay` more than its own start delay. Returns
    // the tween that ends last (on a tie the earlier part), nothing when no
    // part is enabled, the call is instant or the element is gone. Every
    // tween started is also appended to `started` when given.
    static Result Play(const ItemInfo& info, const ViewAnim& animation, bool instantAnimation, float delay,
                       std::vector<tween::Tween>* started = nullptr);
};

}  // namespace fl
