#pragma once
// Zooms the dressed model in for the small things (hair, brows, eyes,
// earrings, necklace) and back out for everything else, as the category
// changes. The two states are a scale and an anchored position each.
#include "dressup/typed/DressUpEvent.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace fl {

class GameObject;

class ModelScaleController : public DressUpManagerBase {
    FL_COMPONENT(ModelScaleController, DressUpManagerBase)

    Vec3 normalScale{1, 1, 1};
    Vec3 zoomScale{1, 1, 1};
    Vec3 normalPos{};
    Vec3 zoomPos{};
    Handle<GameObject> targetRect;  // its own rectangle, taken at start
    float durationTime = 1;

    void ToZoom();
    void ToNormal();
    static bool ZoomsFor(DressType type);

    void OnDressUpEvent(const DressUpEvent& event) override;
    void start() override;

private:
    void moveTo(Vec3 scale, Vec3 pos);
};

// An idle breathing of the dressed model: it grows and shrinks a little,
// slowly, keeping its bottom edge in place.
class CharacterSampleAnim_idle : public Component {
    FL_COMPONENT(CharacterSampleAnim_idle, Component)

    float sizeMin = 0.99f;
    float sizeMax = 1.01f;
    float timeMin = 10;
    float timeMax = 15;
    float height = -1;  // below 0: the rectangle's height at start
    float origionY = 0;

    void start() override;

private:
    void phase(bool grow);
};

}  // namespace fl
