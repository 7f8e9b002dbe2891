#pragma once
// How the game shows, hides, raises and moves its elements.
//
// Showing and hiding go through the object's canvas group (added when
// missing), so a fade covers the object and everything below it. A new fade
// first finishes the fade still running on that canvas group (it jumps to its
// end), so two fades never fight. Fades run on the canvas group's own tween
// channel: "finishing" or "stopping" the tweens of the object (its moves,
// turns and scales) never touches its fade, and the other way round.
//
// To finish running tweens is to jump them to their ends (their completion
// callbacks run); to stop them is to leave the object where it is.
//
// Every operation accepts a missing object (null) and then does nothing; one
// that gives a tween gives an empty handle. Tweens that name no ease use the
// game-wide default ease of the tween system.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "ui/helpers/GameObjectTools.h"

#include <concepts>

namespace fl::ui {
class CanvasGroup;
}

namespace fl {

class MyUGUI {
public:
    MyUGUI() = delete;

    // Draw orders of the raised layers.
    static constexpr int kTopOrder = 88;
    static constexpr int kTopOrder2 = 102;
    // The largest turn of one step of Rotate and RotateAdd, in degrees.
    static constexpr float kRotateStepLimit = 170.0f;

    // ---- Fades and touches

    // The object's canvas group, added when missing (and switched on).
    static ui::CanvasGroup* Group(GameObject* go);
    static ui::CanvasGroup* Group(Transform* tran) { return Group(GameObjectTools::ObjectOf(tran)); }

    // Finishes the fade running on the canvas group, then fades its alpha to
    // `value` over `duration` seconds.
    static tween::Tween Fade(GameObject* go, float value, float duration);
    static tween::Tween Fade(Transform* tran, float value, float duration) {
        return Fade(GameObjectTools::ObjectOf(tran), value, duration);
    }
    // Fade to 1 when shown, else to 0. (Only a real bool picks this form, so
    // Fade(go, 0, 0.5f) and Fade(go, 0.5, 1) are alphas.)
    template <std::same_as<bool> B>
    static tween::Tween Fade(GameObject* go, B isDisplay, float duration) {
        return Fade(go, isDisplay ? 1.0f : 0.0f, duration);
    }
    template <std::same_as<bool> B>
    static tween::Tween Fade(Transform* tran, B isDisplay, float duration) {
        return Fade(GameObjectTools::ObjectOf(tran), isDisplay ? 1.0f : 0.0f, duration);
    }
    // Alpha `value` at once (a running fade is finished first, so it cannot
    // undo this a frame later).
    static void FadeImmediate(GameObject* go, float value);
    static void FadeImmediate(Transform* tran, float value) { FadeImmediate(GameObjectTools::ObjectOf(tran), value); }
    // Touches are blocked exactly when `value` >= 0.5, from now on; then the
    // alpha goes to `value`: at once when |duration| < 0.01, else by Fade.
    static tween::Tween FadeWithRay(GameObject* go, float value, float duration);
    static tween::Tween FadeWithRay(Transform* tran, float value, float duration) {
        return FadeWithRay(GameObjectTools::ObjectOf(tran), value, duration);
    }
    static tween::Tween FadeWithRay(Component* component, float value, float duration) {
        return FadeWithRay(GameObjectTools::ObjectOf(component), value, duration);
    }
    // Blocks touches exactly when shown, at once (the duration has no effect).
    static void Ray(GameObject* go, bool isDisplay, float duration = 0);
    static void Ray(Transform* tran, bool isDisplay, float duration = 0) {
        Ray(GameObjectTools::ObjectOf(tran), isDisplay, duration);
    }
    // Shown (alpha 1, blocking touches) or hidden (alpha 0, letting them through), at once.
    static void DisplayTran(GameObject* go, bool isDisplay);
    static void DisplayTran(Transform* tran, bool isDisplay) { DisplayTran(GameObjectTools::ObjectOf(tran), isDisplay); }
    // The canvas group's alpha is above 0.5 (false for a missing object).
    static bool IsDisplay(GameObject* go);
    static bool IsDisplay(Transform* tran) { return IsDisplay(GameObjectTools::ObjectOf(tran)); }
    // Appears: alpha 0 at once, then a fade to 1 over 0.5 s; at the same time
    // grows (or shrinks) from `scaleValue` on every axis to 1 over `time`.
    static void ShowItem(GameObject* go, float scaleValue, float time);
    static void ShowItem(Transform* tran, float scaleValue, float time) {
        ShowItem(GameObjectTools::ObjectOf(tran), scaleValue, time);
    }
    // While the pointer is held: the distance in world units, in the screen
    // plane, from the object to the pointer; otherwise the largest float.
    static float GetTouchDistance(GameObject* go);
    static float GetTouchDistance(Transform* tran) { return GetTouchDistance(GameObjectTools::ObjectOf(tran)); }
    // The pointer is held within `distance` UI units of the object.
    static bool IsTouch(GameObject* go, float distance);
    static bool IsTouch(Transform* tran, float distance) { return IsTouch(GameObjectTools::ObjectOf(tran), distance); }

    // ---- Draw order and layout

    // The object draws above the interface: its own canvas (added when
    // missing) overrides the sorting at order 88. Only for objects under a
    // canvas; others are left alone with a warning.
    static void ToTop(GameObject* go);
    static void ToTop(Transform* tran) { ToTop(GameObjectTools::ObjectOf(tran)); }
    // The same at order 102.
    static void ToTop2(GameObject* go);
    static void ToTop2(Transform* tran) { ToTop2(GameObjectTools::ObjectOf(tran)); }
    // Back to drawing with the canvas above (no override, order 0); with
    // `withRay` its canvas also gets its own touch receiver.
    static void ToNormal(GameObject* go, bool withRay = false);
    static void ToNormal(Transform* tran, bool withRay = false) { ToNormal(GameObjectTools::ObjectOf(tran), withRay); }
    // Sizes the image's rectangle to fit into maxWidth x maxHeight UI units
    // with the aspect of its sprite: as wide as allowed when the sprite is
    // relatively wider than the box, else as tall as allowed.
    static void RectScale(GameObject* go, int maxWidth, int maxHeight);
    static void RectScale(Transform* tran, int maxWidth, int maxHeight) {
        RectScale(GameObjectTools::ObjectOf(tran), maxWidth, maxHeight);
    }
    // Size (width, width x sprite height / sprite width).
    static void RectScaleWithWidth(GameObject* go, int width);
    static void RectScaleWithWidth(Transform* tran, int width) { RectScaleWithWidth(GameObjectTools::ObjectOf(tran), width); }
    // Size (height x sprite width / sprite height, height).
    static void RectScaleWithHeight(GameObject* go, int height);
    static void RectScaleWithHeight(Transform* tran, int height) {
        RectScaleWithHeight(GameObjectTools::ObjectOf(tran), height);
    }
    // The rectangle (added when missing) covers its parent: anchors
    // (0,0)-(1,1), size delta 0, anchored position 0, scale 1. The children
    // stay where they were on the screen.
    static void ToFullScreen(GameObject* go);
    static void ToFullScreen(Transform* tran) { ToFullScreen(GameObjectTools::ObjectOf(tran)); }
    // The same, then scaled to 1.5.
    static void ToFullScreen2(GameObject* go);
    static void ToFullScreen2(Transform* tran) { ToFullScreen2(GameObjectTools::ObjectOf(tran)); }
    // Turns the object in the screen plane so that its up axis points at the
    // target (depth is ignored). Nothing when the target is where it is.
    static void LookAt(GameObject* go, Vec3 targetPos);
    static void LookAt(GameObject* go, GameObject* target);
    static void LookAt(Transform* tran, Vec3 targetPos) { LookAt(GameObjectTools::ObjectOf(tran), targetPos); }
    static void LookAt(Transform* tran, Transform* target) {
        LookAt(GameObjectTools::ObjectOf(tran), GameObjectTools::ObjectOf(target));
    }

    // ---- Motion (moves are Linear)

    // Horizontally to the world x of its topmost ancestor; at once (and no
    // tween) when `duration` <= 0.
    static tween::Tween MoveToCenter(GameObject* go, float duration);
    static tween::Tween MoveToCenter(Transform* tran, float duration) {
        return MoveToCenter(GameObjectTools::ObjectOf(tran), duration);
    }
    // Horizontally off the screen: to the topmost ancestor's x plus (minus,
    // with `isMoveLeft`) its canvas scaler's reference width x 0.01. Nothing
    // (and a warning) when that ancestor has no canvas scaler.
    static tween::Tween MoveToOutScreen(GameObject* go, float duration, bool isMoveLeft);
    static tween::Tween MoveToOutScreen(Transform* tran, float duration, bool isMoveLeft) {
        return MoveToOutScreen(GameObjectTools::ObjectOf(tran), duration, isMoveLeft);
    }
    // Adds `direction` to the anchored position (a rectangle is added when
    // missing) over `duration`; at once (and no tween) when `duration` <= 0.
    static tween::Tween AnchorMoveTo(GameObject* go, Vec2 direction, float duration);
    static tween::Tween AnchorMoveTo(Transform* rect, Vec2 direction, float duration) {
        return AnchorMoveTo(GameObjectTools::ObjectOf(rect), direction, duration);
    }
    // AnchorMoveTo, fading out over the last quarter of the move.
    static tween::Tween AnchorMoveToWithFade(GameObject* go, Vec2 direction, float duration);
    static tween::Tween AnchorMoveToWithFade(Transform* tran, Vec2 direction, float duration) {
        return AnchorMoveToWithFade(GameObjectTools::ObjectOf(tran), direction, duration);
    }
    // AnchorMoveTo, fading in (Linear) over the first quarter of the move;
    // with `returnOriginalPos` it first jumps back by `direction`, so that it
    // arrives where it is now.
    static tween::Tween AnchorMoveToWithDisplay(GameObject* go, Vec2 direction, float duration, bool returnOriginalPos);
    static tween::Tween AnchorMoveToWithDisplay(Transform* tran, Vec2 direction, float duration,
                                                bool returnOriginalPos) {
        return AnchorMoveToWithDisplay(GameObjectTools::ObjectOf(tran), direction, duration, returnOriginalPos);
    }
    // Stops the object's tweens and turns its local Euler angles to `angle`
    // in equal Linear steps of at most 170 degrees (on the largest axis),
    // each adding to the last, together taking `time`.
    static tween::Sequence Rotate(GameObject* go, Vec3 angle, float time);
    static tween::Sequence Rotate(Transform* tran, Vec3 angle, float time) {
        return Rotate(GameObjectTools::ObjectOf(tran), angle, time);
    }
    // The same, turning by `angle`.
    static tween::Sequence RotateAdd(GameObject* go, Vec3 angle, float time);
    static tween::Sequence RotateAdd(Transform* tran, Vec3 angle, float time) {
        return RotateAdd(GameObjectTools::ObjectOf(tran), angle, time);
    }
    // The "not now" shake: finishes the object's tweens, then a punch of 50
    // degrees about z over 1.5 s, four swings, Linear.
    static tween::Tween PunchRotation(GameObject* go);
    static tween::Tween PunchRotation(Transform* tran) { return PunchRotation(GameObjectTools::ObjectOf(tran)); }
    // A springy pulse: finishes the object's tweens, then a punch of the
    // scale by `scaleValue` on every axis over 0.5 s, four swings, Linear.
    static tween::Tween Spring(GameObject* go, float scaleValue);
    static tween::Tween Spring(Transform* tran, float scaleValue) {
        return Spring(GameObjectTools::ObjectOf(tran), scaleValue);
    }
    // A stamp: stops the object's tweens, scale `scaleStart` at once, then to
    // `scaleEnd` over `duration`.
    static tween::Tween YinZhang(GameObject* go, float scaleStart, float scaleEnd, float duration);
    static tween::Tween YinZhang(Transform* tran, float scaleStart, float scaleEnd, float duration) {
        return YinZhang(GameObjectTools::ObjectOf(tran), scaleStart, scaleEnd, duration);
    }
    // Stops the object's tweens. Showing: scale 0.1 and alpha 1 at once, then
    // the scale to 1 over `duration` with `ease`. Hiding: the scale to 0.1 over
    // `duration` with the default ease (`ease` is for showing only), then alpha 0.
    static tween::Sequence ScaleAndFade(GameObject* go, bool isShow, float duration, tween::Ease ease);
    static tween::Sequence ScaleAndFade(Transform* tran, bool isShow, float duration, tween::Ease ease) {
        return ScaleAndFade(GameObjectTools::ObjectOf(tran), isShow, duration, ease);
    }
    // Showing: ScaleAndFade over 0.5 s (Linear), then on to 1.3 over 0.3 s and
    // back to 1 over 0.2 s. Hiding: stops the object's tweens, swells to 1.3
    // over 0.5 s (InOutBack), then ScaleAndFade's hiding over 0.5 s.
    static tween::Sequence ScaleFadeWithSpring(GameObject* go, bool isShow);
    static tween::Sequence ScaleFadeWithSpring(Transform* tran, bool isShow) {
        return ScaleFadeWithSpring(GameObjectTools::ObjectOf(tran), isShow);
    }
};

}  // namespace fl
