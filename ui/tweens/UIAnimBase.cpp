/*
 * Runs Init before the optional Play; both are virtual, so a derived animation is initialised even
 * with autoStart off.
 */
#include "ui/tweens/UIAnimBase.h"

namespace fl {

FL_REGISTER_COMPONENT(UIAnimBase) {
    t.op("Init", &UIAnimBase::Init);
    t.op("Play", &UIAnimBase::Play);
}

FL_REGISTER_COMPONENT(HideAnim) {}

FL_REGISTER_COMPONENT(AnimArrayPlay) {}

void UIAnimBase::start() {
    Init();
    if (autoStart) Play();
}

void AnimArrayPlay::remapAfterClone(const CloneMap& map) {
    for (auto& h : array) h = map.remap(h);
}

}  // namespace fl
