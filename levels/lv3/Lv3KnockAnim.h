#pragma once
// The little hammer that knocks the pumpkin's windows into place: Play
// brings the hammer in (0.2 s), and it strikes three times, 0.4 s apart.
// Each strike swings the head down and back, plays "敲打" and flashes the
// burst on the struck spot (it grows and fades in a quarter second);
// the hammer fades away after the last one. Play while knocking is ignored.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace fl {

class GameObject;

class Lv3KnockAnim : public Component {
    FL_COMPONENT(Lv3KnockAnim, Component)

    static constexpr int kKnocks = 3;
    static constexpr float kInSeconds = 0.2f;
    static constexpr float kInterval = 0.4f;
    static constexpr float kSwingDown = 0.12f;
    static constexpr float kSwingUp = 0.2f;
    static constexpr float kSwingDegrees = 35.0f;
    static constexpr float kBurstSeconds = 0.25f;
    static constexpr float kOutSeconds = 0.3f;
    static constexpr const char* kKnockSound = "敲打";

    Handle<GameObject> hammer;  // turns about its handle's pivot
    Handle<GameObject> burst;   // the flash on the struck spot

    void start() override;
    void Play();
    // Seconds from Play to the hammer gone.
    static constexpr float Duration() { return kInSeconds + kKnocks * kInterval + kOutSeconds; }
    bool isKnocking() const { return m_knocking; }
    int knocks() const { return m_knocks; }

    void remapAfterClone(const CloneMap& map) override;

private:
    void strike();
    void hit();
    void done();

    bool m_knocking = false;
    int m_knocks = 0;
};

}  // namespace fl
