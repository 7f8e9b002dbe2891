/*
 * Builds a fixed set of entrance and exit descriptions and hands out constant references to them.
 * Small builder functions turn on the parts a preset needs and leave the others disabled, one
 * struct holds the results, and a function-local static creates that struct when an accessor is
 * first called. The accessors do nothing but pick a field, so a change to a builder reaches the
 * presets made with it.
 */
#include "ui/views/DefaultUIAnim.h"

namespace fl {
namespace {

using tween::Ease;
using AnimPhase = ViewAnim::Phase;
constexpr float kTime = DefaultUIAnim::durationTime;

ViewAnim scaleAnim(AnimPhase phase, Ease ease) {
    ViewAnim a(phase);
    a.scale.enabled = true;
    // Zero is the far end of the motion: the scale an In starts from and an Out ends at. The
    // resting scale comes from the element's ItemInfo at play time.
    a.scale.scale = {0, 0, 0};
    a.scale.ease = ease;
    a.scale.duration = kTime;
    return a;
}

ViewAnim moveAnim(AnimPhase phase, MoveDirection direction, Ease ease) {
    ViewAnim a(phase);
    a.move.enabled = true;
    a.move.moveDirection = direction;
    a.move.ease = ease;
    a.move.duration = kTime;
    return a;
}

ViewAnim moveAndTurn(AnimPhase phase, Ease moveEase, Ease turnEase) {
    ViewAnim a = moveAnim(phase, MoveDirection::Left, moveEase);
    a.rotate.enabled = true;
    a.rotate.rotation = {180, 0, 0};
    a.rotate.ease = turnEase;
    // The turn lasts 1.4 s against 0.7 s for the slide, so UIAnimatorSample::Play returns the
    // rotation tween, and a panel waiting on completion waits for the whole turn.
    a.rotate.duration = kTime * 2;
    return a;
}

ViewAnim fadeAnim(AnimPhase phase, float duration) {
    ViewAnim a(phase);
    a.fade.enabled = true;
    a.fade.ease = Ease::Linear;
    // With 0 the part is still enabled, so an animated play gets a tween whose callbacks can carry
    // a panel's chain on.
    a.fade.duration = duration;
    return a;
}

struct Presets {
    ViewAnim scaleIn = scaleAnim(AnimPhase::In, Ease::OutBack);
    ViewAnim scaleOut = scaleAnim(AnimPhase::Out, Ease::InBack);
    ViewAnim moveIn = moveAndTurn(AnimPhase::In, Ease::OutSine, Ease::OutBack);
    ViewAnim moveOut = moveAndTurn(AnimPhase::Out, Ease::InQuart, Ease::Linear);
    ViewAnim moveIn2 = moveAnim(AnimPhase::In, MoveDirection::Left, Ease::OutBack);
    ViewAnim moveOut2 = moveAnim(AnimPhase::Out, MoveDirection::Left, Ease::OutExpo);
    ViewAnim listInRight = moveAnim(AnimPhase::In, MoveDirection::Right, Ease::OutCubic);
    ViewAnim listOutRight = moveAnim(AnimPhase::Out, MoveDirection::Right, Ease::InQuart);
    ViewAnim upIn = moveAnim(AnimPhase::In, MoveDirection::Top, Ease::OutCubic);
    ViewAnim upOut = moveAnim(AnimPhase::Out, MoveDirection::Top, Ease::InQuart);
    ViewAnim downIn = moveAnim(AnimPhase::In, MoveDirection::Bottom, Ease::OutCubic);
    ViewAnim downOut = moveAnim(AnimPhase::Out, MoveDirection::Bottom, Ease::InQuart);
    ViewAnim fadeIn = fadeAnim(AnimPhase::In, kTime);
    ViewAnim fadeOut = fadeAnim(AnimPhase::Out, kTime);
    ViewAnim fadeFastIn = fadeAnim(AnimPhase::In, 0);
    ViewAnim fadeFastOut = fadeAnim(AnimPhase::Out, 0);
};

const Presets& presets() {
    // Initialised once, even under concurrent first calls, and alive until exit, so the references
    // stay valid between calls.
    static const Presets p;
    return p;
}

}  // namespace

const ViewAnim& DefaultUIAnim::ScaleInAnim() { return presets().scaleIn; }
const ViewAnim& DefaultUIAnim::ScaleOutAnim() { return presets().scaleOut; }
const ViewAnim& DefaultUIAnim::MoveInAnim() { return presets().moveIn; }
const ViewAnim& DefaultUIAnim::MoveOutAnim() { return presets().moveOut; }
const ViewAnim& DefaultUIAnim::MoveInAnim2() { return presets().moveIn2; }
const ViewAnim& DefaultUIAnim::MoveOutAnim2() { return presets().moveOut2; }
const ViewAnim& DefaultUIAnim::ListMoveInRightAnim() { return presets().listInRight; }
const ViewAnim& DefaultUIAnim::ListMoveOutRightAnim() { return presets().listOutRight; }
const ViewAnim& DefaultUIAnim::MoveUpInAnim() { return presets().upIn; }
const ViewAnim& DefaultUIAnim::MoveUpOutAnim() { return presets().upOut; }
const ViewAnim& DefaultUIAnim::MoveDownInAnim() { return presets().downIn; }
const ViewAnim& DefaultUIAnim::MoveDownOutAnim() { return presets().downOut; }
const ViewAnim& DefaultUIAnim::FadeInAnim() { return presets().fadeIn; }
const ViewAnim& DefaultUIAnim::FadeOutAnim() { return presets().fadeOut; }
const ViewAnim& DefaultUIAnim::FadeFastInAnim() { return presets().fadeFastIn; }
const ViewAnim& DefaultUIAnim::FadeFastOutAnim() { return presets().fadeFastOut; }

}  // namespace fl
