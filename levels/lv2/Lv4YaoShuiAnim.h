#pragma once
// The brewed potion sprayed on the mushroom: a mist and three puffs of
// "喷雾", half a second apart.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace fl {

class ParticleSystem;

class Lv4YaoShuiAnim : public Component {
    FL_COMPONENT(Lv4YaoShuiAnim, Component)

    static constexpr const char* kSpraySound = "喷雾";
    static constexpr int kPuffs = 3;
    static constexpr float kPuffInterval = 0.5f;

    Handle<ParticleSystem> particle;

    void AnimPlay();

    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
