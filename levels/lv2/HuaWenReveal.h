#pragma once
// A painted pattern coming through as the brush goes over its layer: the
// pattern picture this sits on shows as much as the layer's painting has
// done (its completion against what counts as done), all of it once the
// layer is finished or shown whole. It never fades back.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace fl {

class ImageChange2;

class HuaWenReveal : public Component {
    FL_COMPONENT(HuaWenReveal, Component)

    Handle<ImageChange2> layer;

    void start() override;
    void update() override;
    // How much of the pattern shows (0 .. 1).
    float shown() const { return m_shown; }

    void remapAfterClone(const CloneMap& map) override;

private:
    float m_shown = 0;
};

}  // namespace fl
