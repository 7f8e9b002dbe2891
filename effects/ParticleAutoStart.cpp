/*
 * At start the effect's own particle system is played and, if asked for, the draw order of the
 * canvas above is applied to the whole subtree. Nothing here watches the canvas afterwards: a
 * later change of its order is taken over when UpdateLayerIndex is called again.
 */
#include "effects/ParticleAutoStart.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "effects/ParticleTools.h"

namespace fl {

FL_REGISTER_COMPONENT(ParticleAutoStart) {
    t.op("UpdateLayerIndex", &ParticleAutoStart::UpdateLayerIndex);
    t.op("SetLayerIndex", &ParticleAutoStart::SetLayerIndex);
}

void ParticleAutoStart::start() {
    if (auto* system = gameObject().getComponent<ParticleSystem>()) system->play();
    if (!layerInherit) return;
    // The search begins at the parent, so a canvas on this very object doesn't count. The result
    // replaces whatever `canvasParent` held before.
    GameObject* parent = gameObject().parent();
    canvasParent = parent ? parent->getComponentInParent<ui::Canvas>(true) : nullptr;
    if (!canvasParent) {
        log::warn("ParticleAutoStart on \"{}\": no canvas above it to take the draw order from", gameObject().name());
        return;
    }
    UpdateLayerIndex();
}

void ParticleAutoStart::UpdateLayerIndex() {
    ui::Canvas* c = canvasParent.get();
    if (!c) return;
    const int order = c->effectiveSortingOrder();
    // Equal orders skip the walk over the subtree.
    if (order != layerIndex) SetLayerIndex(order);
}

void ParticleAutoStart::SetLayerIndex(int layerIndexNew) {
    layerIndex = layerIndexNew;
    ParticleTools::setRenderSortingLayerByActor(&gameObject(), layerIndex, true);
}

void ParticleAutoStart::remapAfterClone(const CloneMap& map) { canvasParent = map.remap(canvasParent); }

}  // namespace fl
