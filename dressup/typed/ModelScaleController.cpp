/*
 * Moves the model between a close and a normal view as the chosen category changes, and separately
 * gives a character an idle sway. The view changes on type events only, so picking items within a
 * category keeps it.
 */
#include "dressup/typed/ModelScaleController.h"

#include "engine/core/game_object.h"
#include "engine/tween/all.h"
#include "ui/helpers/ArrayTools.h"

namespace fl {

FL_REGISTER_COMPONENT(ModelScaleController) {
    t.op("ToZoom", &ModelScaleController::ToZoom);
    t.op("ToNormal", &ModelScaleController::ToNormal);
}
FL_REGISTER_COMPONENT(CharacterSampleAnim_idle) {}

// Replaces any target set before with this object.
void ModelScaleController::start() { targetRect = Handle<GameObject>(&gameObject()); }

bool ModelScaleController::ZoomsFor(DressType type) {
    switch (type) {
        case DressType::Hair:
        case DressType::Eyebrow:
        case DressType::EyeShadow:
        case DressType::Eyelash:
        case DressType::Pupil:
        case DressType::Earring:
        case DressType::Necklace:
            return true;
        default:
            return false;
    }
}

void ModelScaleController::OnDressUpEvent(const DressUpEvent& event) {
    if (event.EventName != "ChangeType") return;
    if (ZoomsFor(event.dressType))
        ToZoom();
    else
        ToNormal();
}

void ModelScaleController::moveTo(Vec3 scale, Vec3 pos) {
    GameObject* t = targetRect.get();
    if (!t) return;
    tween::scaleTo(t, scale, durationTime);
    // Only x and y of the position are used.
    tween::anchorMoveTo(t, {pos.x, pos.y}, durationTime);
}

void ModelScaleController::ToZoom() { moveTo(zoomScale, zoomPos); }
void ModelScaleController::ToNormal() { moveTo(normalScale, normalPos); }

void CharacterSampleAnim_idle::start() {
    // A negative height asks for the object's own.
    if (height < 0) height = transform().height();
    origionY = transform().anchoredPosition().y;
    phase(true);
}

void CharacterSampleAnim_idle::phase(bool grow) {
    const float size = grow ? sizeMax : sizeMin;
    const float seconds = GameRandom::Range(timeMin, timeMax);
    Vec3 p = transform().localPosition();
    // Lifts the object by half its growth, which holds the lower edge of a centred picture still:
    // height 200 at size 1.1 adds 10.
    p.y = origionY + height * 0.5f * (size - 1);
    tween::localMoveTo(&gameObject(), p, seconds);
    // Each phase starts the opposite one when it ends, with a new random duration. The handle ends
    // the chain once the component is gone.
    tween::scaleTo(&gameObject(), {size, size, 1}, seconds)
        .onComplete([self = Handle<CharacterSampleAnim_idle>(this), grow] {
            if (auto* a = self.get()) a->phase(!grow);
        });
}

}  // namespace fl
