/*
 * Turns two arms to a pair of angles; both operations go through turn() and differ only in the
 * targets they pass.
 */
#include "levels/tools/NieZiCtrl.h"

#include "engine/core/game_object.h"
#include "engine/tween/all.h"

namespace fl {

FL_REGISTER_COMPONENT(NieZiCtrl) {
    t.op("AnimPlay", &NieZiCtrl::AnimPlay);
    t.op("AnimStop", &NieZiCtrl::AnimStop);
}

void NieZiCtrl::turn(float a, float b) {
    // Killing the earlier turns lets AnimStop() take over from a pinch still under way.
    tweener1.kill();
    tweener2.kill();
    if (GameObject* o = n0.get()) tweener1 = tween::localRotateTo(o, {0, 0, a}, time);
    if (GameObject* o = n1.get()) tweener2 = tween::localRotateTo(o, {0, 0, b}, time);
}

void NieZiCtrl::AnimPlay() { turn(-7, 7); }
void NieZiCtrl::AnimStop() { turn(0, 0); }

void NieZiCtrl::remapAfterClone(const CloneMap& map) {
    n0 = map.remap(n0);
    n1 = map.remap(n1);
}

}  // namespace fl
