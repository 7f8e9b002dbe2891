#pragma once
// One bamboo stalk that the child chops with the axe.
//
//   StandBy       the stalk's hint ring fades in (0.5 s)
//   AnimPlay(go)  the axe `go` was brought to the ring: it is taken into
//                 itemSlot (to its origin, upright and at the hold's size in
//                 0.2 s), 0.2 s later AnimPlayT; 1 s later the axe goes home
//                 (back to its own size) with a sparkle on the ring and the
//                 small-success sound
//   AnimPlayT     the ring fades out, the chips fly, and three chops `time`
//                 apart swing itemSlot down (to -70 degrees in time x 0.2 s)
//                 and back (time x 0.8 s), each with the "砍" sound and the
//                 next crack; time x 3 s in, the top falls (rotateSlot to
//                 rotateAngle in 1.5 s), then the standing stalk fades out
//                 and the pile fades in (0.5 s)
//
// A stalk is chopped once: an axe brought to a stalk already chopped goes
// straight home and nothing else happens.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "interaction/order/ItemDisplayInOrder.h"

namespace fl {

class ParticleSystem;

class Lv5ZhuZiCanCtrl : public Component {
    FL_COMPONENT(Lv5ZhuZiCanCtrl, Component)

    static constexpr float kTakeSeconds = 0.2f;
    static constexpr float kChopStartDelay = 0.2f;
    static constexpr float kToolHomeDelay = 1.0f;
    static constexpr float kHintFadeSeconds = 0.5f;
    static constexpr int kChops = 3;
    static constexpr float kChopAngle = -70;
    static constexpr float kChopDownShare = 0.2f;
    static constexpr float kChopBackShare = 0.8f;
    static constexpr float kFallSeconds = 1.5f;
    static constexpr float kSwapSeconds = 0.5f;
    static constexpr const char* kChopSound = "砍";

    // The cracks, shown one a chop.
    ItemDisplayInOrder itemDisplayInOrder;
    Handle<GameObject> rotateSlot;  // the top that falls (its pivot at the cut)
    Vec3 rotateAngle{0, 0, 100};
    Handle<GameObject> tiShiQuan;  // the hint ring
    Handle<GameObject> zhuZiDui;   // the pile left afterwards
    Handle<GameObject> before;     // the standing stalk
    Handle<GameObject> itemSlot;   // where the axe is held while it chops
    Handle<ParticleSystem> particle;
    float time = 0.8f;

    void start() override;

    void StandBy();
    void AnimPlay(GameObject* go);
    void AnimPlayT();

    // The axe has been brought to this stalk.
    bool isChopped() const { return m_chopped; }
    // The top has fallen and the pile is there.
    bool isDown() const { return m_down; }

    void remapAfterClone(const CloneMap& map) override;

private:
    void chop();
    void fall();
    bool m_chopped = false;
    bool m_chopping = false;
    bool m_down = false;
};

}  // namespace fl
