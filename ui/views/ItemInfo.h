#pragma once
// The resting state of one animated element, taken once when the display
// that owns it is created: every entrance animates back to it, every exit
// starts from it.
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace fl {

namespace ui {
class CanvasGroup;
}

struct ItemInfo {
    Handle<GameObject> go;
    Vec3 startPosition;      // anchored 3D position in the parent's rectangle
    Vec3 startRotation;      // local Euler angles, degrees
    Vec3 startScale{1, 1, 1};
    float startAlpha = 1;    // alpha of its canvas group

    ItemInfo() = default;
    // Records `obj` as it is now. The element gets a UI rectangle and a
    // canvas group when it has none (its place on screen stays).
    explicit ItemInfo(GameObject* obj);

    // The element's canvas group, added when missing; null when the element is gone.
    ui::CanvasGroup* group() const;
    // Sets the alpha of the element's canvas group (nothing when the element is gone).
    void setAlpha(float alpha) const;
};

}  // namespace fl
