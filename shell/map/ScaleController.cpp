/*
 * Takes one object between a normal and a zoomed pair of scale and position. ToZoom and ToNormal
 * tween there through animate, while the two Test methods set the values at once through place. A
 * caller may write zoomPos just before ToZoom, as the map of numbered levels does.
 */
#include "shell/map/ScaleController.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/all.h"

namespace fl {

FL_REGISTER_COMPONENT(ScaleController) {
    t.op("ToZoom", &ScaleController::ToZoom);
    t.op("ToNormal", &ScaleController::ToNormal);
    t.op("TestToZoom", &ScaleController::TestToZoom);
    t.op("TestToNormal", &ScaleController::TestToNormal);
}

GameObject* ScaleController::target() {
    if (GameObject* t = targetRect.get()) return t;
    return &gameObject();
}

void ScaleController::ToZoom() { animate(zoomScale, zoomPos); }
void ScaleController::ToNormal() { animate(normalScale, normalPos); }
void ScaleController::TestToZoom() { place(zoomScale, zoomPos); }
void ScaleController::TestToNormal() { place(normalScale, normalPos); }

void ScaleController::animate(Vec3 scale, Vec2 pos) {
    GameObject* t = target();
    // A new change takes over from the one still running.
    if (zoomScale != normalScale) {
        tween::kill(t, tween::Channel::Scale);
        tween::scaleTo(t, scale, durationTime);
    }
    if (zoomPos != normalPos) {
        // The scale tween above has already started by now, so an object that is not a rectangle
        // still scales.
        if (!t->transform().isRect()) {
            log::warn("ScaleController on \"{}\": \"{}\" is not a UI rectangle; it is not moved", gameObject().name(),
                      t->name());
            return;
        }
        tween::kill(t, tween::Channel::AnchoredPosition);
        tween::anchorMoveTo(t, pos, durationTime);
    }
}

void ScaleController::place(Vec3 scale, Vec2 pos) {
    GameObject* t = target();
    // Tweens still running would overwrite the values set below.
    tween::kill(t, tween::Channel::Scale);
    tween::kill(t, tween::Channel::AnchoredPosition);
    t->transform().setLocalScale(scale);
    if (t->transform().isRect()) t->transform().setAnchoredPosition(pos);
}

}  // namespace fl
