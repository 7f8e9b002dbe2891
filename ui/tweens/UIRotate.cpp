/*
 * Spins the object with one endlessly looping relative rotation, which Play starts afresh after a
 * change of speed.
 */
#include "ui/tweens/UIRotate.h"

#include "engine/core/game_object.h"
#include "engine/tween/control.h"
#include "engine/tween/rotate.h"

namespace fl {

FL_REGISTER_COMPONENT(UIRotate) {
    t.op("Play", &UIRotate::Play);
    t.op("SetSpeedAndRestart", &UIRotate::SetSpeedAndRestart);
    t.op("Stop", &UIRotate::Stop);
}

void UIRotate::start() {
    if (AutoStart) Play();
}

void UIRotate::Play() {
    // Kills by object, not through tweener, so it reaches further than Stop, which ends only the
    // spin.
    tween::kill(&gameObject());
    Vec3 angles = transform().localEulerAngles();
    transform().setLocalEulerAngles({0, 0, angles.z});
    // The defaults, 30 degrees per 0.1 s, make 300 degrees a second; a negative offsetZ reverses
    // the spin.
    tweener = tween::localRotateBy(&gameObject(), {0, 0, -offsetZ}, m_duration)
                  .setEase(tween::Ease::Linear)
                  .setLoops(-1, tween::LoopType::Incremental);
}

void UIRotate::SetSpeedAndRestart(float newOffsetZ) {
    offsetZ = newOffsetZ;
    Play();
}

void UIRotate::Stop() { tweener.kill(); }

}  // namespace fl
