/*
 * Runs the needle's one action, AnimPlay, which is registered under that name. Stitch, sounds and
 * movement are started in one go.
 */
#include "levels/tools/ZhenXianDragCtrl.h"

#include "engine/core/game_object.h"
#include "levels/tools/ToolPieces.h"
#include "sound/MyPlaySound.h"
#include "ui/tweens/UIMovePath.h"

namespace fl {

FL_REGISTER_COMPONENT(ZhenXianDragCtrl) { t.op("AnimPlay", &ZhenXianDragCtrl::AnimPlay); }

void ZhenXianDragCtrl::AnimPlay() {
    tools::makePiece(prefab.get(), exportPos.get());
    // All four sounds are requested now, each with its own delay, so the needle's path starts
    // without waiting for them.
    for (float at : {0.0f, 0.2f, 0.4f, 0.6f}) MyPlaySound::Play("针缝", at);
    if (UIMovePath* path = movePath.get()) path->Move();
}

void ZhenXianDragCtrl::remapAfterClone(const CloneMap& map) {
    prefab = map.remap(prefab);
    exportPos = map.remap(exportPos);
    movePath = map.remap(movePath);
}

}  // namespace fl
