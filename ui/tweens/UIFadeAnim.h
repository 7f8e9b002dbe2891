#pragma once
// Blinking: the object's canvas group fades out and in for ever, each way
// over `duration` seconds, Linear. Every fade first finishes the one still
// running, so two blinks never fight; a finished fade only leads on to the
// next one when it was the latest one asked for.
#include "engine/core/component.h"
#include "engine/tween/tween.h"

#include <cstdint>

namespace fl {

class UIFadeAnim : public Component {
    FL_COMPONENT(UIFadeAnim, Component)

    float duration = 1;
    bool AutoStart = true;
    bool isLoop = true;

    void start() override;

    // To transparent, then (with isLoop) Show().
    void Fade();
    // To opaque, then (with isLoop) Fade().
    void Show();
    // To transparent with the game's default ease, then (with isLoop) Show().
    void AnimPlay();

private:
    void fadeTo(float alpha, bool linear, bool showNext);
    std::uint32_t m_serial = 0;
};

}  // namespace fl
