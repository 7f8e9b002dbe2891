#pragma once
// The tweezers: AnimPlay pinches the two arms together (n0 to -7°, n1 to
// +7° in `time`), AnimStop opens them again (both to 0°). A carrying kit's
// hand hears these when it picks something up and puts it down.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace fl {

class NieZiCtrl : public Component {
    FL_COMPONENT(NieZiCtrl, Component)

    Handle<GameObject> n0;
    Handle<GameObject> n1;
    tween::Tween tweener1;
    tween::Tween tweener2;
    float time = 0.1f;

    void AnimPlay();
    void AnimStop();

    void remapAfterClone(const CloneMap& map) override;

private:
    void turn(float a, float b);
};

}  // namespace fl
