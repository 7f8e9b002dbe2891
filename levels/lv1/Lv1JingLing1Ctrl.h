#pragma once
// The first spirit of the watermelon level (the mushroom level uses it too):
// it flies in along its path, conjures the harp the child plays (a glow, a
// sparkle, "光魔法") and opens the harp's trace of arrows.
//
// At start the harp and the hammer are transparent, the harp's trace (when
// the scene has one) is hidden and deaf, and the spirit waits at startPos.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace fl {

class ArrowOrbitBtn;
class ParticleSystem;

class Lv1JingLing1Ctrl : public Component {
    FL_COMPONENT(Lv1JingLing1Ctrl, Component)

    static constexpr float kHarpFadeSeconds = 2.0f;
    static constexpr float kHammerFadeSeconds = 0.5f;
    static constexpr float kMoveOutSeconds = 1.0f;
    static constexpr const char* kMagicSound = "光魔法";

    Handle<GameObject> shuQin;
    Handle<GameObject> chuiZi;
    Handle<ParticleSystem> shuQinShowParticle;
    Handle<ArrowOrbitBtn> shuQinBtn;
    Handle<GameObject> startPos;
    Handle<GameObject> endPos;

    void start() override;

    // Flies in along the spirit's path (its UIMovePath).
    void MoveIn();
    // Already in place (a shortcut past the entrance).
    void MoveInTest();
    // Back to startPos in 1 s.
    void MoveOut();
    // The harp fades in with its glow and "光魔法"; 2 s later a small-success
    // burst on it.
    void ShowShuQin();
    // The harp's trace starts (nothing when the scene has none).
    void ShowShuQinBtn();
    // The hammer fades in with a small-success burst on the harp.
    void ShowChuiZi();

    void remapAfterClone(const CloneMap& map) override;

private:
    void harpBurst();
};

}  // namespace fl
