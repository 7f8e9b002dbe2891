#pragma once
// The start screen's animated title: the title picture is revealed by its
// fill over 2 s while a sparkle travels along it, with the "施法" spell sound.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace fl {

namespace ui {
class Image;
}

class TitleDisplay : public Component {
    FL_COMPONENT(TitleDisplay, Component)

    static constexpr float kRevealSeconds = 2.0f;
    static constexpr float kRevealDelay = 0.3f;
    static constexpr const char* kSound = "施法";

    Handle<ui::Image> title;
    // Travels along the title as it is revealed; ends at the x of movePos.
    Handle<GameObject> effect;
    Handle<GameObject> movePos;

    void awake() override;

    void Play();

    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
