#pragma once
// The tick-mark celebration of a finished task: three ticks pop out of the
// start place, wobble, and fly spinning to the end place (the task's own
// mark), where they fade. "daojuchuxian" plays as they appear, "变身音效"
// as they set off (0.8 s), "小成功" as they arrive (2 s); callers show their
// real mark 2 s after Create.
//
//   MarkDisplayEffect::Instance()->Create(mark->transform().position());
//
// One per scene (made on first use, on a canvas of its own above the
// scene's). Finished step sequences and tools fly it through MarkFlight.h.
// The key W replays the last flight (a developer aid).
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "runtime/Singleton.h"

#include <array>

namespace fl {

class MarkDisplayEffect : public Singleton<MarkDisplayEffect> {
    FL_COMPONENT(MarkDisplayEffect, Singleton<MarkDisplayEffect>)

    static constexpr float kPopSeconds = 0.3f;
    static constexpr float kSetOffAfter = 0.8f;
    static constexpr float kFlySeconds = 1.5f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kGoneAfterFade = 1.0f;
    static constexpr float kArrivalSound = 2.0f;
    static constexpr float kStartScale = 0.1f;
    static constexpr int kSortingOrder = 90;
    // Where the three ticks pop out to, in UI units from the start.
    static constexpr std::array<Vec2, 3> kOffsets{Vec2{-100, 50}, Vec2{100, 50}, Vec2{0, 100}};

    Handle<GameObject> screenCenterPos;
    Handle<GameObject> pos1;
    Handle<GameObject> pos2;
    // One flying tick (kept hidden); a picture of the game's tick when not set.
    Handle<GameObject> markTemplate;

    void awake() override;
    void update() override;

    void Create(Vec3 endPos);
    void Create(Vec3 startPos, Vec3 endPos);
    void Play();

    // The ticks flying now.
    int flying() const;

    void onDestroy() override;
    void remapAfterClone(const CloneMap& map) override;

private:
    void launch(Vec2 offsetUi);
    GameObject* root();
};

}  // namespace fl
