/*
 * Drives two blades by timed calls and tweens. AnimPlay() queues three Anim1() cuts and one
 * AnimEnd(); a cut chains two turns per blade, while blades() brings both to given angles for the
 * closing and the test poses. Either way a blade's running tweens are killed before it is turned
 * anew.
 */
#include "levels/tools/JianDaoCtrl.h"

#include "engine/core/game_object.h"
#include "engine/tween/all.h"
#include "levels/tools/ToolPieces.h"
#include "sound/MyPlaySound.h"

namespace fl {

FL_REGISTER_COMPONENT(JianDaoCtrl) {
    t.op("AnimPlay", &JianDaoCtrl::AnimPlay);
    t.op("Anim1", &JianDaoCtrl::Anim1);
    t.op("AnimEnd", &JianDaoCtrl::AnimEnd);
    t.op("TestAnim1", &JianDaoCtrl::TestAnim1);
    t.op("TestAnim2", &JianDaoCtrl::TestAnim2);
}

void JianDaoCtrl::AnimPlay() {
    invoke("Anim1", 0);
    // A cut lasts 0.3 + 0.2 = 0.5 s, so the next one starts as this one ends.
    invoke("Anim1", 0.5f);
    invoke("Anim1", 1.0f);
    invoke("AnimEnd", 1.5f);
}

void JianDaoCtrl::blades(float a, float b, float seconds) {
    for (auto [blade, z] : {std::pair{item1.get(), a}, std::pair{item2.get(), b}}) {
        if (!blade) continue;
        tween::kill(blade);
        if (seconds <= 0)
            blade->transform().setLocalEulerAngles({0, 0, z});
        else
            tween::localRotateTo(blade, {0, 0, z}, seconds);
    }
}

void JianDaoCtrl::Anim1() {
    MyPlaySound::Play("剪子");
    tools::makePiece(prefab.get(), exportPos.get());
    // Open wide, then snap shut a little past each other.
    for (auto [blade, open] : {std::pair{item1.get(), -15.0f}, std::pair{item2.get(), 15.0f}}) {
        if (!blade) continue;
        tween::kill(blade);
        tween::localRotateTo(blade, {0, 0, open}, 0.3f).onComplete([h = Handle<GameObject>(blade), open] {
            // Dividing by -3 carries the blade to the other side of 0: -15 becomes 5 and 15
            // becomes -5.
            if (GameObject* o = h.get()) tween::localRotateTo(o, {0, 0, -open / 3}, 0.2f);
        });
    }
}

void JianDaoCtrl::AnimEnd() {
    blades(0, 0, 0.2f);
    // The message goes out as the 0.2 s closing turn begins, not at its end.
    finMsg.SendMessage();
}

void JianDaoCtrl::TestAnim1() { blades(-30, 30, 0); }
void JianDaoCtrl::TestAnim2() { blades(14, -14, 0); }

void JianDaoCtrl::remapAfterClone(const CloneMap& map) {
    item1 = map.remap(item1);
    item2 = map.remap(item2);
    prefab = map.remap(prefab);
    exportPos = map.remap(exportPos);
    finMsg.TargetGO = map.remap(finMsg.TargetGO);
}

}  // namespace fl
