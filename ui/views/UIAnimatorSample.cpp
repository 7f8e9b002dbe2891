/*
 * Turns a ViewAnim into tweens on one element. Move, Rotate, Scale and Fade follow one pattern:
 * leave if the part is off, choose start and end values from the phase, write the start value (or
 * the end value when instant), then create a tween and shape it. Play feeds them the resting
 * values of an ItemInfo, adds a common delay and picks the tween to wait on. No state is kept here
 * between calls; what persists is on the element, in the tweens and in the caller's list.
 */
#include "ui/views/UIAnimatorSample.h"

#include "engine/core/log.h"
#include "engine/input/screen.h"
#include "engine/tween/move.h"
#include "engine/tween/rotate.h"
#include "engine/tween/scale.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "ui/helpers/MyUGUI.h"

namespace fl {
namespace {

using AnimPhase = ViewAnim::Phase;

// False (with a log line) when there is nothing to animate.
bool usable(GameObject* target, const char* what) {
    if (target && !target->destroyed()) return true;
    log::warn("UIAnimatorSample.{}: no element to animate", what);
    return false;
}

// The part's ease and start delay on a new tween.
tween::Tween& shape(tween::Tween& t, const ViewAnimPart& part) {
    // A curve set on the part wins over the named ease.
    if (part.customEase)
        t.setEase(part.customEase);
    else
        t.setEase(part.ease);
    t.setDelay(part.startDelay);
    return t;
}

Transform& rectOf(GameObject* target) {
    Transform& t = target->transform();
    // Move directions are worked out from a rectangle's size and pivot, so a plain transform is
    // converted first.
    if (!t.isRect()) t.makeRect();
    return t;
}

// The size of the root canvas that holds the element (the screen's canvas
// size when it is under none).
Vec2 rootCanvasSizeOf(GameObject* target) {
    if (ui::Canvas* c = target->getComponentInParent<ui::Canvas>(true)) {
        // Measured on the root, as the nearest canvas may be a nested one covering a small part of
        // the screen.
        const Rect r = c->rootCanvas()->transform().rect();
        return {r.w, r.h};
    }
    return ui::rootCanvasSize(screen().width(), screen().height());
}

}  // namespace

Vec3 UIAnimatorSample::GetTargetPosition(GameObject* target, const ViewAnim& animation, Vec3 startPosition) {
    const MoveDirection dir = animation.move.moveDirection;
    // Answered before the element is checked: a custom target depends on neither the element nor a
    // canvas.
    if (dir == MoveDirection::CustomPosition) return animation.move.customPosition;
    if (!usable(target, "GetTargetPosition")) return startPosition;
    const Transform& t = rectOf(target);
    const Vec2 canvas = rootCanvasSizeOf(target);
    const Rect own = t.rect();
    // A whole canvas size plus the element's share by pivot. On a 1920 × 1080 canvas a 200 × 100
    // element with a centred pivot gets X = 1920 + 100 = 2020 and Y = 1080 + 50 = 1130, so Left
    // from a resting (30, 40, 0) gives (-2020, 40, 0).
    const float X = canvas.x + own.w * t.pivot().x;
    const float Y = canvas.y + own.h * t.pivot().y;
    const Vec3 s = startPosition;
    switch (dir) {
        case MoveDirection::Left: return {-X, s.y, s.z};
        case MoveDirection::Right: return {X, s.y, s.z};
        case MoveDirection::Top: return {s.x, Y, s.z};
        case MoveDirection::Bottom: return {s.x, -Y, s.z};
        case MoveDirection::TopLeft: return {-X, Y, s.z};
        case MoveDirection::TopCenter: return {0, Y, s.z};
        case MoveDirection::TopRight: return {X, Y, s.z};
        case MoveDirection::MiddleLeft: return {-X, 0, s.z};
        case MoveDirection::MiddleCenter: return {0, 0, s.z};
        case MoveDirection::MiddleRight: return {X, 0, s.z};
        case MoveDirection::BottomLeft: return {-X, -Y, s.z};
        case MoveDirection::BottomCenter: return {0, -Y, s.z};
        case MoveDirection::BottomRight: return {X, -Y, s.z};
        case MoveDirection::CustomPosition: break;
    }
    // Reached for a value outside the enum; with the resting place as target, an In or Out move
    // has equal ends and the element stays put.
    log::warn("UIAnimatorSample.GetTargetPosition: unknown move direction {} on \"{}\"", static_cast<int>(dir),
              target->name());
    return startPosition;
}

UIAnimatorSample::Result UIAnimatorSample::Move(GameObject* target, Vec3 startPosition, const ViewAnim& animation,
                                                bool instantAnimation) {
    const ViewAnimMove& part = animation.move;
    if (!part.enabled || !usable(target, "Move")) return std::nullopt;
    Transform& t = rectOf(target);
    Vec3 from, to;
    switch (animation.phase) {
        case AnimPhase::In:
            from = GetTargetPosition(target, animation, startPosition);
            to = startPosition;
            break;
        case AnimPhase::Out:
            from = startPosition;
            to = GetTargetPosition(target, animation, startPosition);
            break;
        case AnimPhase::State:
            from = t.anchoredPosition3D();
            // Added to the resting place, not to the current one, so replays don't drift: rest x
            // 10 with offset 5 ends at 15 however often it is played.
            to = startPosition + part.customPosition;
            break;
    }
    // Written now rather than left to the tween, so an element with a start delay waits at the
    // start value instead of showing where it was.
    t.setAnchoredPosition3D(instantAnimation ? to : from);
    if (instantAnimation) return std::nullopt;
    tween::Tween tw = tween::anchorMove3DTo(target, to, part.duration);
    tw.from(from);
    return shape(tw, part);
}

UIAnimatorSample::Result UIAnimatorSample::Rotate(GameObject* target, Vec3 startRotation, const ViewAnim& animation,
                                                  bool instantAnimation) {
    const ViewAnimRotate& part = animation.rotate;
    if (!part.enabled || !usable(target, "Rotate")) return std::nullopt;
    Vec3 from, to;
    switch (animation.phase) {
        case AnimPhase::In:
            from = part.rotation;
            to = startRotation;
            break;
        case AnimPhase::Out:
            from = startRotation;
            to = part.rotation;
            break;
        case AnimPhase::State:
            from = startRotation;
            to = startRotation + part.rotation;
            break;
    }
    Transform& t = target->transform();
    t.setLocalEulerAngles(instantAnimation ? to : from);
    if (instantAnimation) return std::nullopt;
    // Direct keeps the angles as given: a State rotation of 360 about z from rest 0 runs to 360, a
    // full turn, where a shortest way would not move.
    tween::Tween tw = tween::localRotateTo(target, to, part.duration, tween::RotateMode::Direct);
    tw.from(from);
    return shape(tw, part);
}

UIAnimatorSample::Result UIAnimatorSample::Scale(GameObject* target, Vec3 startScale, const ViewAnim& animation,
                                                 bool instantAnimation) {
    const ViewAnimScale& part = animation.scale;
    if (!part.enabled || !usable(target, "Scale")) return std::nullopt;
    Transform& t = target->transform();
    Vec3 from, to;
    switch (animation.phase) {
        case AnimPhase::In:
            from = part.scale;
            to = startScale;
            break;
        case AnimPhase::Out:
            from = startScale;
            to = part.scale;
            break;
        case AnimPhase::State:
            // Starting from the present scale avoids a jump when an earlier animation left the
            // element off its rest.
            from = t.localScale();
            to = startScale + part.scale;
            break;
    }
    t.setLocalScale(instantAnimation ? to : from);
    if (instantAnimation) return std::nullopt;
    tween::Tween tw = tween::scaleTo(target, to, part.duration);
    tw.from(from);
    return shape(tw, part);
}

UIAnimatorSample::Result UIAnimatorSample::Fade(GameObject* target, float startAlpha, const ViewAnim& animation,
                                                bool instantAnimation) {
    const ViewAnimFade& part = animation.fade;
    if (!part.enabled || !usable(target, "Fade")) return std::nullopt;
    ui::CanvasGroup* group = MyUGUI::Group(target);
    // The start value for Out and State, read back by the tween below; In replaces it with 0.
    group->alpha = startAlpha;
    float to = startAlpha;
    switch (animation.phase) {
        case AnimPhase::In:
            group->alpha = 0;
            group->interactable = true;
            to = startAlpha;
            break;
        case AnimPhase::Out:
            // Set before the instant check, so an instant hide blocks interaction too, and an
            // animated one does so from its start.
            group->interactable = false;
            to = 0;
            break;
        case AnimPhase::State:
            to = part.alpha;
            break;
    }
    if (instantAnimation) {
        group->alpha = to;
        return std::nullopt;
    }
    tween::Tween tw = tween::fadeTo(group, to, part.duration);
    tw.from(group->alpha);
    return shape(tw, part);
}

UIAnimatorSample::Result UIAnimatorSample::Play(const ItemInfo& info, const ViewAnim& animation,
                                                bool instantAnimation, float delay,
                                                std::vector<tween::Tween>* started) {
    GameObject* target = info.go.get();
    if (!target) return std::nullopt;
    Result last;
    float lastEnd = 0;
    auto take = [&](Result r, const ViewAnimPart& part) {
        if (!r) return;
        // Replaces the delay given by shape with the sum, so a part delay of 0.1 and a stagger of
        // 0.2 wait 0.3.
        r->setDelay(part.startDelay + delay);
        if (started) started->push_back(*r);
        const float end = r->fullDuration();
        // The empty check lets the first tween in even when its end is 0, as a zero-length fade
        // may have; after that a tween must end strictly later to take over.
        if (!last || end > lastEnd) {
            last = r;
            lastEnd = end;
        }
    };
    take(Move(target, info.startPosition, animation, instantAnimation), animation.move);
    take(Rotate(target, info.startRotation, animation, instantAnimation), animation.rotate);
    take(Scale(target, info.startScale, animation, instantAnimation), animation.scale);
    take(Fade(target, info.startAlpha, animation, instantAnimation), animation.fade);
    return last;
}

}  // namespace fl
