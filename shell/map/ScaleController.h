#pragma once
// Zooms a rectangle between two states, each a local scale and an anchored
// position: the map zooms in on the level button that was chosen.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace fl {

class ScaleController : public Component {
    FL_COMPONENT(ScaleController, Component)

    Vec3 normalScale{1, 1, 1};
    Vec3 zoomScale{1, 1, 1};
    Vec2 normalPos{};
    Vec2 zoomPos{};
    // The rectangle that moves; this component's own object when left empty.
    Handle<GameObject> targetRect;
    float durationTime = 1;

    // Over durationTime: the scale when the two states' scales differ, the
    // anchored position when their positions differ.
    void ToZoom();
    void ToNormal();
    // Both values at once.
    void TestToZoom();
    void TestToNormal();

    // The object that moves.
    GameObject* target();

private:
    void animate(Vec3 scale, Vec2 pos);
    void place(Vec3 scale, Vec2 pos);
};

}  // namespace fl
