#pragma once
// Something that pops when touched (a bubble, a balloon): a press on it, or
// a finger sliding onto it (heard through the touch helpers PointerDown and
// PointerEnter, added at start-up when missing), shrinks it to a tenth of its size over 0.5 s and
// then makes it transparent; at the same moment a copy of `effectTemplate`
// bursts where it was, `soundName` plays and `finMessage` is sent. It pops
// once (`isTrigger` is set by the pop).
#include "engine/core/component.h"
#include "runtime/MyMessage.h"

#include <string>

namespace fl {

class ClickBoom : public Component {
    FL_COMPONENT(ClickBoom, Component)

    // Resource path of the burst (for example "Particle/ClickBoom"); none when empty.
    std::string effectTemplate;
    std::string soundName;
    MyMessage finMessage;
    bool isTrigger = false;

    static constexpr float kShrinkTo = 0.1f;
    static constexpr float kShrinkSeconds = 0.5f;

    void start() override;
    // Pops (once).
    void Boom();

    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
