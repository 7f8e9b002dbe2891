#pragma once
// A crawling insect (a ladybird on a leaf): it crawls up and down (OffsetY)
// and left and right (OffsetX) around where it was put, each leg in a random
// time between timeMin and timeMax, turning to face the way it goes. It
// starts with the scene. PickUp (the child picks it up) stops it with a squeak
// and hides its shadow, PickDown sets it crawling again, BeKilled fades it
// out at once.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace fl {

class ChongMove : public Component {
    FL_COMPONENT(ChongMove, Component)

    float OffsetY = 25;
    float OffsetX = 0;
    float startY = 0, endY = 0, startX = 0, endX = 0;
    float timeMin = 3;
    float timeMax = 5;
    bool StartTop = true;
    bool StartLeft = true;
    bool ChangeLookAtTop = true;
    bool ChangeLookAtLeft = true;
    Handle<GameObject> shadow;
    tween::Tween tweener1;  // the vertical leg
    tween::Tween tweener2;  // the horizontal leg
    Vec3 rotateTop, rotateDown, rotateLeft, rotateRight;
    bool isDead = false;

    void start() override;
    void Play();
    void StartMove();
    void FlowTop();
    void FlowDown();
    void FlowLeft();
    void FlowRight();
    void Stop();
    void PickUp();
    void PickDown();
    void BeKilled();

    void remapAfterClone(const CloneMap& map) override;

private:
    float legTime() const;
    void face(bool turn, Vec3 euler);
};

}  // namespace fl
