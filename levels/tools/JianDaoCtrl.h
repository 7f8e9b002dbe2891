#pragma once
// The scissors: AnimPlay makes three cuts, at 0, 0.5 and 1 s, and closes
// the blades at 1.5 s (AnimEnd), sending finMsg. Each cut ("Anim1") plays
// "剪子", drops a cut-off piece (a copy of prefab at `export`), opens the
// blades (item1 to -15°, item2 to +15° in 0.3 s) and snaps them shut past
// each other (+5° / -5° in 0.2 s).
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "runtime/MyMessage.h"

namespace fl {

class JianDaoCtrl : public Component {
    FL_COMPONENT(JianDaoCtrl, Component)

    Handle<GameObject> item1;
    Handle<GameObject> item2;
    Handle<GameObject> prefab;
    Handle<GameObject> exportPos;  // "export"
    // Sent once the blades have closed after the last cut.
    MyMessage finMsg;

    void AnimPlay();
    void Anim1();
    void AnimEnd();
    void TestAnim1();
    void TestAnim2();

    void remapAfterClone(const CloneMap& map) override;

private:
    void blades(float a, float b, float seconds);
};

}  // namespace fl
