#pragma once
// How one screen element enters (In), leaves (Out) or changes (State): four
// independent parts (move, rotate, scale, fade), each off until enabled, each
// with its own ease, start delay and duration. Every panel group and every
// ViewItemDisplay holds one description for showing and one for hiding; the
// shared presets live in DefaultUIAnim and UIAnimatorSample plays them.
//
// A description is a plain value: a display that changes a preset changes
// its own copy.
#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace fl {

// Where a move-in starts or a move-out ends, in the element's anchored
// coordinates (see UIAnimatorSample::GetTargetPosition).
enum class MoveDirection {
    Left,
    Right,
    Top,
    Bottom,
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
    CustomPosition,
};

// What every part has.
struct ViewAnimPart {
    bool enabled = false;
    tween::Ease ease = tween::Ease::Linear;
    // A curve of our own instead of `ease` when set (the presets use named eases).
    tween::EaseFunction customEase;
    float startDelay = 0;
    float duration = 0.5f;
};

struct ViewAnimMove : ViewAnimPart {
    MoveDirection moveDirection = MoveDirection::Left;
    // The target of CustomPosition; for the State phase the offset added to the resting place.
    Vec3 customPosition;
};

struct ViewAnimRotate : ViewAnimPart {
    Vec3 rotation;  // Euler angles, degrees: the offset rotation
};

struct ViewAnimScale : ViewAnimPart {
    Vec3 scale;  // the offset scale
};

struct ViewAnimFade : ViewAnimPart {
    float alpha = 1;  // the target alpha of the State phase
};

struct ViewAnim {
    enum class Phase {
        In,     // from the offset state to the resting state
        Out,    // from the resting state to the offset state
        State,  // from the resting state to resting + offset
    };

    explicit ViewAnim(Phase p = Phase::In) : phase(p) {}

    Phase phase;
    ViewAnimMove move;
    ViewAnimRotate rotate;
    ViewAnimScale scale;
    ViewAnimFade fade;

    bool anyEnabled() const { return move.enabled || rotate.enabled || scale.enabled || fade.enabled; }
};

}  // namespace fl
