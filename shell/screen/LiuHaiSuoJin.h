#pragma once
// Narrows an element on a long landscape screen, where a notch or a camera
// cut-out would sit over its ends: at start the element gets back the size
// and place it had when it was made, and on a long screen held landscape (or
// square) it is 128 units narrower.
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/math.h"

namespace fl {

class LiuHaiSuoJin : public Component {
    FL_COMPONENT(LiuHaiSuoJin, Component)

    static constexpr float kNarrowing = 128;

    Vec2 sizeOld;   // taken when the component is made
    Vec2 anPosOld;  // taken when the component is made
    // Kept for the scenes that set them; the narrowing does not read them.
    bool changeV = true;
    bool changeH = true;
    bool changeTop = true;
    bool changeBottom = true;
    EventList<> finEvent;

    void UpdateHeight();
    void Finish();
    void Play() {}

    void awake() override;
    void start() override;

private:
    bool m_recorded = false;
};

}  // namespace fl
