#pragma once
// Something that pops when touched (a bubble, a balloon): a press on it, or
// a finger sliding onto it, shrinks it to a tenth of its size over 0.5 s and
// then makes it transparent; at the same moment a copy of `effectTemplate`
// bursts where it was, `soundName` plays and `finMessage` is sent. It pops
// once (`isTrigger` is set by the pop).
#include "engine/core/component.h"
#include "engine/ui/pointer_events.h"
#include "shell/runtime/MyMessage.h"

#include <string>

namespace fl {

class ClickBoom : public Component, public ui::PointerDownHandler, public ui::PointerEnterHandler {
    FL_COMPONENT(ClickBoom, Component)

    // Resource path of the burst (for example "Particle/ClickBoom"); none when empty.
    std::string effectTemplate;
    std::string soundName;
    MyMessage finMessage;
    bool isTrigger = false;

    static constexpr float kShrinkTo = 0.1f;
    static constexpr float kShrinkSeconds = 0.5f;

    // Pops (once).
    void Boom();

    void onPointerDown(ui::PointerEventData& e) override;
    void onPointerEnter(ui::PointerEventData& e) override;
    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
