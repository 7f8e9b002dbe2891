#pragma once
// The scene's guide: shows a young player what to do. One Guide per scene
// holds the pictures; the kit's waiting components (through their GuideInfo)
// and the levels call it.
//
//   CreateAt(pos)            a hand taps on the spot six times (a finger
//                            rocking between startRotate and endRotate,
//                            clickTime each way) over a ring, then goes away
//   CreateAt(start, end)     a hand slides from start to end in 0.5 s and
//                            goes away on arrival
//   CreateArrowAt(pos)       an arrow bounces above the spot for 3 s, fading
//                            in over 0.5 s and out again 2 s later
//   CreateParticleAt(pos)    a particle ring plays on the spot for 1 s
//   End()                    takes every guide away at once (the ring keeps
//                            its own second)
//
// A call again restarts that guide. Holding a finger on the guide's target
// (the ClickPosition rectangle, moved to every new target) ends it ("点上了").
// The latest Guide made is the scene's Instance().
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_events.h"

namespace fl {

class Guide : public Component {
    FL_COMPONENT(Guide, Component)

    static constexpr float kSlideSeconds = 0.5f;
    static constexpr int kTaps = 6;
    // The arrow's bounce: 15 UI units up and down (in the arrow's own units:
    // it stands on a canvas), over 3 s.
    static constexpr float kArrowBounceUi = 15.0f;
    static constexpr float kArrowBounceSeconds = 3.0f;
    static constexpr int kArrowVibrato = 4;
    // As springy as a punch gets (it swings back past the start as far as it went out).
    static constexpr float kArrowElasticity = 1.0f;
    static constexpr float kArrowFadeSeconds = 0.5f;
    static constexpr float kArrowStaySeconds = 2.0f;
    static constexpr float kRingSeconds = 1.0f;

    // The hand picture, and its part that rocks to show a tap.
    Handle<GameObject> hand;
    Handle<GameObject> finger;
    // The ring under a tapping hand.
    Handle<GameObject> circle;
    // The area whose touch ends the guide; moved onto each guide's target.
    Handle<GameObject> ClickPosition;
    Handle<GameObject> arrow;
    Handle<GameObject> particleCircle;
    float speed = 0;  // kept for scenes that set it; it changes nothing
    bool isPointGuide = false;
    bool isLineGuide = false;
    Vec3 startRotate{0, 0, 30};
    Vec3 endRotate{0, 0, -30};
    int displayCount = 0;
    float clickTime = 0.1f;

    static Guide* Instance();

    void awake() override;
    void onDestroy() override;
    void update() override;

    void CreateAt(Vec3 pos);
    void CreateAt(GameObject* start);
    void CreateAt(Vec3 start, Vec3 end);
    void CreateAt(GameObject* start, GameObject* end);
    void CreateArrowAt(Vec3 pos);
    void CreateArrowAt(GameObject* start);
    void CreateParticleAt(Vec3 pos);
    void End();

    void remapAfterClone(const CloneMap& map) override;

private:
    void tapCycle(unsigned generation);
    void moveClickPositionTo(Vec3 pos);
    bool pointerOnTarget() const;

    // Counts guides started and ended: a tween callback of an earlier guide
    // (a tap cycle completed by End(), a slide's arrival) does nothing once a
    // newer guide or an End() has come.
    unsigned m_handGeneration = 0;
};

// A marker on a guide's target area that logs "Pointer enter" when a pointer
// comes onto it.
class GuideClickPos : public Component, public ui::PointerEnterHandler {
    FL_COMPONENT(GuideClickPos, Component)

    void onPointerEnter(ui::PointerEventData& e) override;
};

}  // namespace fl
